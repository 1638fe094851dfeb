// The container end to end: the test control registered into a private
// registry, driven by a script through the registry only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

using ::testing::HasSubstr;

// Registers the test control module into the fixture's private registry before each test. With no
// kept prefix, Out names files in the test's temporary folder.
class ContainerTest : public ContainerScriptTest {
 protected:
  ContainerTest() : ContainerScriptTest(TESTCTL_PATH) {}
};

TEST_F(ContainerTest, ScriptDrivesTheTestControl) {
  // The script's order matters. The save comes after the puts so that "modified" turns False. The
  // drag and click run on the sized control. The load reads back the file just saved, so Value and
  // Caption return from the stream.
  std::string script =
      "create TESTCTL.TestGaugeCtrl.1\n"
      "get Value\n"
      "put Value 0.3\n"
      "get Value\n"
      "put FrameType 9\n"
      "get FrameType\n"
      "modified\n"
      "put FrameType 2\n"
      "modified\n"
      "put Caption メーター\n"
      "get Caption\n"
      "put BackColor 0x00000000\n"
      "put ForeColor 0x000000FF\n"
      "get ForeColor\n"
      "call Span\n"
      "size 40 20\n"
      "put Value 0.5\n"
      "paint " +
      Out("paint.png") +
      "\n"
      "metafile 80 40 " +
      Out("meta.png") +
      "\n"
      "save " +
      Out("gauge.bin") +
      "\n"
      "modified\n"
      "drag 5 5 60 5\n"
      "click 5 5\n"
      "load TESTCTL.TestGaugeCtrl.1 " +
      Out("gauge.bin") +
      "\n"
      "get Value\n"
      "get Caption\n";
  auto r = RunScript(script);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The whole output is compared exactly. A Value put prints its Change event, with the previous
  // value, before its ":=" line. The refused FrameType 9 leaves 1. The 137-byte save pins the
  // stream's size, so any change to the persisted properties changes this line. The load reports
  // 40 x 20, so the extent is read back from the stream.
  EXPECT_EQ(r.output,
            "created TESTCTL.TestGaugeCtrl.1 {6B1C9D40-5E3A-4C1F-9A62-3F7E0D2B8C11} 100 x 50\n"
            "Value = 0\n"
            "event Change PrevValue=0\n"
            "Value := 0.3\n"
            "Value = 0.3\n"
            "error 0x800A017C 1302 プロパティの値が正しくありません\n"
            "FrameType = 1\n"
            "modified = True\n"  // the Value put
            "FrameType := 2\n"
            "modified = True\n"
            "Caption := メーター\n"
            "Caption = メーター\n"
            "BackColor := 0x00000000\n"
            "ForeColor := 0x000000FF\n"
            "ForeColor = 0x000000FF\n"
            "Span = 1\n"
            "size 40 x 20\n"
            "event Change PrevValue=0.3\n"
            "Value := 0.5\n"
            "painted 40 x 20 " +
                Out("paint.png") +
                "\n"
                "metafile 80 x 40 " +
                Out("meta.png") +
                "\n"
                "saved 137 bytes\n"
                "modified = False\n"
                "event MouseDown Button=1 Shift=0 X=5 Y=5\n"
                "event MouseMove Button=1 Shift=0 X=60 Y=5\n"
                "event MouseUp Button=1 Shift=0 X=60 Y=5\n"
                "dragged 5 5 60 5\n"
                "event MouseDown Button=1 Shift=0 X=5 Y=5\n"
                "event MouseUp Button=1 Shift=0 X=5 Y=5\n"
                "event Click\n"
                "clicked 5 5\n"
                "loaded TESTCTL.TestGaugeCtrl.1 {6B1C9D40-5E3A-4C1F-9A62-3F7E0D2B8C11} 40 x 20\n"
                "Value = 0.5\n"
                "Caption = メーター\n");

  // The bar: red (ForeColor) in the lower half, black above, inside a sunk frame.
  auto paint = gdi::ReadPng(Out("paint.png"));
  ASSERT_TRUE(paint) << paint.error();
  const gdi::Bitmap& p = paint.value().bitmap;
  ASSERT_EQ(p.width(), 40);
  // The bitmap is 40 x 20 and Value is 0.5, so row 15 lies in the filled lower half and row 4 in
  // the black upper half. Both points are at x 20, clear of the frame.
  EXPECT_EQ(gdi::ColorFromPixel(p.at(20, 15)), RGB(255, 0, 0));
  EXPECT_EQ(gdi::ColorFromPixel(p.at(20, 4)), RGB(0, 0, 0));
  auto meta = gdi::ReadPng(Out("meta.png"));
  ASSERT_TRUE(meta) << meta.error();
  // The metafile is played at 80 x 40, twice the painted size, so (40, 30) is the scaled
  // counterpart of (20, 15).
  EXPECT_EQ(gdi::ColorFromPixel(meta.value().bitmap.at(40, 30)), RGB(255, 0, 0));
}

