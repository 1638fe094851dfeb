// DyMeter hosted by the test container through the registry: created from
// its ProgID, painted with both dials to PNG files and to a metafile, its
// page opened and applied (files kept in TEST_OUTPUT_DIR when the run names
// one).
#include <gtest/gtest.h>

#include <cstdlib>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

// Each test drives the control through ContainerScriptTest, loading the module built at
// NIVARO_PATH; Out() gives the path of an output image file that PixelsOf reads back.
class DyMeterContainerTest : public ContainerScriptTest {
 protected:
  DyMeterContainerTest() : ContainerScriptTest(NIVARO_PATH, "dymeter_") {}
};

TEST_F(DyMeterContainerTest, PaintsBothDialsAndAMetafile) {
  // The first half shows the instrument dial at 200 x 120, before and after Value moves to 0.9,
  // and as a 400 x 240 metafile. The second half switches to the round dial on a 200 x 200 square
  // with a non-ASCII title. The last two puts are out of range, and the closing get shows that
  // MeterType kept the value 1 it had before them.
  std::string script =
      "create NIVARO.DyMeterCtrl.1\n"
      "size 200 120\n"
      "paint " + Out("inst_defaults.png") + "\n"
      "put Value 0.9\n"
      "paint " + Out("inst_0_9.png") + "\n"
      "metafile 400 240 " + Out("inst_metafile.png") + "\n"
      "put MeterType 1\n"
      "size 200 200\n"
      "put TitleLabel 油温\n"
      "paint " + Out("round_0_9.png") + "\n"
      "metafile 100 100 " + Out("round_metafile.png") + "\n"
      "put MeterType 2\n"
      "put ScaleSize 51\n"
      "get MeterType\n";
  auto r = RunScript(script);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("created NIVARO.DyMeterCtrl.1 {405A74C0-4A76-11CF-996F-444553540000}"), std::string::npos)
      << r.output;
  // With the default limits 0.3 and 0.7, the move from 0 to 0.9 starts under the band and ends
  // over it. So Change comes first, then InsideLimit with PassLimit flag 2, then OverLimit with
  // flag 4, and every event carries the old value 0.
  EXPECT_NE(r.output.find("event Change PrevValue=0\nevent InsideLimit PrevValue=0\nevent PassLimit PrevValue=0 "
                          "PassFlag=2\nevent OverLimit PrevValue=0\nevent PassLimit PrevValue=0 PassFlag=4\n"),
            std::string::npos)
      << r.output;
  // MeterType 2 is refused with help context 1406, the same code the in-process range test
  // expects.
  EXPECT_NE(r.output.find("error 0x800A017C 1406 プロパティの値が正しくありません\n"), std::string::npos) << r.output;
  // ScaleSize 51 is one past its maximum of 50 and is refused with 1407. Because the get follows
  // at once, the error and MeterType = 1 appear together in the output.
  EXPECT_NE(r.output.find("error 0x800A017C 1407 プロパティの値が正しくありません\nMeterType = 1\n"), std::string::npos)
      << r.output;

  const COLORREF white = RGB(255, 255, 255), red = RGB(255, 0, 0), black = RGB(0, 0, 0);
  EXPECT_GT(PixelsOf(Out("inst_defaults.png"), white), 100);  // ticks and labels
  EXPECT_GT(PixelsOf(Out("inst_defaults.png"), red), 100);    // the band and the needle
  EXPECT_GT(PixelsOf(Out("inst_0_9.png"), black), 5000);      // the face
  // The metafile is twice the control's size on each side, so the filled red band covers about
  // four times the area. Requiring only three times leaves room for rounding at the band's edges.
  EXPECT_GT(PixelsOf(Out("inst_metafile.png"), red), 3 * PixelsOf(Out("inst_0_9.png"), red));
  EXPECT_GT(PixelsOf(Out("round_0_9.png"), red), 300);  // the ring, the red ticks, the needle
  EXPECT_GT(PixelsOf(Out("round_metafile.png"), black), 1000);
}

