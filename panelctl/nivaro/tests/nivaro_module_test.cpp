// The Nivaro module registers NivaroLib 1.1 and hands out its description.
#include <gtest/gtest.h>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "temp_registry.h"

namespace {

constexpr GUID kNivaroLib = MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}");

TEST(NivaroModule, RegistersItsLibraryAndServesItsDescription) {
  TempRegistry temp;
  auto r = ::Run({REGSVR_PATH, NIVARO_PATH}, temp.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  RegistryData reg = RegistryFile::Default().Read();
  std::string key = "TypeLib\\{D8D22660-4A94-11CF-996F-444553540000}\\1.1";
  EXPECT_EQ(reg.GetValue(key), "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(key + "\\409\\win32"), std::filesystem::canonical(NIVARO_PATH).string());
  EXPECT_EQ(reg.GetValue(key + "\\FLAGS"), "2");

  ComPtr<ITypeLib> lib;
  std::string why;
  ASSERT_EQ(LoadRegTypeLib(kNivaroLib, 1, 1, LOCALE_JAPANESE, lib.Put(), &why), S_OK) << why;
  const EnumDesc* frames = lib->Description().FindEnum("FrameTypeConstants");
  ASSERT_NE(frames, nullptr);
  ASSERT_EQ(frames->constants.size(), 5u);
  EXPECT_EQ(frames->constants[1].name, "ftSunk");
  EXPECT_EQ(frames->constants[1].helpString, "窪み");
  lib.Reset();

  r = ::Run({REGSVR_PATH, "-u", NIVARO_PATH}, temp.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(RegistryFile::Default().Read().HasKey("TypeLib\\{D8D22660-4A94-11CF-996F-444553540000}"));
  CoFreeUnusedLibraries();
}

}  // namespace