TEST_F(ContainerTest, PagesAndKeysReachTheControl) {
  // In the page case, the refused -3 leaves BevelWidth at the 6 applied before it. Both help lines
  // are matched exactly as expected, 999 giving 1300.
  const ScriptCase cases[] = {
      {"pages edit properties and give help",
       R"(create TESTCTL.TestGaugeCtrl.1
page 0
field 202 6
field 201 4
field 207 ランプ
apply
get BevelWidth
get FrameType
get Caption
field 202 -3
apply
get BevelWidth
help 204
help 999
page 1
)",
       {R"(page 0 全般
field 202 := 6
field 201 := 4
field 207 := ランプ
applied
BevelWidth = 6
FrameType = 4
Caption = ランプ
field 202 := -3
error 0x800A017C 1302 プロパティの値が正しくありません
BevelWidth = 6
help TestCtl.hlp 1303
help TestCtl.hlp 1300
)",
        // The standard colour page is made in-process, as the property frame makes it.
        "help TestCtl.hlp 1300\npage 1 色\n"}},
      // The control takes Up before translation: no KeyDown for it, only its KeyUp.
      {"keys reach the control before translation",
       R"(create TESTCTL.TestGaugeCtrl.1
key 38
key 38
get BevelWidth
modified
key 65
)",
       {R"(event KeyUp KeyCode=38 Shift=0
key 38
event KeyUp KeyCode=38 Shift=0
key 38
BevelWidth = 3
modified = True
event KeyDown KeyCode=65 Shift=0
event KeyPress KeyAscii=97
event KeyUp KeyCode=65 Shift=0
key 65
)"}},
  };
  // RunCase expects exit status 0 for both cases and looks for each expected run of lines anywhere
  // in the output.
  for (const ScriptCase& c : cases) RunCase(c);
}

TEST_F(ContainerTest, BadInputGivesErrorsNotCrashes) {
  // Five bytes that end before the stream's data. The file sits in the temporary folder, which is
  // where Out resolves for this fixture.
  WriteFile(temp_.dir() / "short.bin", std::string("\x01\x00\x01\x00\xa4", 5));
  // Every line is bad except the create by CLSID. The script keeps running after each error, as
  // the later create's success shows.
  auto r = RunScript(
      "get Value\n"
      "create NO.SuchCtrl.1\n"
      "load TESTCTL.TestGaugeCtrl.1 " +
      Out("short.bin") +
      "\n"
      "load TESTCTL.TestGaugeCtrl.1 " +
      Out("missing.bin") +
      "\n"
      "create {6B1C9D40-5E3A-4C1F-9A62-3F7E0D2B8C11}\n"
      "get NoSuchProperty\n"
      "size -1 5\n"
      "frobnicate\n");
  // Status 1 is what a script that ran to its end with errors gives, as opposed to 2 for a script
  // that cannot be read.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.output, HasSubstr("error 0x8000FFFF 0 no control"));
  EXPECT_THAT(r.output, HasSubstr("error 0x800401F3 0"));  // CO_E_CLASSSTRING
  EXPECT_THAT(r.output, HasSubstr("error 0x8003001E 0"));  // STG_E_READFAULT: the stream ends early
  EXPECT_THAT(r.output, HasSubstr("cannot read"));
  EXPECT_THAT(r.output, HasSubstr("created {6B1C9D40-5E3A-4C1F-9A62-3F7E0D2B8C11}"));
  EXPECT_THAT(r.output, HasSubstr("error 0x80020006 0"));  // DISP_E_UNKNOWNNAME
  EXPECT_THAT(r.output, HasSubstr("unknown command"));
}

}  // namespace
