// The registry file parser takes untrusted bytes: it must either reject them
// with RegistryError or produce data that writes back and parses to itself.
// Only the first parse may reject: text the writer produced must always read
// back, so any failure or difference there aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "com/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<RegistryData> parsed;
  try {
    parsed = RegistryData::Parse(text, "fuzz input");
  } catch (const RegistryError&) {
    return 0;
  }
  std::string written = parsed->Serialize();
  try {
    RegistryData again = RegistryData::Parse(written, "written");
    if (!(again == *parsed) || again.Serialize() != written) std::abort();
  } catch (const RegistryError&) {
    std::abort();  // what was read and written back no longer reads
  }
  return 0;
}
