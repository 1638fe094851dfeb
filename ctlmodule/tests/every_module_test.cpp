// What regsvr does with each control module, one row a module: it registers
// the module's type library under its version (the file the library lives
// in, its flags) beside the module's classes and pages, the library loads
// from the registry, and `regsvr -u` takes all of it away again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "registered_module.h"
#include "temp_registry.h"

namespace {

struct ModuleRow {
  const char* name;
  const char* module;  // the module's path
  GUID typeLibrary;
  uint16_t majorVersion, minorVersion;
  std::string libraryName;                  // the registry's name of the library
  std::vector<std::string> registeredKeys;  // there after regsvr, gone after regsvr -u
};

void PrintTo(const ModuleRow& row, std::ostream* out) { *out << row.name; }

const std::vector<ModuleRow>& EveryModule() {
  static const std::vector<ModuleRow> rows = {
      {"Nivaro",
       NIVARO_PATH,
       MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"),
       1,
       1,
       "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ",
       {"CLSID\\{405A74C8-4A76-11CF-996F-444553540000}", "CLSID\\{D8D2266C-4A94-11CF-996F-444553540000}",
        "NIVARO.DyLevelCtrl.1"}},
      {"Teskar",
       TESKAR_PATH,
       MakeGuid("{725EB248-106E-11D0-A949-0040051A7A82}"),
       1,
       0,
       "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙ",
       {"CLSID\\{725EB24B-106E-11D0-A949-0040051A7A82}", "CLSID\\{725EB24C-106E-11D0-A949-0040051A7A82}",
        "CLSID\\{E47E3EE1-187A-11D0-A949-0040051A7A82}", "TESKAR.TeskarCtrl.1"}},
  };
  return rows;
}

class EveryModuleTest : public ::testing::TestWithParam<ModuleRow> {};

TEST_P(EveryModuleTest, RegistersItsLibraryAndUnregistersEverything) {
  const ModuleRow& row = GetParam();
  TempRegistry temp;
  ASSERT_TRUE(RunRegsvr(temp, {row.module}));
  const std::string library = "TypeLib\\" + GuidToString(row.typeLibrary);
  const std::string version =
      library + "\\" + std::to_string(row.majorVersion) + "." + std::to_string(row.minorVersion);
  RegistryData reg = RegistryFile::Default().Read();
  EXPECT_EQ(reg.GetValue(version), row.libraryName);
  EXPECT_EQ(reg.GetValue(version + "\\409\\win32"), std::filesystem::canonical(row.module).string());
  EXPECT_EQ(reg.GetValue(version + "\\FLAGS"), "2");
  for (const std::string& key : row.registeredKeys) EXPECT_TRUE(reg.HasKey(key)) << key;

  ComPtr<ITypeLib> lib;
  ASSERT_TRUE(LoadRegisteredLibrary(row.typeLibrary, row.majorVersion, row.minorVersion, lib));
  lib.Reset();

  ASSERT_TRUE(RunRegsvr(temp, {"-u", row.module}));
  reg = RegistryFile::Default().Read();
  EXPECT_FALSE(reg.HasKey(library));
  for (const std::string& key : row.registeredKeys) EXPECT_FALSE(reg.HasKey(key)) << key;
  CoFreeUnusedLibraries();
}

INSTANTIATE_TEST_SUITE_P(BothModules, EveryModuleTest, ::testing::ValuesIn(EveryModule()),
                         [](const ::testing::TestParamInfo<ModuleRow>& info) { return std::string(info.param.name); });

}  // namespace
