// The container end to end: the test control registered into a private
// registry, driven by a script through the registry only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

using ::testing::HasSubstr;

class ContainerTest : public ContainerScriptTest {
 protected:
  ContainerTest() : ContainerScriptTest(TESTCTL_PATH) {}
};

TEST_F(ContainerTest, ScriptDrivesTheTestControl) {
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
  EXPECT_EQ(gdi::ColorFromPixel(p.at(20, 15)), RGB(255, 0, 0));
  EXPECT_EQ(gdi::ColorFromPixel(p.at(20, 4)), RGB(0, 0, 0));
  auto meta = gdi::ReadPng(Out("meta.png"));
  ASSERT_TRUE(meta) << meta.error();
  EXPECT_EQ(gdi::ColorFromPixel(meta.value().bitmap.at(40, 30)), RGB(255, 0, 0));
}

TEST_F(ContainerTest, PagesEditPropertiesAndGiveHelp) {
  auto r = RunScript(
      "create TESTCTL.TestGaugeCtrl.1\n"
      "page 0\n"
      "field 202 6\n"
      "field 201 4\n"
      "field 207 ランプ\n"
      "apply\n"
      "get BevelWidth\n"
      "get FrameType\n"
      "get Caption\n"
      "field 202 -3\n"
      "apply\n"
      "get BevelWidth\n"
      "help 204\n"
      "help 999\n"
      "page 1\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("page 0 全般\n"
                                  "field 202 := 6\n"
                                  "field 201 := 4\n"
                                  "field 207 := ランプ\n"
                                  "applied\n"
                                  "BevelWidth = 6\n"
                                  "FrameType = 4\n"
                                  "Caption = ランプ\n"
                                  "field 202 := -3\n"
                                  "error 0x800A017C 1302 プロパティの値が正しくありません\n"
                                  "BevelWidth = 6\n"
                                  "help TestCtl.hlp 1303\n"
                                  "help TestCtl.hlp 1300\n"));
  // The standard colour page is made in-process, as the property frame makes it.
  EXPECT_THAT(r.output, HasSubstr("help TestCtl.hlp 1300\npage 1 色\n"));
}

TEST_F(ContainerTest, KeysReachTheControlBeforeTranslation) {
  auto r = RunScript(
      "create TESTCTL.TestGaugeCtrl.1\n"
      "key 38\n"
      "key 38\n"
      "get BevelWidth\n"
      "modified\n"
      "key 65\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The control takes Up before translation: no KeyDown for it, only its KeyUp.
  EXPECT_THAT(r.output, HasSubstr("event KeyUp KeyCode=38 Shift=0\nkey 38\n"
                                  "event KeyUp KeyCode=38 Shift=0\nkey 38\n"
                                  "BevelWidth = 3\nmodified = True\n"
                                  "event KeyDown KeyCode=65 Shift=0\nevent KeyPress KeyAscii=97\n"
                                  "event KeyUp KeyCode=65 Shift=0\nkey 65\n"));
}

TEST_F(ContainerTest, BadInputGivesErrorsNotCrashes) {
  WriteFile(temp_.dir() / "short.bin", std::string("\x01\x00\x01\x00\xa4", 5));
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
