// A Teskar end to end in the script container: registered into a private
// registry, created by ProgID, driven, saved and loaded again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

class TeskarContainerTest : public ContainerScriptTest {
 protected:
  TeskarContainerTest() : ContainerScriptTest(TESKAR_PATH) {}
};

TEST_F(TeskarContainerTest, CreatePutGetSaveLoadAndEvents) {
  auto r = RunScript(
      "create TESKAR.TeskarCtrl.1\n"
      "size 160 120\n"
      "put Level 0.5\n"
      "put Level 0.8\n"
      "put Level 0.8\n"
      "put BorderWidth 9500\n"
      "get BevelOuterWidth\n"
      "get BevelInnerWidth\n"
      "put FrameType 5\n"
      "put ScaleDivision 0\n"
      "put FrameType abc\n"
      "put TitleLabel 油温\n"
      "put PanelColor 0x00102030\n"
      "put hWnd 5\n"
      "modified\n"
      "paint " + Out("meter.png") + "\n"
      "save " + Out("meter.bin") + "\n"
      "load TESKAR.TeskarCtrl.1 " + Out("meter.bin") + "\n"
      "get Level\n"
      "get TitleLabel\n"
      "get BorderWidth\n"
      "get FrameType\n"
      "put Level 1.5\n"
      "put MousePointer2 16\n"
      "get MousePointer\n"
      "get MousePointer2\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output,
            "created TESKAR.TeskarCtrl.1 {725EB24B-106E-11D0-A949-0040051A7A82} 100 x 50\n"
            "size 160 x 120\n"
            "event Change PrevLevel=0\n"
            "event InsideLimit PrevLevel=0 PassFlag=1\n"
            "Level := 0.5\n"
            "event Change PrevLevel=0.5\n"
            "event OverLimit PrevLevel=0.5\n"
            "Level := 0.8\n"
            "Level := 0.8\n"
            "BorderWidth := 9500\n"
            "BevelOuterWidth = 500\n"
            "BevelInnerWidth = 0\n"
            "error 0x800A017C 1024 プロパティの値が正しくありません\n"
            "error 0x800A017C 1047 プロパティの値が正しくありません\n"
            "error 0x80020005 0 0x80020005 DISP_E_TYPEMISMATCH (type mismatch)\n"
            "TitleLabel := 油温\n"
            "PanelColor := 0x00102030\n"
            "error 0x80020003 0 0x80020003 DISP_E_MEMBERNOTFOUND (member not found)\n"
            "modified = True\n"
            "painted 160 x 120 " + Out("meter.png") + "\n"
            "saved 257 bytes\n"
            "loaded TESKAR.TeskarCtrl.1 {725EB24B-106E-11D0-A949-0040051A7A82} 160 x 120\n"
            "Level = 0.8\n"
            "TitleLabel = 油温\n"
            "BorderWidth = 9500\n"
            "FrameType = 1\n"
            "event Change PrevLevel=0.8\n"
            "event OverRange PrevLevel=0.8\n"
            "Level := 1.5\n"
            "MousePointer2 := 16\n"
            "MousePointer = 99\n"
            "MousePointer2 = 16\n");

  // Until the dials are drawn the meter shows its panel colour.
  auto paint = gdi::ReadPng(Out("meter.png"));
  ASSERT_TRUE(paint) << paint.error();
  EXPECT_EQ(gdi::ColorFromPixel(paint.value().bitmap.at(80, 60)), RGB(0x30, 0x20, 0x10));
}

}  // namespace
