// A Teskar end to end in the script container: registered into a private
// registry, created by ProgID, driven, saved and loaded again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "container_script_test.h"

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
      "paint " +
      Out("meter.png") +
      "\n"
      "save " +
      Out("meter.bin") +
      "\n"
      "load TESKAR.TeskarCtrl.1 " +
      Out("meter.bin") +
      "\n"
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
            "error 0x800A017F 0 The property cannot be set\n"
            "modified = True\n"
            "painted 160 x 120 " +
                Out("meter.png") +
                "\n"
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

  // The panel shows its colour under the scale.
  EXPECT_EQ(PixelOf(Out("meter.png"), 80, 60), RGB(0x30, 0x20, 0x10));
}

// All five pages of the Properties verb, in the order the control names
// them: its own two from the module, then the standard font, colour and
// picture pages, which the container makes in-process as the frame does.
TEST_F(TeskarContainerTest, AllFivePagesOpenAndEdit) {
  auto r = RunScript(
      "create TESKAR.TeskarCtrl.1\n"
      "page 0\n"
      "field 205 3\n"
      "field 232 6000\n"
      "field 233 5000\n"
      "apply\n"
      "get BevelOuterWidth\n"
      "field 233 4000\n"
      "field 234 0\n"
      "field 243 16\n"
      "field 235 0.5\n"
      "apply\n"
      "get FrameType\n"
      "get BevelOuterWidth\n"
      "get BevelInnerWidth\n"
      "get BorderWidth\n"
      "get MousePointer\n"
      "help 225\n"
      "help 999\n"
      "page 1\n"
      "field 215 8\n"
      "field 208 油温\n"
      "field 231 0\n"
      "apply\n"
      "field 216 0\n"
      "apply\n"
      "get ScaleDivision\n"
      "get AuxScaleDivision\n"
      "get TitleLabel\n"
      "get ShowHiBelt\n"
      "help 211\n"
      "page 2\n"
      "page 3\n"
      "field 256 1\n"
      "field 272 4\n"
      "apply\n"
      "get PanelColor\n"
      "page 4\n"
      "page 5\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::HasSubstr("page 0 全般\n"
                                             "field 205 := 3\n"
                                             "field 232 := 6000\n"
                                             "field 233 := 5000\n"
                                             "error 0x80070057 0 Enter an integer between 0 and 4000.\n"
                                             "BevelOuterWidth = 500\n"
                                             "field 233 := 4000\n"
                                             "field 234 := 0\n"
                                             "field 243 := 16\n"
                                             "field 235 := 0.5\n"
                                             "event Change PrevLevel=0\n"
                                             "event InsideLimit PrevLevel=0 PassFlag=1\n"
                                             "applied\n"
                                             "FrameType = 3\n"
                                             "BevelOuterWidth = 6000\n"
                                             "BevelInnerWidth = 4000\n"
                                             "BorderWidth = 0\n"
                                             "MousePointer = 99\n"
                                             "help Teskar.hlp 1040\n"
                                             "help Teskar.hlp 1000\n"
                                             "page 1 全般2\n"
                                             "field 215 := 8\n"
                                             "field 208 := 油温\n"
                                             "field 231 := 0\n"
                                             "applied\n"
                                             "field 216 := 0\n"
                                             "error 0x800A017C 1047 プロパティの値が正しくありません\n"
                                             "ScaleDivision = 8\n"
                                             "AuxScaleDivision = 2\n"
                                             "TitleLabel = 油温\n"
                                             "ShowHiBelt = False\n"
                                             "help Teskar.hlp 1034\n"
                                             "page 2 フォント\n"
                                             "page 3 色\n"
                                             "field 256 := 1\n"
                                             "field 272 := 4\n"
                                             "applied\n"
                                             "PanelColor = 0x00800000\n"
                                             "page 4 ピクチャ\n"
                                             "error 0x80070057 0 the control has 5 pages\n"));
}

