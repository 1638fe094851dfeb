// The component registry at 100, 10,000 and 100,000 keys (a few modules; a
// registry as full as a developer's machine gets; ten times that), each beside
// one 800 x 600-pixel screen copied and filled in the same run, as a yardstick
// for the machine (bench/reference).
//
// What grows with the number of keys: the parse, once per change of the file
// (also with one key as deep as a reader takes beside it),
// grows with the file's length (one copy of the text that every name and value
// is a view into, one table sized once for the keys, a few blocks of memory
// whatever the number of keys, freed at once). A look-up (a class by its identifier, a ProgID)
// does not parse: it costs a stat of the file and a few hashed key look-ups,
// which stay about flat (a little growth from cache misses); the "keys"
// counter beside each figure says what it was measured at.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/registration.h"
#include "com/registry.h"
#include "reference_copies.h"

namespace {

constexpr CLSID kWanted = MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}");
constexpr int64_t kSizes[] = {100, 10'000, 100'000};

// A registry of about `keys` keys in a private folder, named by OCX_REGISTRY
// while it is in use. Each size is made once per run.
class Registry {
 public:
  explicit Registry(int64_t keys) {
    std::string pattern = (std::filesystem::temp_directory_path() / "registry-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    Use();
    RegistryFile::Default().Update([keys](RegistryData& reg) {
      // Each filler class brings three keys, like a registered page.
      for (int64_t i = 0; reg.KeyCount() + 11 < static_cast<size_t>(keys); ++i) {
        char clsid[48];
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
    text_ = RegistryFile::Default().Snapshot()->Serialize();
  }
  ~Registry() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Use() const { ::setenv("OCX_REGISTRY", (dir_ / "registry").c_str(), 1); }
  const std::string& text() const { return text_; }
  double KeyCount() const { return static_cast<double>(RegistryFile::Default().Snapshot()->KeyCount()); }

  static const Registry& OfSize(int64_t keys) {
    static std::map<int64_t, std::unique_ptr<Registry>> made;
    auto& registry = made[keys];
    if (!registry) registry = std::make_unique<Registry>(keys);
    registry->Use();
    return *registry;
  }

 private:
  std::filesystem::path dir_;
  std::string text_;
};

void SizeArgs(benchmark::internal::Benchmark* b) {
  for (int64_t keys : kSizes) b->Arg(keys);
}

// The parse, once per change of the file: grows with the file.
void ParseAfterAChange(benchmark::State& state) {
  const Registry& registry = Registry::OfSize(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RegistryData::Parse(registry.text(), "bench").KeyCount());
  state.counters["keys"] = registry.KeyCount();
  AddReferenceCounters(state);
  state.counters["bytes"] = static_cast<double>(registry.text().size());
  state.SetLabel("grows with the file");
}
BENCHMARK(ParseAfterAChange)->Apply(SizeArgs)->Unit(benchmark::kMillisecond);

// The same file with one more key, as deep as a reader takes, listed alone
// and out of order at its end: its parents are made in one pass along its
// path, and the keys are put in order without comparing whole paths. It
// costs about what its length does, not what every parent's path would.
void ParseWithADeepKey(benchmark::State& state) {
  const Registry& registry = Registry::OfSize(state.range(0));
  std::string text = registry.text();
  const size_t end = text.rfind("end ");
  const size_t keys = std::stoul(text.substr(end + 4)) + 1;
  text.resize(end);
  text += '[';
  for (size_t level = 0; level < RegistryData::kMaxKeyDepth; ++level) text += level == 0 ? "Abyss" : "\\Abyss";
  text += "]\nend " + std::to_string(keys) + "\n";
  for (auto _ : state) benchmark::DoNotOptimize(RegistryData::Parse(text, "bench").KeyCount());
  state.counters["keys"] = static_cast<double>(RegistryData::Parse(text, "bench").KeyCount());
  AddReferenceCounters(state);
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetLabel("grows with the file");
}
BENCHMARK(ParseWithADeepKey)->Apply(SizeArgs)->Unit(benchmark::kMillisecond);

// A class look-up as every control a screen hosts makes one: a stat of the
// file (unchanged, so no parse) and nine hashed key look-ups.
void ClassLookUp(benchmark::State& state) {
  const Registry& registry = Registry::OfSize(state.range(0));
  RegisteredClass found;
  GetRegisteredClass(kWanted, &found);  // the one parse
  for (auto _ : state) {
    HRESULT hr = GetRegisteredClass(kWanted, &found);
    benchmark::DoNotOptimize(hr);
  }
  state.counters["keys"] = registry.KeyCount();
  AddReferenceCounters(state);
  state.SetLabel("stat + hashed look-ups");
}
BENCHMARK(ClassLookUp)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

void ProgIdLookUp(benchmark::State& state) {
  const Registry& registry = Registry::OfSize(state.range(0));
  CLSID clsid;
  CLSIDFromProgID("Bench.Level.1", &clsid);
  for (auto _ : state) {
    HRESULT hr = CLSIDFromProgID("Bench.Level.1", &clsid);
    benchmark::DoNotOptimize(hr);
  }
  state.counters["keys"] = registry.KeyCount();
  AddReferenceCounters(state);
  state.SetLabel("stat + hashed look-ups");
}
BENCHMARK(ProgIdLookUp)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// The key look-up alone, in the parsed data, with a different spelling of case.
void KeyLookUpInMemory(benchmark::State& state) {
  const Registry& registry = Registry::OfSize(state.range(0));
  std::shared_ptr<const RegistryData> data = RegistryFile::Default().Snapshot();
  const std::string key = "clsid\\{405a74c8-4a76-11cf-996f-444553540000}\\inprocserver32";
  for (auto _ : state) benchmark::DoNotOptimize(data->GetValue(key));
  state.counters["keys"] = registry.KeyCount();
  AddReferenceCounters(state);
  state.SetLabel("hashed look-up");
}
BENCHMARK(KeyLookUpInMemory)->Apply(SizeArgs)->Unit(benchmark::kNanosecond);

}  // namespace
