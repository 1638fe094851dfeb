// A DyLevel end to end in the script container: registered from the Nivaro
// module into a private registry, created by ProgID, driven, painted, saved
// and loaded again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "gdi/image_io.h"
#include "container_script_test.h"

namespace {

using ::testing::HasSubstr;

// Built on the module at NIVARO_PATH with no file prefix, so the pictures go straight under Out's
// folder.
class DyLevelContainerTest : public ContainerScriptTest {
 protected:
  DyLevelContainerTest() : ContainerScriptTest(NIVARO_PATH) {}
};

TEST_F(DyLevelContainerTest, CreatePutEventsPaintSaveLoad) {
  // The second put of 0.9 checks that an unchanged value raises no event, LevelType 2 is expected
  // to be refused, and loading into a fresh control checks that Value, FrameColor and the 20 x 104
  // size survive the 69-byte save.
  auto r = RunScript(
      "create NIVARO.DyLevelCtrl.1\n"
      "size 20 104\n"
      "put BackColor 0x00000000\n"
      "put Value 0.5\n"
      "put Value 0.9\n"
      "put Value 0.9\n"
      "put LevelType 2\n"
      "put FrameColor 0x00808080\n"
      "modified\n"
      "paint " + Out("level.png") + "\n"
      "metafile 40 208 " + Out("level-meta.png") + "\n"
      "save " + Out("level.bin") + "\n"
      "load NIVARO.DyLevelCtrl.1 " + Out("level.bin") + "\n"
      "get Value\n"
      "get FrameColor\n"
      "put Value 0.1\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Expected event trace: 0 to 0.5 enters the band (InsideLimit, PassFlag=2), and 0.5 to 0.9 goes
  // over it (OverLimit, PassFlag=4). After loading, 0.9 to 0.1 crosses both limits, giving
  // InsideLimit with PassFlag=3 and then UnderLimit with PassFlag=1. Each value's events come
  // before its assignment line.
  EXPECT_EQ(r.output,
            "created NIVARO.DyLevelCtrl.1 {405A74C8-4A76-11CF-996F-444553540000} 100 x 50\n"
            "size 20 x 104\n"
            "BackColor := 0x00000000\n"
            "event Change PrevValue=0\n"
            "event InsideLimit PrevValue=0\n"
            "event PassLimit PrevValue=0 PassFlag=2\n"
            "Value := 0.5\n"
            "event Change PrevValue=0.5\n"
            "event OverLimit PrevValue=0.5\n"
            "event PassLimit PrevValue=0.5 PassFlag=4\n"
            "Value := 0.9\n"
            "Value := 0.9\n"
            "error 0x800A017C 1304 プロパティの値が正しくありません\n"
            "FrameColor := 0x00808080\n"
            "modified = True\n"
            "painted 20 x 104 " + Out("level.png") + "\n"
            "metafile 40 x 208 " + Out("level-meta.png") + "\n"
            "saved 69 bytes\n"
            "loaded NIVARO.DyLevelCtrl.1 {405A74C8-4A76-11CF-996F-444553540000} 20 x 104\n"
            "Value = 0.9\n"
            "FrameColor = 0x00808080\n"
            "event Change PrevValue=0.9\n"
            "event InsideLimit PrevValue=0.9\n"
            "event PassLimit PrevValue=0.9 PassFlag=3\n"
            "event UnderLimit PrevValue=0.9\n"
            "event PassLimit PrevValue=0.9 PassFlag=1\n"
            "Value := 0.1\n");

  // The bar inside a sunk frame of width 1: the inner rectangle is rows 1..102.
  // Value 0.9 of 0..1: red from HiLimit up to the value, green in the band,
  // yellow below LoLimit, black above the value.
  auto paint = gdi::ReadPng(Out("level.png"));
  // The result must be tested before value() is used; on failure its error text is printed.
  ASSERT_TRUE(paint) << paint.error();
  const gdi::Bitmap& p = paint.value().bitmap;
  ASSERT_EQ(p.width(), 20);
  ASSERT_EQ(p.height(), 104);
  // Coordinates are column then row from the top-left, so row 5 lies near the top, above the value
  // of 0.9, and row 90 lies near the bottom.
  auto at = [&p](int x, int y) { return gdi::ColorFromPixel(p.at(x, y)); };
  // Column 0 and column 19 are the left and right edges of the sunk frame of width 1.
  EXPECT_EQ(at(0, 50), RGB(128, 128, 128));   // shadow bevel
  EXPECT_EQ(at(19, 50), RGB(255, 255, 255));  // white bevel
  EXPECT_EQ(at(10, 5), RGB(0, 0, 0));         // above the value
  EXPECT_EQ(at(10, 20), RGB(255, 0, 0));      // above HiLimit
  EXPECT_EQ(at(10, 50), RGB(0, 255, 0));      // the band
  EXPECT_EQ(at(10, 90), RGB(255, 255, 0));    // below LoLimit
  // Kept for a person to look at.
  if (const char* dir = std::getenv("TEST_OUTPUT_DIR"))
    std::filesystem::copy_file(Out("level.png"), std::filesystem::path(dir) / "dylevel-paint.png",
                               std::filesystem::copy_options::overwrite_existing);
  auto meta = gdi::ReadPng(Out("level-meta.png"));
  ASSERT_TRUE(meta) << meta.error();
  // The metafile was played at 40 x 208, twice the painted size in each direction, so (20, 100)
  // corresponds to (10, 50) of the paint and falls in the green band.
  EXPECT_EQ(gdi::ColorFromPixel(meta.value().bitmap.at(20, 100)), RGB(0, 255, 0));
}

TEST_F(DyLevelContainerTest, ThePageEditsTheBarAndGivesHelp) {
  // The first apply commits both fields. The second apply, with -1 in field 203, is expected to be
  // refused with error 1302, and help -1 is expected to give context 1300.
  auto r = RunScript("create NIVARO.DyLevelCtrl.1\n"
                     "page 0\n"
                     "field 243 1\n"
                     "field 204 0.5\n"
                     "apply\n"
                     "get LevelType\n"
                     "get Value\n"
                     "field 203 -1\n"
                     "apply\n"
                     "help 216\n"
                     "help 243\n"
                     "help -1\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // HasSubstr is used rather than the whole output, so the page's other lines are not pinned.
  EXPECT_THAT(r.output, HasSubstr("page 0 全般\n"));
  EXPECT_THAT(r.output, HasSubstr("applied\nLevelType = 1\nValue = 0.5\n"));
  EXPECT_THAT(r.output, HasSubstr("error 0x800A017C 1302 プロパティの値が正しくありません\n"
                                  "help Nivaro.hlp 1303\n"
                                  "help Nivaro.hlp 1304\n"
                                  "help Nivaro.hlp 1300\n"));
}

}  // namespace