// Both dials, each without and with a panel picture, painted to PNG and to a
// metafile played back to PNG: the panel colour or the picture fills the
// face (the elliptic dial zooms it into the square inscribed in its disc),
// the back colour shows round the elliptic dial, and the metafile shows what
// the screen paint shows.
TEST_F(TeskarContainerTest, BothDialsWithAndWithoutAPanelPicturePaintToPngAndMetafile) {
  const COLORREF kPanel = RGB(0x10, 0x60, 0x30), kBack = RGB(0xF0, 0x20, 0xA0), kPicture = RGB(0x20, 0x40, 0xE0);
  gdi::Bitmap tile(8, 8, gdi::PixelFromColor(kPicture));
  ASSERT_TRUE(gdi::WriteBmp(tile, Out("panel.bmp")));
  struct Case {
    int meterType;
    bool picture;
  };
  std::string script = "create TESKAR.TeskarCtrl.1\nsize 180 160\n";
  script += "put PanelColor " + std::to_string(kPanel) + "\nput BackColor " + std::to_string(kBack) + "\n";
  const Case cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
  for (const Case& c : cases) {
    std::string name = "dial" + std::to_string(c.meterType) + (c.picture ? "_picture" : "");
    script += "put MeterType " + std::to_string(c.meterType) + "\n";
    if (c.picture) script += "picture PanelPicture " + Out("panel.bmp") + "\n";
    script += "paint " + Out(name + ".png") + "\nmetafile 180 160 " + Out(name + "_metafile.png") + "\n";
  }
  auto r = RunScript(script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("error"))) << r.output;

  for (const Case& c : cases) {
    std::string name = "dial" + std::to_string(c.meterType) + (c.picture ? "_picture" : "");
    for (const std::string& file : {Out(name + ".png"), Out(name + "_metafile.png")}) {
      SCOPED_TRACE(file);
      const int area = 180 * 160;
      const int picture = PixelsOf(file, kPicture), panel = PixelsOf(file, kPanel);
      if (!c.picture) {
        EXPECT_GT(panel, area / 4);
        EXPECT_EQ(picture, 0);
      } else if (c.meterType == 0) {
        EXPECT_GT(picture, area / 4);  // zoomed over the whole face
        EXPECT_EQ(panel, 0);
      } else {
        EXPECT_GT(picture, area / 8);  // the square inscribed in the disc
        EXPECT_GT(panel, 0);           // the rest of the disc
      }
      const int back = PixelsOf(file, kBack);
      if (c.meterType == 0) EXPECT_EQ(back, 0);
      else EXPECT_GT(back, 100);  // the corners round the elliptic dial
    }
  }
}

// A 24-bit BMP file of w x h black pixels (each row a whole number of 4 bytes).
void WriteBlackBmp(const std::string& path, uint32_t w, uint32_t h) {
  const uint32_t image = w * 3 * h, offset = 54;
  std::string header(offset, '\0');
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + i] = static_cast<char>(v >> (8 * i));
  };
  header[0] = 'B', header[1] = 'M';
  put(2, offset + image, 4), put(10, offset, 4), put(14, 40, 4), put(18, w, 4), put(22, h, 4);
  put(26, 1, 2), put(28, 24, 2), put(34, image, 4);
  std::ofstream out(path, std::ios::binary);
  out << header << std::string(image, '\0');
}

// Two pictures each within what a picture may hold, together more than any
// stored stream: the save is refused, naming the limit, and writes nothing
// (the form saved before stays as it was), so no form is saved that load
// would refuse.
TEST_F(TeskarContainerTest, AFormLargerThanAnyStoredStreamIsNotSaved) {
  WriteBlackBmp(Out("panel.bmp"), 4096, 4096);
  WriteBlackBmp(Out("mouse.bmp"), 32768, 512);
  auto r = RunScript("create TESKAR.TeskarCtrl.1\nsave " + Out("form.bin") + "\n");
  ASSERT_THAT(r.output, ::testing::HasSubstr("saved 253 bytes\n"));
  const std::string before = ReadFile(Out("form.bin"));
  r = RunScript("create TESKAR.TeskarCtrl.1\npicture PanelPicture " + Out("panel.bmp") + "\npicture MouseIcon " +
                Out("mouse.bmp") + "\nsave " + Out("form.bin") + "\nsave " + Out("new.bin") + "\n");
  const std::string refused =
      "error 0x80030070 0 MouseIcon (50331727 bytes) would make the stream at least 100663655 bytes long; a stored "
      "stream holds at most 67108864 bytes (64 MiB)\n";
  EXPECT_EQ(r.exitCode, 3) << "the files not written are the script's status\n" << r.output;
  EXPECT_THAT(r.output, ::testing::HasSubstr(refused + refused));
  EXPECT_EQ(ReadFile(Out("form.bin")), before);
  EXPECT_FALSE(std::filesystem::exists(Out("new.bin")));
}

}  // namespace
