// DyDigit hosted by the test container through the registry, as a screen
// hosts it: created from its ProgID, given values, painted to PNG files
// (kept in TEST_OUTPUT_DIR when the run names one).
#include <gtest/gtest.h>

#include <cstdlib>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "gdi/image_io.h"
#include "container_script_test.h"

namespace {

// Pure green, the default LedColor: the stream stores it as 0x0000FF00, and as a COLORREF that is
// RGB(0, 255, 0). LitPixels counts only pixels of exactly this colour, so lit segments in any
// other colour count as zero.
constexpr COLORREF kLed = RGB(0, 255, 0);

class DyDigitContainerTest : public ContainerScriptTest {
 protected:
  // The control is created through the registry from the module at NIVARO_PATH, as a screen would
  // create it, rather than linked into the test.
  DyDigitContainerTest() : ContainerScriptTest(NIVARO_PATH, "dydigit_") {}
  int LitPixels(const std::string& png) { return PixelsOf(png, kLed); }
};

TEST_F(DyDigitContainerTest, PaintsDefaultsAndValues) {
  // Figure must stay above FloatFigure, so the puts come in an order where each one passes on its
  // own. Figure 6 is set before FloatFigure drops to 0, and Figure 2 is set before FloatFigure
  // rises to 1. The final put of Figure 0 is refused, so the get that follows must still read 2.
  std::string script =
      "create NIVARO.DyDigitCtrl.1\n"
      "size 100 40\n"
      "paint " + Out("defaults.png") + "\n"
      "put Figure 6\n"
      "put Value 1234.5\n"
      "paint " + Out("1234_5.png") + "\n"
      "put FloatFigure 0\n"
      "put Value -123\n"
      "paint " + Out("minus_123.png") + "\n"
      "put Figure 2\n"
      "put FloatFigure 1\n"
      "put Value -0.5\n"
      "size 40 30\n"
      "paint " + Out("minus_0_5.png") + "\n"
      "put Slant 0\n"
      "put LedColor 0x000000FF\n"
      "put Value 10.5\n"
      "paint " + Out("10_5_upright.png") + "\n"
      "metafile 80 60 " + Out("10_5_metafile.png") + "\n"
      "put Figure 0\n"
      "get Figure\n";
  // The output holds one line per script step, including events, errors and gets, which the
  // searches below match as exact text.
  auto r = RunScript(script);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The create line echoes the CLSID that the ProgID resolved to in the registry.
  EXPECT_NE(r.output.find("created NIVARO.DyDigitCtrl.1 {405A74BC-4A76-11CF-996F-444553540000}"), std::string::npos)
      << r.output;
  // The first Value put starts from the default 0, so Change reports PrevValue 0.
  EXPECT_NE(r.output.find("event Change PrevValue=0\n"), std::string::npos) << r.output;
  // A refused put prints its HRESULT, help context and message, and the following get shows Figure
  // unchanged at 2.
  EXPECT_NE(r.output.find("error 0x800A017C 1104 プロパティの値が正しくありません\nFigure = 2\n"), std::string::npos)
      << r.output;

  // Two zeros and a point; more for the longer values.
  const int zeros = LitPixels(Out("defaults.png"));
  // A floor of 50 lit pixels stands for the two default zeros and the point at 100 x 40.
  EXPECT_GT(zeros, 50);
  EXPECT_GT(LitPixels(Out("1234_5.png")), zeros);
  EXPECT_GT(LitPixels(Out("minus_123.png")), 100);
  EXPECT_GT(LitPixels(Out("minus_0_5.png")), 0);
  // After LedColor 0x000000FF the digits are red, so no pixel matches green. Zero here shows that
  // the colour took effect, not that nothing was painted.
  EXPECT_EQ(LitPixels(Out("10_5_upright.png")), 0);  // red now
}

TEST_F(DyDigitContainerTest, ThePageEditsThroughTheRegisteredModule) {
  // The outputs show that field 209 is LedWidth, 210 is Figure and 211 is FloatFigure. Help for
  // 100 gives the control's own context, 1100.
  auto r = RunScript("create NIVARO.DyDigitCtrl.1\n"
                     "page 0\n"
                     "field 210 8\n"
                     "field 211 6\n"
                     "field 209 0\n"
                     "apply\n"
                     "get Figure\n"
                     "get FloatFigure\n"
                     "get LedWidth\n"
                     "help 209\n"
                     "help 211\n"
                     "help 100\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Figure goes before FloatFigure, so both rise; LedWidth 0 is refused.
  EXPECT_NE(r.output.find("page 0 全般\n"), std::string::npos) << r.output;
  // Apply reports the LedWidth refusal with 1105 but still applies Figure and FloatFigure. Figure
  // goes first, so 8 is accepted against the old FloatFigure 1 before FloatFigure rises to 6.
  EXPECT_NE(r.output.find("error 0x800A017C 1105 プロパティの値が正しくありません\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Figure = 8\nFloatFigure = 6\nLedWidth = 2\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("help Nivaro.hlp 1105\nhelp Nivaro.hlp 1104\nhelp Nivaro.hlp 1100\n"), std::string::npos)
      << r.output;
}

TEST_F(DyDigitContainerTest, RegistersTheControlAndItsPage) {
  RegistryData reg = RegistryFile::Default().Read();
  // ToolboxBitmap32 stores the full module path followed by ", 1", so the expected value is built
  // from the canonical path.
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string cls = "CLSID\\{405A74BC-4A76-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(cls), "Dy ﾃﾞｨｼﾞﾀﾙLEDｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(cls + "\\ProgID"), "NIVARO.DyDigitCtrl.1");
  EXPECT_EQ(reg.GetValue(cls + "\\MiscStatus\\1"), "139665");  // 0x22191
  EXPECT_EQ(reg.GetValue(cls + "\\ToolboxBitmap32"), module + ", 1");
  EXPECT_EQ(reg.GetValue(cls + "\\TypeLib"), "{D8D22660-4A94-11CF-996F-444553540000}");
  EXPECT_EQ(reg.GetValue(cls + "\\Version"), "1.1");
  EXPECT_FALSE(reg.HasKey(cls + "\\Insertable"));
  EXPECT_EQ(reg.GetValue("NIVARO.DyDigitCtrl.1\\CLSID"), "{405A74BC-4A76-11CF-996F-444553540000}");
  const std::string page = "CLSID\\{D8D22663-4A94-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(page), "DyDigit Property Page");
  // The page is registered by CLSID only: it has neither a ProgID subkey nor a ProgID entry.
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("NIVARO.DyDigitPropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  // The library is loaded by GUID, version 1.1 and Japanese locale, and why carries the reason if
  // loading fails.
  ASSERT_EQ(LoadRegTypeLib(MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1, LOCALE_JAPANESE, lib.Put(), &why),
            S_OK)
      << why;
  const CoClassDesc* coclass = lib->Description().FindCoClass(MakeGuid("{405A74BC-4A76-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DyDigit");
  EXPECT_EQ(coclass->helpContext, 1100u);
  EXPECT_EQ(coclass->flags, uint32_t{TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL});
  // The type library is released before CoFreeUnusedLibraries so that the module holds no
  // reference from this test when unloading is offered.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
