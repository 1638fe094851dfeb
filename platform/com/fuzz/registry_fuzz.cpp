// The registry file parser takes untrusted bytes: it must either reject them
// with RegistryError or produce data that writes back and parses to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "com/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    RegistryData parsed = RegistryData::Parse(text, "fuzz input");
    RegistryData again = RegistryData::Parse(parsed.Serialize(), "serialized");
    if (!(again == parsed)) std::abort();
  } catch (const RegistryError&) {
  }
  return 0;
}
