// DySwitch hosted by the script container through the registry: created
// from its ProgID, clicked, dragged and keyed, painted to PNG and to a
// metafile (kept in TEST_OUTPUT_DIR when the run names one).
#include <gtest/gtest.h>

#include <cstdlib>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

// Hands the module at NIVARO_PATH and the prefix dyswitch_ to the script fixture.
class DySwitchContainerTest : public ContainerScriptTest {
 protected:
  DySwitchContainerTest() : ContainerScriptTest(NIVARO_PATH, "dyswitch_") {}
};

// COLORREF holds 0x00BBGGRR, so the script's OnColor 0x000000FF is this red and its OffColor
// 0x0000FF00 is this green.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// The new switch is a 40 x 80 vertical slide. The click at (20, 10) lands in the upper, on half,
// and the drag ends in the lower, off half. Key 38, the up arrow, turns it on again. After
// SwitchType 0, the space key turns the square push button off, and SwitchType 4 is out of range.
TEST_F(DySwitchContainerTest, DrivenByMouseAndKeysAndPainted) {
  std::string script =
      "create NIVARO.DySwitchCtrl.1\n"
      "size 40 80\n"
      "put OnColor 0x000000FF\n"
      "put OffColor 0x0000FF00\n"
      "paint " + Out("off.png") + "\n"
      "save " + Out("off.bin") + "\n"
      "click 20 10\n"
      "get Value\n"
      "paint " + Out("on.png") + "\n"
      "drag 20 10 20 60\n"
      "get Value\n"
      "key 38\n"
      "get Value\n"
      "modified\n"
      "metafile 80 160 " + Out("on_metafile.png") + "\n"
      "put SwitchType 0\n"
      "key 32\n"
      "get Value\n"
      "put SwitchType 4\n";
  auto r = RunScript(script);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The created line pairs the ProgID with the CLSID that the registry test checks.
  EXPECT_NE(r.output.find("created NIVARO.DySwitchCtrl.1 {405A74CC-4A76-11CF-996F-444553540000}"), std::string::npos)
      << r.output;
  // The switch's own events come before the stock MouseUp and Click, KeyDown.
  const std::string clicked = "event Change\nevent On\nevent MouseUp";
  EXPECT_NE(r.output.find(clicked), std::string::npos) << r.output;
  // Click follows MouseUp, and the script's own clicked line comes only after it.
  EXPECT_NE(r.output.find("event Click\nclicked 20 10\nValue = True\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("event Change\nevent Off\nevent MouseUp"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("dragged 20 10 20 60\nValue = False\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("event Change\nevent On\nevent KeyDown"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("key 38\nValue = True\nmodified = False\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("key 32\nValue = False\n"), std::string::npos) << r.output;
  // The put of SwitchType 4 fails with help context 1604, the same context the setter refusals use
  // for SwitchType.
  EXPECT_NE(r.output.find("error 0x800A017C 1604 プロパティの値が正しくありません"), std::string::npos) << r.output;

  // While off, the knob sits in the lower half in green, and the free upper half shows the grey
  // frame colour; while on, the upper half is red.
  EXPECT_EQ(PixelOf(Out("off.png"), 20, 60), kGreen);
  EXPECT_EQ(PixelOf(Out("off.png"), 20, 20), RGB(192, 192, 192));
  EXPECT_EQ(PixelOf(Out("on.png"), 20, 20), kRed);
  // The metafile is recorded for twice the control's size, so the same halves sit at doubled
  // coordinates.
  EXPECT_EQ(PixelOf(Out("on_metafile.png"), 40, 40), kRed);
  EXPECT_EQ(PixelOf(Out("on_metafile.png"), 40, 120), RGB(192, 192, 192));
}

// Field 249 carries SwitchType, as its help shows SwitchType's context 1604. Apply passes the
// page's values to the control, which raises Change and On before the script prints applied.
TEST_F(DySwitchContainerTest, ThePageEditsThroughTheRegisteredModule) {
  auto r = RunScript("create NIVARO.DySwitchCtrl.1\n"
                     "page 0\n"
                     "field 249 1\n"
                     "field 204 1\n"
                     "field 251 ON\n"
                     "apply\n"
                     "get SwitchType\n"
                     "get Value\n"
                     "get SwitchLabel\n"
                     "help 249\n"
                     "help 204\n"
                     "help 100\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("page 0 全般\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("event Change\nevent On\napplied\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("SwitchType = 1\nValue = True\nSwitchLabel = ON\n"), std::string::npos) << r.output;
  // Help for 100 gives 1600, the help context the type library gives the coclass.
  EXPECT_NE(r.output.find("help Nivaro.hlp 1604\nhelp Nivaro.hlp 1603\nhelp Nivaro.hlp 1600\n"), std::string::npos)
      << r.output;
}

// Reads the registration the module wrote. The class sits under its CLSID with its ProgID,
// MiscStatus, toolbox bitmap, type library and version, and the ProgID points back to it. The
// property page is registered by CLSID alone, with no ProgID.
TEST_F(DySwitchContainerTest, RegistersTheControlAndItsPage) {
  RegistryData reg = RegistryFile::Default().Read();
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string cls = "CLSID\\{405A74CC-4A76-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(cls), "Dy ON/OFFｽｲｯﾁｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(cls + "\\ProgID"), "NIVARO.DySwitchCtrl.1");
  EXPECT_EQ(reg.GetValue(cls + "\\MiscStatus\\1"), "131473");  // 0x20191
  EXPECT_EQ(reg.GetValue(cls + "\\ToolboxBitmap32"), module + ", 5");
  EXPECT_EQ(reg.GetValue(cls + "\\TypeLib"), "{D8D22660-4A94-11CF-996F-444553540000}");
  EXPECT_EQ(reg.GetValue(cls + "\\Version"), "1.1");
  EXPECT_EQ(reg.GetValue("NIVARO.DySwitchCtrl.1\\CLSID"), "{405A74CC-4A76-11CF-996F-444553540000}");
  const std::string page = "CLSID\\{D8D2266F-4A94-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(page), "DySwitch Property Page");
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("NIVARO.DySwitchPropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  // Loads version 1.1 of the type library in the Japanese locale; why holds the reason on failure.
  ASSERT_EQ(LoadRegTypeLib(MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1, LOCALE_JAPANESE, lib.Put(), &why),
            S_OK)
      << why;
  const TypeLibraryDesc& desc = lib->Description();
  const CoClassDesc* coclass = desc.FindCoClass(MakeGuid("{405A74CC-4A76-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DySwitch");
  EXPECT_EQ(coclass->helpContext, 1600u);
  const EnumDesc* types = desc.FindEnum("SwitchTypeConstants");
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->constants.size(), 4u);
  EXPECT_EQ(types->constants[3].name, "stHorzSlide");
  EXPECT_EQ(types->constants[3].helpString, "横形スライド");
  const InterfaceDesc* events = desc.FindInterface(MakeGuid("{D8D2266E-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->name, "_DDySwitchEvents");
  // All three of the switch's own events share help context 1605.
  for (const char* name : {"Change", "On", "Off"}) {
    const MemberDesc* m = events->FindMember(name);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_EQ(m->helpContext, 1605u);
  }
  // The library is released first so that it no longer holds the module when CoFreeUnusedLibraries
  // runs.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
