// A class look-up through the component registry, as every control a screen
// hosts makes one: with the file parsed once and kept while unchanged, its
// cost does not grow with the number of keys (45 keys: a few modules; 11,000:
// a registry as full as a developer's machine gets).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "com/registration.h"
#include "com/registry.h"

namespace {

constexpr CLSID kWanted = MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}");

// A registry of about `keys` keys in a private folder, named by OCX_REGISTRY.
class Registry {
 public:
  explicit Registry(int64_t keys) {
    std::string pattern = (std::filesystem::temp_directory_path() / "registry-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    ::setenv("OCX_REGISTRY", (dir_ / "registry").c_str(), 1);
    RegistryFile::Default().Update([keys](RegistryData& reg) {
      // Each filler class brings three keys, like a registered page.
      for (int64_t i = 0; reg.KeyCount() + 11 < static_cast<size_t>(keys); ++i) {
        char clsid[64];  // room for any 64-bit number
        std::snprintf(clsid, sizeof clsid, "{%08llX-0000-4000-8000-000000000000}", static_cast<unsigned long long>(i));
        std::string key = std::string("CLSID\\") + clsid;
        reg.SetValue(key, "", "Filler");
        reg.SetValue(key + "\\InprocServer32", "", "/opt/filler.so");
      }
    });
    ControlClassInfo info;
    info.clsid = kWanted;
    info.progId = "Bench.Level.1";
    info.userTypeName = "DyLevel Control";
    info.modulePath = "/opt/nivaro.so";
    RegisterControlClass(info);
  }
  ~Registry() {
    ::unsetenv("OCX_REGISTRY");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  size_t KeyCount() const { return RegistryFile::Default().Snapshot()->KeyCount(); }

 private:
  std::filesystem::path dir_;
};

void ClassLookUp(benchmark::State& state) {
  Registry registry(state.range(0));
  RegisteredClass found;
  GetRegisteredClass(kWanted, &found);  // the one parse
  for (auto _ : state) {
    HRESULT hr = GetRegisteredClass(kWanted, &found);
    benchmark::DoNotOptimize(hr);
  }
  state.counters["keys"] = static_cast<double>(registry.KeyCount());
}
BENCHMARK(ClassLookUp)->Arg(45)->Arg(11000)->Unit(benchmark::kMicrosecond);

void ProgIdLookUp(benchmark::State& state) {
  Registry registry(state.range(0));
  CLSID clsid;
  CLSIDFromProgID("Bench.Level.1", &clsid);
  for (auto _ : state) {
    HRESULT hr = CLSIDFromProgID("Bench.Level.1", &clsid);
    benchmark::DoNotOptimize(hr);
  }
  state.counters["keys"] = static_cast<double>(registry.KeyCount());
}
BENCHMARK(ProgIdLookUp)->Arg(45)->Arg(11000)->Unit(benchmark::kMicrosecond);

// The parse itself, once per change of the file.
void ParseAfterAChange(benchmark::State& state) {
  Registry registry(state.range(0));
  std::string text = RegistryFile::Default().Snapshot()->Serialize();
  for (auto _ : state) benchmark::DoNotOptimize(RegistryData::Parse(text, "bench").KeyCount());
  state.counters["keys"] = static_cast<double>(registry.KeyCount());
}
BENCHMARK(ParseAfterAChange)->Arg(45)->Arg(11000)->Unit(benchmark::kMicrosecond);

}  // namespace
