// Before its window opens, Halvor makes sure it can create every control class
// the ten screens host; when it cannot, it names each such class, with the
// command that registers its module, and ends with status 1.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "com/activation.h"
#include "cut_module.h"
#include "halvor_fixture.h"
#include "hosted_classes.h"
#include "screen_frame.h"
#include "temp_registry.h"
#include "user/virtual_keys.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

TEST(HostedClasses, EveryScreensControlsEachOnce) {
  std::vector<CLSID> classes = scandemo::HostedClasses();
  EXPECT_NE(std::find(classes.begin(), classes.end(), scandemo::kMorletClsid), classes.end());
  for (size_t i = 0; i < classes.size(); ++i)
    EXPECT_EQ(std::count(classes.begin(), classes.end(), classes[i]), 1) << GuidToString(classes[i]);
}

TEST(HostedClasses, HalvorEndsAtStartUpNamingEveryClassItCannotCreate) {
  TempRegistry temp;
  const std::string morlet = fs::canonical(MORLET_PATH).string();
  // A module registered from a file that is gone or cut short since.
  const fs::path copy = fs::canonical(temp.dir()) / "morlet-copy.so";
  const ModuleLayout layout = ReadModuleLayout(morlet);
  enum class Afterwards { kNothing, kRemoved, kCutShort };
  struct Case {
    const char* name;
    bool registerCopy;
    Afterwards afterwards;
    std::string reason;
  };
  const Case cases[] = {
      {"nothing registered", false, Afterwards::kNothing, "is not registered"},
      {"the registered module file is gone", true, Afterwards::kRemoved, "does not exist"},
      {"the registered module file is cut short", true, Afterwards::kCutShort,
       "control class " + GuidToString(scandemo::kMorletClsid) + " cannot be created: module file " + copy.string() +
           " is cut short: segment "},
  };
  for (const Case& c : cases) {
    fs::remove(temp.file());
    if (c.registerCopy) {
      CopyCutShort(morlet, copy, layout.fileSize);
      ASSERT_EQ(::Run({REGSVR_PATH, copy.string()}, temp.dir() / "regsvr.out").exitCode, 0);
    }
    if (c.afterwards == Afterwards::kRemoved) fs::remove(copy);
    if (c.afterwards == Afterwards::kCutShort) fs::resize_file(copy, layout.insideASegment);
    auto r = ::Run({HALVOR_PATH}, temp.dir() / "halvor.out");
    EXPECT_EQ(r.exitCode, 1) << c.name << "\n" << r.output;
    for (const CLSID& clsid : scandemo::HostedClasses())
      EXPECT_THAT(r.output, HasSubstr("control class " + GuidToString(clsid) + " cannot be created")) << c.name;
    EXPECT_THAT(r.output, HasSubstr(c.reason)) << c.name;
    EXPECT_THAT(r.output, HasSubstr("regsvr " + morlet)) << c.name;
    EXPECT_THAT(r.output, Not(HasSubstr("no display"))) << c.name << ": the window was tried first";
  }
}

// Registering cannot mend a registry that cannot be read: Halvor names the
// registry's fault, and waits on none (a FIFO no one writes).
TEST(HostedClasses, HalvorNamesARegistryItCannotReadInsteadOfAdvisingRegsvr) {
  TempRegistry temp;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* fault;
  };
  const Case cases[] = {
      {"a damaged registry", [](const fs::path& file) { WriteFile(file, "instruments-registry 1\n[CLSID\n"); },
       "is damaged (line 2)"},
      {"a FIFO no one writes", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
       "is not a regular file"},
      {"a directory", [](const fs::path& file) { fs::create_directory(file); }, "is a directory"},
  };
  for (const Case& c : cases) {
    fs::remove_all(temp.file());
    c.make(temp.file());
    auto r = RunGuarded({HALVOR_PATH}, temp.dir() / "halvor.out");
    EXPECT_EQ(r.exitCode, 1) << c.name << "\n" << r.output;
    EXPECT_THAT(r.output, HasSubstr("component registry " + temp.file().string() + " " + c.fault)) << c.name;
    EXPECT_THAT(r.output, HasSubstr("must be repaired or removed")) << c.name;
    EXPECT_THAT(r.output, Not(HasSubstr("regsvr"))) << c.name << ": advice that fails too\n" << r.output;
  }
  fs::remove_all(temp.file());
}

TEST(HostedClasses, NothingIsMissingOnceTheModulesAreRegistered) {
  TempRegistry temp;
  ASSERT_EQ(::Run({REGSVR_PATH, MORLET_PATH}, temp.dir() / "regsvr.out").exitCode, 0);
  std::vector<CLSID> classes = scandemo::HostedClasses();
  // Only the screens' classes this build has modules for can be checked here.
  std::erase_if(classes, [](const CLSID& clsid) { return clsid != scandemo::kMorletClsid; });
  EXPECT_TRUE(scandemo::UnavailableClasses(classes, {}).empty());
  CoFreeUnusedLibraries();
  EXPECT_EQ(LoadedModuleCount(), 0u);
}

// Whether a module file is mapped into this process now.
bool Mapped(const char* modulePath) {
  const std::string file = fs::path(modulePath).filename().string();
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.ends_with("/" + file)) return true;
  return false;
}

using StartUpCheckTest = HalvorTest;

TEST_F(StartUpCheckTest, EachModuleIsMappedOnlyOnceAScreenHostingItsControlsLoads) {
  ASSERT_TRUE(scandemo::UnavailableClasses(scandemo::HostedClasses(), {}).empty());
  EXPECT_EQ(LoadedModuleCount(), 0u);
  struct Step {
    std::vector<WPARAM> keys;
    bool nivaro, teskar, morlet;  // mapped afterwards
  };
  const Step steps[] = {
      {{}, false, false, false},                  // the top menu hosts no control
      {{VK_F1}, false, false, false},             // nor does the engine menu
      {{VK_F1}, true, true, false},               // the engine data monitor: read-outs and meters
      {{VK_F5, VK_F5, VK_F2}, true, true, true},  // the all-wheel-drive screen: label controls
  };
  for (const Step& step : steps) {
    PressAll(step.keys);
    EXPECT_EQ(Mapped(NIVARO_PATH), step.nivaro) << Active();
    EXPECT_EQ(Mapped(TESKAR_PATH), step.teskar) << Active();
    EXPECT_EQ(Mapped(MORLET_PATH), step.morlet) << Active();
  }
}

}  // namespace