// On page 0, field 228 sets ScaleDivision and field 222 sets TitleLabel. Field 272 gets -1, which
// apply refuses with 1404, the NeedleWidth code, so NeedleWidth keeps its default of 1 while the
// other two edits land.
TEST_F(DyMeterContainerTest, ThePageEditsThroughTheRegisteredModule) {
  auto r = RunScript("create NIVARO.DyMeterCtrl.1\n"
                     "page 0\n"
                     "field 228 4\n"
                     "field 222 回転数\n"
                     "field 272 -1\n"
                     "apply\n"
                     "get ScaleDivision\n"
                     "get TitleLabel\n"
                     "get NeedleWidth\n"
                     "help 229\n"
                     "help 222\n"
                     "help 100\n"
                     "page 1\n"
                     "page 2\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("page 0 全般\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("error 0x800A017C 1404 プロパティの値が正しくありません\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("ScaleDivision = 4\nTitleLabel = 回転数\nNeedleWidth = 1\n"), std::string::npos) << r.output;
  // Each help request names a page field and receives its help context. Field 100 gets 1400, the
  // same context the type library gives the coclass.
  EXPECT_NE(r.output.find("help Nivaro.hlp 1406\nhelp Nivaro.hlp 1405\nhelp Nivaro.hlp 1400\n"), std::string::npos)
      << r.output;
  // Then the standard colour and font pages, made in-process as the property frame makes them.
  EXPECT_NE(r.output.find("help Nivaro.hlp 1400\npage 1 色\npage 2 フォント\n"), std::string::npos) << r.output;
}

// Reads back what registering the module wrote: the control's CLSID key, its ProgID in both
// directions, and the property page's CLSID.
TEST_F(DyMeterContainerTest, RegistersTheControlAndItsPage) {
  RegistryData reg = RegistryFile::Default().Read();
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string cls = "CLSID\\{405A74C0-4A76-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(cls), "Dy 計器型ﾒｰﾀｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(cls + "\\ProgID"), "NIVARO.DyMeterCtrl.1");
  EXPECT_EQ(reg.GetValue(cls + "\\MiscStatus\\1"), "139665");  // 0x22191
  EXPECT_EQ(reg.GetValue(cls + "\\ToolboxBitmap32"), module + ", 2");
  EXPECT_EQ(reg.GetValue(cls + "\\TypeLib"), "{D8D22660-4A94-11CF-996F-444553540000}");
  EXPECT_EQ(reg.GetValue(cls + "\\Version"), "1.1");
  // The control has no Insertable key, and its property page has a CLSID entry but no ProgID of
  // either form.
  EXPECT_FALSE(reg.HasKey(cls + "\\Insertable"));
  EXPECT_EQ(reg.GetValue("NIVARO.DyMeterCtrl.1\\CLSID"), "{405A74C0-4A76-11CF-996F-444553540000}");
  const std::string page = "CLSID\\{D8D22666-4A94-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(page), "DyMeter Property Page");
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("NIVARO.DyMeterPropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  // The library is asked for version 1.1 under LOCALE_JAPANESE. On failure, `why` explains the
  // result.
  ASSERT_EQ(LoadRegTypeLib(MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1, LOCALE_JAPANESE, lib.Put(), &why),
            S_OK)
      << why;
  const TypeLibraryDesc& desc = lib->Description();
  const CoClassDesc* coclass = desc.FindCoClass(MakeGuid("{405A74C0-4A76-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DyMeter");
  EXPECT_EQ(coclass->helpString, "DyMeter Control");
  EXPECT_EQ(coclass->helpContext, 1400u);
  // The coclass can be created and is marked as a control. The dispatch interface is hidden, and
  // the MeterType enum has exactly the two values that Set accepts, 0 and 1.
  EXPECT_EQ(coclass->flags, uint32_t{TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL});
  const InterfaceDesc* dispatch = desc.FindInterface(MakeGuid("{D8D22664-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(dispatch, nullptr);
  EXPECT_EQ(dispatch->name, "_DDyMeter");
  EXPECT_TRUE(dispatch->flags & TYPEFLAG_FHIDDEN);
  const InterfaceDesc* events = desc.FindInterface(MakeGuid("{D8D22665-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->name, "_DDyMeterEvents");
  const EnumDesc* meterTypes = desc.FindEnum("MeterTypeConstants");
  ASSERT_NE(meterTypes, nullptr);
  ASSERT_EQ(meterTypes->constants.size(), 2u);
  EXPECT_EQ(meterTypes->constants[0].name, "mtInst");
  EXPECT_EQ(meterTypes->constants[0].helpString, "計器型");
  EXPECT_EQ(meterTypes->constants[1].name, "mtSpeed");
  EXPECT_EQ(meterTypes->constants[1].helpString, "丸型");
  // The test's own type library reference is dropped first, so that nothing held here keeps the
  // module loaded when unused libraries are freed.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
