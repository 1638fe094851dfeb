// The Nivaro module registers NivaroLib 1.1 and hands out its description.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST(NivaroModule, RegistersDyLevelAndItsPageAndDescribesThem) {
  TempRegistry temp;
  auto r = ::Run({REGSVR_PATH, NIVARO_PATH}, temp.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string control = "CLSID\\{405A74C8-4A76-11CF-996F-444553540000}";
  const std::string page = "CLSID\\{D8D2266C-4A94-11CF-996F-444553540000}";
  // The control's own keys: a row of ctlmodule's every_control_test.
  RegistryData reg = RegistryFile::Default().Read();
  EXPECT_TRUE(reg.HasKey(control));
  EXPECT_EQ(reg.GetValue(page), "DyLevel Property Page");
  EXPECT_EQ(reg.GetValue(page + "\\InprocServer32"), module);
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("NIVARO.DyLevelPropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  ASSERT_EQ(LoadRegTypeLib(kNivaroLib, 1, 1, LOCALE_JAPANESE, lib.Put(), &why), S_OK) << why;
  const TypeLibraryDesc& desc = lib->Description();
  const CoClassDesc* coclass = desc.FindCoClass(MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DyLevel");
  EXPECT_EQ(coclass->helpString, "DyLevel Control");
  EXPECT_EQ(coclass->helpContext, 1300u);
  const InterfaceDesc* dispatch = desc.FindInterface(MakeGuid("{D8D2266A-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(dispatch, nullptr);
  EXPECT_EQ(dispatch->name, "_DDyLevel");
  EXPECT_TRUE(dispatch->flags & TYPEFLAG_FHIDDEN);
  struct Help {
    const char* member;
    DISPID dispid;
    uint32_t context;
  };
  for (Help h : {Help{"Value", 1, 1303}, Help{"HiLimit", 5, 1303}, Help{"LoColor", 6, 1304},
                 Help{"FrameColor", 9, 1302}, Help{"FrameType", 10, 1302}, Help{"LevelType", 13, 1304},
                 Help{"_Value", 0, 1303}}) {
    const MemberDesc* m = dispatch->FindMember(h.member);
    ASSERT_NE(m, nullptr) << h.member;
    EXPECT_EQ(m->dispid, h.dispid) << h.member;
    EXPECT_EQ(m->helpContext, h.context) << h.member;
  }
  const InterfaceDesc* events = desc.FindInterface(MakeGuid("{D8D2266B-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->name, "_DDyLevelEvents");
  for (Help h : {Help{"InsideLimit", 1, 1306}, Help{"PassLimit", 4, 1306}, Help{"Change", 5, 1305}}) {
    const MemberDesc* m = events->FindMember(h.member);
    ASSERT_NE(m, nullptr) << h.member;
    EXPECT_EQ(m->dispid, h.dispid) << h.member;
    EXPECT_EQ(m->helpContext, h.context) << h.member;
  }
  const EnumDesc* levelTypes = desc.FindEnum("LevelTypeConstants");
  ASSERT_NE(levelTypes, nullptr);
  ASSERT_EQ(levelTypes->constants.size(), 2u);
  EXPECT_EQ(levelTypes->constants[1].name, "ltHorz");
  EXPECT_EQ(levelTypes->constants[1].helpString, "横");
  lib.Reset();

  r = ::Run({REGSVR_PATH, "-u", NIVARO_PATH}, temp.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  reg = RegistryFile::Default().Read();
  EXPECT_FALSE(reg.HasKey(control));
  EXPECT_FALSE(reg.HasKey(page));
  EXPECT_FALSE(reg.HasKey("NIVARO.DyLevelCtrl.1"));
  CoFreeUnusedLibraries();
}

// A caller listing a control's properties from the registered library sees
// which hold colours and which take an enumeration's constants, and every
// enumeration named is one the library carries.
TEST(NivaroModule, RegisteredPropertiesNameTheirColourAliasAndTheirEnumerations) {
  TempRegistry temp;
  auto r = ::Run({REGSVR_PATH, NIVARO_PATH}, temp.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ComPtr<ITypeLib> lib;
  std::string why;
  ASSERT_EQ(LoadRegTypeLib(kNivaroLib, 1, 1, LOCALE_JAPANESE, lib.Put(), &why), S_OK) << why;
  const TypeLibraryDesc& desc = lib->Description();
  struct Case {
    const char* coclass;
    std::vector<std::string> typed;  // name=typeName of every property naming a type, sorted
  };
  for (const Case& c : {Case{"DyLevel",
                             {"BackColor=OLE_COLOR", "FrameColor=OLE_COLOR", "FrameType=FrameTypeConstants",
                              "HiColor=OLE_COLOR", "LevelType=LevelTypeConstants", "LoColor=OLE_COLOR",
                              "MiddleColor=OLE_COLOR"}},
                        Case{"DyDigit",
                             {"BackColor=OLE_COLOR", "FrameType=FrameTypeConstants", "LedColor=OLE_COLOR"}}}) {
    auto coclass = std::find_if(desc.coclasses.begin(), desc.coclasses.end(),
                                [&](const CoClassDesc& k) { return k.name == c.coclass; });
    ASSERT_NE(coclass, desc.coclasses.end()) << c.coclass;
    const InterfaceDesc* dispatch = desc.FindInterface(coclass->dispatchIid);
    ASSERT_NE(dispatch, nullptr) << c.coclass;
    std::vector<std::string> typed;
    for (const MemberDesc& m : dispatch->members) {
      if (m.typeName.empty() || m.kind == MemberKind::Method) continue;
      typed.push_back(m.name + "=" + m.typeName);
      if (m.typeName != "OLE_COLOR") {
        EXPECT_EQ(m.type, VT_I2) << m.name;
        EXPECT_NE(desc.FindEnum(m.typeName), nullptr) << m.typeName;
      } else {
        EXPECT_EQ(m.type, VT_I4) << m.name;
      }
    }
    std::sort(typed.begin(), typed.end());
    EXPECT_EQ(typed, c.typed) << c.coclass;
  }
  lib.Reset();
  r = ::Run({REGSVR_PATH, "-u", NIVARO_PATH}, temp.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  CoFreeUnusedLibraries();
}

}  // namespace
