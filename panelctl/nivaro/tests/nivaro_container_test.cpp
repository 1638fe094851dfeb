// Every Nivaro control end to end in the script container, one row a script:
// the module registered into a private registry, the control created by its
// ProgID, driven through automation, mouse, keys or its page, painted to PNG
// files and through a metafile, saved and loaded back (the files kept in
// TEST_OUTPUT_DIR when the run names one). A row checks lines of the output,
// or the whole output, and the pixels of the pictures the script wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

using ::testing::HasSubstr;

// Equal demands an exact count, while Greater is strict, so Greater with a bound of 0 means at
// least one pixel of the colour.
enum class Compare { Equal, Greater };

// How many pixels of a picture have a colour: compared with `n`, or with `n`
// times the count of the same colour in the picture `timesOf`.
struct PixelCount {
  // A file name relative to Out, so it carries the row's prefix.
  const char* file;
  COLORREF colour;
  Compare compare;
  // The bound itself, or its multiplier when timesOf is set.
  int n;
  // kNoBase compares with n alone. Otherwise the bound is n times the other picture's count; for
  // example, a metafile played at 400 x 240, four times the area of a 200 x 120 paint, must have
  // more than 3 times the paint's red.
  const char* timesOf;
};

// A single pixel that must have exactly this colour, with x as the column and y as the row from
// the top-left.
struct PixelAt {
  const char* file;
  int32_t x, y;
  COLORREF colour;
};

// The expected dimensions of a PNG that the script wrote.
struct PictureSize {
  const char* file;
  int32_t width, height;
};

struct ScriptRow {
  const char* name;  // the test's name; its files are kept under the prefix `keptPrefix`
  const char* keptPrefix;
  std::string script;              // "{out}" stands for the folder and prefix of the files it writes
  std::vector<std::string> lines;  // each found in the output as written, stock input events included
  std::string ownOutput;           // unless empty: the whole output, stock mouse and key events left out
  // Checked after the output, in the order sizes, pixels, counts.
  std::vector<PixelCount> counts;
  std::vector<PixelAt> pixels;
  std::vector<PictureSize> sizes;
};

// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const ScriptRow& row, std::ostream* out) { *out << row.name; }

// RGB puts red in the low byte, so 0x000000FF in a script is red, as the LedColor, OnColor and
// ScaleColor rows expect, and 0x0000FF00 is green.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255),
                   kGrey = RGB(128, 128, 128), kFace = RGB(192, 192, 192);
// Marks a PixelCount whose bound is n alone.
constexpr const char* kNoBase = nullptr;

const std::vector<ScriptRow>& Scripts() {
  // A function-local static, so the rows exist on the first call from ValuesIn whatever the order
  // of static initialisation. Each row fills ScriptRow in field order: name, prefix, script,
  // lines, ownOutput, counts, pixels, sizes. Worked bounds: DyScale's vertical paint expects
  // exactly 3*3*29 + 2*3*14 = 345 red pixels, and the lamp metafile at 80 x 80 has four times the
  // 40 x 40 area, hence 4 * 300.
  static const std::vector<ScriptRow> rows = {
      {"DyDigit_PaintsDefaultsAndValues",
       "dydigit_",
       "create NIVARO.DyDigitCtrl.1\n"
       "size 100 40\n"
       "paint {out}defaults.png\n"
       "put Figure 6\n"
       "put Value 1234.5\n"
       "paint {out}1234_5.png\n"
       "put FloatFigure 0\n"
       "put Value -123\n"
       "paint {out}minus_123.png\n"
       "put Figure 2\n"
       "put FloatFigure 1\n"
       "put Value -0.5\n"
       "size 40 30\n"
       "paint {out}minus_0_5.png\n"
       "put Slant 0\n"
       "put LedColor 0x000000FF\n"
       "put Value 10.5\n"
       "paint {out}10_5_upright.png\n"
       "metafile 80 60 {out}10_5_metafile.png\n"
       "put Figure 0\n"
       "get Figure\n",
       {"created NIVARO.DyDigitCtrl.1 {405A74BC-4A76-11CF-996F-444553540000}", "event Change PrevValue=0\n",
        "error 0x800A017C 1104 プロパティの値が正しくありません\nFigure = 2\n"},
       "",
       // Two zeros and a point; more for the longer values; none in green once the LEDs are red.
       {{"defaults.png", kGreen, Compare::Greater, 50, kNoBase},
        {"1234_5.png", kGreen, Compare::Greater, 1, "defaults.png"},
        {"minus_123.png", kGreen, Compare::Greater, 100, kNoBase},
        {"minus_0_5.png", kGreen, Compare::Greater, 0, kNoBase},
        {"10_5_upright.png", kGreen, Compare::Equal, 0, kNoBase}},
       {},
       {}},
      {"DyDigit_ThePageEditsThroughTheRegisteredModule",
       "dydigit_",
       "create NIVARO.DyDigitCtrl.1\n"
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
       "help 100\n",
       // Figure goes before FloatFigure, so both rise; LedWidth 0 is refused.
       {"page 0 全般\n", "error 0x800A017C 1105 プロパティの値が正しくありません\n",
        "Figure = 8\nFloatFigure = 6\nLedWidth = 2\n",
        "help Nivaro.hlp 1105\nhelp Nivaro.hlp 1104\nhelp Nivaro.hlp 1100\n"},
       "",
       {},
       {},
       {}},
      {"DyMeter_PaintsBothDialsAndAMetafile",
       "dymeter_",
       "create NIVARO.DyMeterCtrl.1\n"
       "size 200 120\n"
       "paint {out}inst_defaults.png\n"
       "put Value 0.9\n"
       "paint {out}inst_0_9.png\n"
       "metafile 400 240 {out}inst_metafile.png\n"
       "put MeterType 1\n"
       "size 200 200\n"
       "put TitleLabel 油温\n"
       "paint {out}round_0_9.png\n"
       "metafile 100 100 {out}round_metafile.png\n"
       "put MeterType 2\n"
       "put ScaleSize 51\n"
       "get MeterType\n",
       {"created NIVARO.DyMeterCtrl.1 {405A74C0-4A76-11CF-996F-444553540000}",
        "event Change PrevValue=0\nevent InsideLimit PrevValue=0\nevent PassLimit PrevValue=0 "
        "PassFlag=2\nevent OverLimit PrevValue=0\nevent PassLimit PrevValue=0 PassFlag=4\n",
        "error 0x800A017C 1406 プロパティの値が正しくありません\n",
        "error 0x800A017C 1407 プロパティの値が正しくありません\nMeterType = 1\n"},
       "",
       {{"inst_defaults.png", kWhite, Compare::Greater, 100, kNoBase},  // ticks and labels
        {"inst_defaults.png", kRed, Compare::Greater, 100, kNoBase},    // the band and the needle
        {"inst_0_9.png", kBlack, Compare::Greater, 5000, kNoBase},      // the face
        {"inst_metafile.png", kRed, Compare::Greater, 3, "inst_0_9.png"},
        {"round_0_9.png", kRed, Compare::Greater, 300, kNoBase},  // the ring, the red ticks, the needle
        {"round_metafile.png", kBlack, Compare::Greater, 1000, kNoBase}},
       {},
       {}},
      {"DyMeter_ThePageEditsThroughTheRegisteredModule",
       "dymeter_",
       "create NIVARO.DyMeterCtrl.1\n"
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
       "page 2\n",
       {"page 0 全般\n", "error 0x800A017C 1404 プロパティの値が正しくありません\n",
        "ScaleDivision = 4\nTitleLabel = 回転数\nNeedleWidth = 1\n",
        "help Nivaro.hlp 1406\nhelp Nivaro.hlp 1405\nhelp Nivaro.hlp 1400\n",
        // Then the standard colour and font pages, made in-process as the property frame makes them.
        "help Nivaro.hlp 1400\npage 1 色\npage 2 フォント\n"},
       "",
       {},
       {},
       {}},
      {"DyLamp_CreateToggleEventsPaintSaveLoad",
       "dylamp_",
       "create NIVARO.DyLampCtrl.1\n"
       "size 40 40\n"
       "paint {out}off.png\n"
       "put Value True\n"
       "put Value True\n"
       "paint {out}on.png\n"
       "put LampType 0\n"
       "put RoundRate 40\n"
       "put LampLabel ON\n"
       "paint {out}square_on.png\n"
       "metafile 80 80 {out}square_on_metafile.png\n"
       "put RoundRate 101\n"
       "put Value False\n"
       "save {out}lamp.bin\n"
       "load NIVARO.DyLampCtrl.1 {out}lamp.bin\n"
       "get LampLabel\n"
       "get RoundRate\n"
       "put Value True\n",
       {"created NIVARO.DyLampCtrl.1 {405A74C4-4A76-11CF-996F-444553540000}",
        "event Change\nevent On\nValue := True\nValue := True\n",
        "error 0x800A017C 1204 プロパティの値が正しくありません\nevent Change\nevent Off\nValue := False\n",
        "LampLabel = ON\nRoundRate = 40\nevent Change\nevent On\n"},
       "",
       {{"off.png", kGreen, Compare::Equal, 0, kNoBase},
        {"off.png", RGB(64, 64, 64), Compare::Greater, 300, kNoBase},
        {"on.png", kGreen, Compare::Greater, 300, kNoBase},
        {"square_on.png", kGreen, Compare::Greater, 300, kNoBase},
        {"square_on_metafile.png", kGreen, Compare::Greater, 4 * 300, kNoBase}},
       {},
       {}},
      {"DyLamp_ThePageSwitchesTheLampThroughTheRegisteredModule",
       "dylamp_",
       "create NIVARO.DyLampCtrl.1\n"
       "page 0\n"
       "field 204 1\n"
       "field 237 点灯\n"
       "field 236 30\n"
       "apply\n"
       "get Value\n"
       "get LampLabel\n"
       "get RoundRate\n"
       "help 236\n"
       "help 204\n"
       "help 201\n"
       "help 100\n",
       {"page 0 全般\n", "event Change\nevent On\n", "Value = True\nLampLabel = 点灯\nRoundRate = 30\n",
        "help Nivaro.hlp 1204\nhelp Nivaro.hlp 1203\nhelp Nivaro.hlp 1202\nhelp Nivaro.hlp 1200\n"},
       "",
       {},
       {},
       {}},
      {"DyLevel_CreatePutEventsPaintSaveLoad",
       "dylevel_",
       "create NIVARO.DyLevelCtrl.1\n"
       "size 20 104\n"
       "put BackColor 0x00000000\n"
       "put Value 0.5\n"
       "put Value 0.9\n"
       "put Value 0.9\n"
       "put LevelType 2\n"
       "put FrameColor 0x00808080\n"
       "modified\n"
       "paint {out}paint.png\n"
       "metafile 40 208 {out}meta.png\n"
       "save {out}level.bin\n"
       "load NIVARO.DyLevelCtrl.1 {out}level.bin\n"
       "get Value\n"
       "get FrameColor\n"
       "put Value 0.1\n",
       {},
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
       "painted 20 x 104 {out}paint.png\n"
       "metafile 40 x 208 {out}meta.png\n"
       "saved 69 bytes\n"
       "loaded NIVARO.DyLevelCtrl.1 {405A74C8-4A76-11CF-996F-444553540000} 20 x 104\n"
       "Value = 0.9\n"
       "FrameColor = 0x00808080\n"
       "event Change PrevValue=0.9\n"
       "event InsideLimit PrevValue=0.9\n"
       "event PassLimit PrevValue=0.9 PassFlag=3\n"
       "event UnderLimit PrevValue=0.9\n"
       "event PassLimit PrevValue=0.9 PassFlag=1\n"
       "Value := 0.1\n",
       {},
       // The bar inside a sunk frame of width 1: the inner rectangle is rows 1..102.
       // Value 0.9 of 0..1: red from HiLimit up to the value, green in the band,
       // yellow below LoLimit, black above the value.
       {{"paint.png", 0, 50, kGrey},              // shadow bevel
        {"paint.png", 19, 50, kWhite},            // white bevel
        {"paint.png", 10, 5, kBlack},             // above the value
        {"paint.png", 10, 20, kRed},              // above HiLimit
        {"paint.png", 10, 50, kGreen},            // the band
        {"paint.png", 10, 90, RGB(255, 255, 0)},  // below LoLimit
        {"meta.png", 20, 100, kGreen}},
       {{"paint.png", 20, 104}}},
      {"DyLevel_ThePageEditsTheBarAndGivesHelp",
       "dylevel_",
       "create NIVARO.DyLevelCtrl.1\n"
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
       "help -1\n",
       {"page 0 全般\n", "applied\nLevelType = 1\nValue = 0.5\n",
        "error 0x800A017C 1302 プロパティの値が正しくありません\n"
        "help Nivaro.hlp 1303\n"
        "help Nivaro.hlp 1304\n"
        "help Nivaro.hlp 1300\n"},
       "",
       {},
       {},
       {}},
      {"DySwitch_DrivenByMouseAndKeysAndPainted",
       "dyswitch_",
       "create NIVARO.DySwitchCtrl.1\n"
       "size 40 80\n"
       "put OnColor 0x000000FF\n"
       "put OffColor 0x0000FF00\n"
       "paint {out}off.png\n"
       "save {out}off.bin\n"
       "click 20 10\n"
       "get Value\n"
       "paint {out}on.png\n"
       "drag 20 10 20 60\n"
       "get Value\n"
       "key 38\n"
       "get Value\n"
       "modified\n"
       "metafile 80 160 {out}on_metafile.png\n"
       "put SwitchType 0\n"
       "key 32\n"
       "get Value\n"
       "put SwitchType 4\n",
       // The switch's own events come before the stock MouseUp and Click, KeyDown.
       {"created NIVARO.DySwitchCtrl.1 {405A74CC-4A76-11CF-996F-444553540000}", "event Change\nevent On\nevent MouseUp",
        "event Click\nclicked 20 10\nValue = True\n", "event Change\nevent Off\nevent MouseUp",
        "dragged 20 10 20 60\nValue = False\n", "event Change\nevent On\nevent KeyDown",
        "key 38\nValue = True\nmodified = False\n", "key 32\nValue = False\n",
        "error 0x800A017C 1604 プロパティの値が正しくありません"},
       "",
       {},
       {{"off.png", 20, 60, kGreen},
        {"off.png", 20, 20, kFace},
        {"on.png", 20, 20, kRed},
        {"on_metafile.png", 40, 40, kRed},
        {"on_metafile.png", 40, 120, kFace}},
       {}},
      {"DySwitch_ThePageEditsThroughTheRegisteredModule",
       "dyswitch_",
       "create NIVARO.DySwitchCtrl.1\n"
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
       "help 100\n",
       {"page 0 全般\n", "event Change\nevent On\napplied\n", "SwitchType = 1\nValue = True\nSwitchLabel = ON\n",
        "help Nivaro.hlp 1604\nhelp Nivaro.hlp 1603\nhelp Nivaro.hlp 1600\n"},
       "",
       {},
       {},
       {}},
      {"DyRotary_TurnedByMouseAndKeysPaintedSavedAndLoaded",
       "dyrotary_",
       "create NIVARO.DyRotaryCtrl.1\n"
       "size 100 100\n"
       "paint {out}defaults.png\n"
       "drag 50 20 80 50\n"
       "get Value\n"
       "key 34\n"
       "get Value\n"
       "put VolumeType 1\n"
       "click 50 20\n"
       "get RotationValue\n"
       "key 33\n"
       "key 33\n"
       "put KnobType 1\n"
       "modified\n"
       "paint {out}stepped_triangle.png\n"
       "metafile 200 200 {out}stepped_triangle_metafile.png\n"
       "save {out}stepped.bin\n"
       "load NIVARO.DyRotaryCtrl.1 {out}stepped.bin\n"
       "get RotationValue\n"
       "put RotationValue 11\n"
       "put Value 0.25\n",
       // Our own Change comes before the stock MouseUp and Click of the release.
       {"event Change PrevValue=0 PrevRotationValue=0\nevent MouseUp"},
       "created NIVARO.DyRotaryCtrl.1 {405A74D0-4A76-11CF-996F-444553540000} 100 x 50\n"
       "size 100 x 100\n"
       "painted 100 x 100 {out}defaults.png\n"
       "event Change PrevValue=0 PrevRotationValue=0\n"
       "dragged 50 20 80 50\n"
       "Value = 0.8333333\n"
       "event Change PrevValue=0.8333333 PrevRotationValue=0\n"
       "key 34\n"
       "Value = 0.8\n"
       "VolumeType := 1\n"
       "event Change PrevValue=0.8 PrevRotationValue=0\n"
       "clicked 50 20\n"
       "RotationValue = 5\n"
       "event Change PrevValue=0.8 PrevRotationValue=5\n"
       "key 33\n"
       "event Change PrevValue=0.8 PrevRotationValue=6\n"
       "key 33\n"
       "KnobType := 1\n"
       "modified = True\n"
       "painted 100 x 100 {out}stepped_triangle.png\n"
       "metafile 200 x 200 {out}stepped_triangle_metafile.png\n"
       "saved 73 bytes\n"
       "loaded NIVARO.DyRotaryCtrl.1 {405A74D0-4A76-11CF-996F-444553540000} 100 x 100\n"
       "RotationValue = 7\n"
       "error 0x800A017C 1504 プロパティの値が正しくありません\n"
       "Value := 0.25\n",
       // The triangle at step 7 of 10 shows KnobColor, on screen and in the metafile.
       {{"stepped_triangle.png", kGrey, Compare::Greater, 20, kNoBase},
        {"stepped_triangle_metafile.png", kGrey, Compare::Greater, 20, kNoBase}},
       // The default knob: white ticks on the background, the raised ring, the
       // grey face, the sunk knob at the Min end.
       {{"defaults.png", 50, 50, kFace},
        {"defaults.png", 50, 3, kWhite},    // the tick straight up
        {"defaults.png", 10, 50, kWhite}},  // the lit half of the ring
       {}},
      {"DyRotary_ThePageEditsThroughTheRegisteredModule",
       "dyrotary_",
       "create NIVARO.DyRotaryCtrl.1\n"
       "page 0\n"
       "field 256 4\n"
       "field 259 3\n"
       "field 276 1\n"
       "apply\n"
       "get RotationDivision\n"
       "get RotationValue\n"
       "get VolumeType\n"
       "help 259\n"
       "help 277\n"
       "help 100\n",
       {"page 0 全般\n", "RotationDivision = 4\nRotationValue = 3\nVolumeType = 1\n",
        "help Nivaro.hlp 1504\nhelp Nivaro.hlp 1506\nhelp Nivaro.hlp 1500\n"},
       "",
       {},
       {},
       {}},
      {"DyScale_CreatePaintSaveLoad",
       "dyscale_",
       "create NIVARO.DyScaleCtrl.1\n"
       "size 100 200\n"
       "put ScaleColor 0x000000FF\n"
       "paint {out}vertical.png\n"
       "metafile 50 100 {out}vertical_metafile.png\n"
       "size 200 60\n"
       "put ScaleDirection 1\n"
       "put ScaleType 2\n"
       "paint {out}horizontal_dots.png\n"
       "put ShowStep 0\n"
       "put ScaleNum 5\n"
       "get ScaleNum\n"
       "save {out}scale.bin\n"
       "load NIVARO.DyScaleCtrl.1 {out}scale.bin\n"
       "get ScaleType\n"
       "get ScaleNum\n",
       {"created NIVARO.DyScaleCtrl.1 {79DACA83-75A1-11CF-996F-444553540000}",
        "error 0x800A017C 1705 プロパティの値が正しくありません\n", "ScaleType = 2\nScaleNum = 5\n"},
       "",
       // Three main ticks of 3 x 29 pixels and two auxiliary ones of 3 x 14, in red.
       {{"vertical.png", kRed, Compare::Equal, 3 * 3 * 29 + 2 * 3 * 14, kNoBase},
        {"vertical_metafile.png", kRed, Compare::Greater, 0, kNoBase},
        {"horizontal_dots.png", kRed, Compare::Greater, 3 * 150, kNoBase}},
       {},
       {}},
      {"DyScale_ThePageEditsThroughTheRegisteredModule",
       "dyscale_",
       "create NIVARO.DyScaleCtrl.1\n"
       "page 0\n"
       "field 278 1\n"
       "field 284 6\n"
       "field 282 12.5\n"
       "apply\n"
       "get ScaleDirection\n"
       "get ScaleNum\n"
       "get ValueInc\n"
       "field 288 101\n"
       "apply\n"
       "help 288\n"
       "help 211\n"
       "help 100\n",
       {"page 0 全般\n", "ScaleDirection = 1\nScaleNum = 6\nValueInc = 12.5\n",
        "error 0x800A017C 1704 プロパティの値が正しくありません\n",
        "help Nivaro.hlp 1704\nhelp Nivaro.hlp 1705\nhelp Nivaro.hlp 1700\n"},
       "",
       {},
       {},
       {}},
  };
  // Returned by const reference to the one static vector.
  return rows;
}

// The lines of an output that are not stock mouse and key events.
std::string OwnLines(const std::string& output) {
  // Works line by line, and a final line without a newline still gets one; for example, "a\nevent
  // MouseUp\nb" gives "a\nb\n".
  std::string kept;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    // The last line may lack a newline, so the rest of the output is taken.
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    // rfind at position 0 can only match at the start, so this is a prefix test. Any line
    // beginning "event Mouse", "event Click" or "event Key" is dropped, even a control's own event
    // named that way, while a line such as "clicked 20 10" is kept.
    if (line.rfind("event Mouse", 0) != 0 && line.rfind("event Click", 0) != 0 && line.rfind("event Key", 0) != 0)
      kept += line + "\n";
    // Steps past the newline; when end was output.size(), start moves beyond the end and the loop
    // stops.
    start = end + 1;
  }
  return kept;
}

// Parameterised over ScriptRow, with the files of each row kept under its keptPrefix.
class NivaroContainerTest : public ContainerScriptTest, public ::testing::WithParamInterface<ScriptRow> {
 protected:
  // GetParam() can be called in a TEST_P fixture's constructor, which lets each row choose its own
  // prefix.
  NivaroContainerTest() : ContainerScriptTest(NIVARO_PATH, GetParam().keptPrefix) {}

  // The text with every "{out}" standing for the folder and prefix of the files.
  std::string Expand(std::string text) {
    // Out("") yields the folder plus the prefix, the text that replaces each marker.
    const std::string out = Out("");
    // The next search starts after the inserted text, so a folder path containing "{out}" is not
    // expanded again and the loop cannot run forever.
    for (size_t at = text.find("{out}"); at != std::string::npos; at = text.find("{out}", at + out.size()))
      text.replace(at, 5, out);
    return text;
  }
};

TEST_P(NivaroContainerTest, RunsItsScript) {
  const ScriptRow& row = GetParam();
  // Both the script and, below, ownOutput are expanded, so the paths in the expected trace match
  // the ones the script wrote.
  auto r = RunScript(Expand(row.script));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Each expected line only has to appear somewhere in the output, with the stock event lines
  // still present, as the DySwitch row's "event MouseUp" fragments need.
  for (const std::string& line : row.lines) EXPECT_THAT(r.output, HasSubstr(line));
  // An empty ownOutput skips the whole-output check; otherwise the stock mouse, click and key
  // events are dropped first, so the expected trace does not list them.
  if (!row.ownOutput.empty()) {
    EXPECT_EQ(OwnLines(r.output), Expand(row.ownOutput));
  }

  // Sizes come first, and the ASSERT ends the test when a PNG is missing or unreadable, before any
  // pixel check reads it.
  for (const PictureSize& s : row.sizes) {
    auto png = gdi::ReadPng(Out(s.file));
    ASSERT_TRUE(png) << s.file << ": " << png.error();
    EXPECT_EQ(png.value().bitmap.width(), s.width) << s.file;
    EXPECT_EQ(png.value().bitmap.height(), s.height) << s.file;
  }
  for (const PixelAt& p : row.pixels)
    EXPECT_EQ(PixelOf(Out(p.file), p.x, p.y), p.colour) << p.file << " at " << p.x << ", " << p.y;
  for (const PixelCount& c : row.counts) {
    const int count = PixelsOf(Out(c.file), c.colour);
    // For example, DyDigit's 1234_5.png, with n of 1, must have more green than defaults.png.
    const int bound = c.timesOf ? c.n * PixelsOf(Out(c.timesOf), c.colour) : c.n;
    if (c.compare == Compare::Equal) {
      EXPECT_EQ(count, bound) << c.file;
    } else {
      EXPECT_GT(count, bound) << c.file;
    }
  }
}

// Names each instance after its row's name, so the names must be unique and consist only of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(EveryNivaroControl, NivaroContainerTest, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<ScriptRow>& info) { return info.param.name; });

class DyScaleContainerTest : public ContainerScriptTest {
 protected:
  // Uses the same "dyscale_" prefix as the parameterised DyScale rows.
  DyScaleContainerTest() : ContainerScriptTest(NIVARO_PATH, "dyscale_") {}
};

TEST_F(DyScaleContainerTest, AMetafileTooLargeToRecordIsAnErrorAndWritesNoPicture) {
  // ScaleNum and FloatFigure are both set to 32767 on a 1000 x 1000 control before the metafile
  // command.
  auto r = RunScript(
      "create NIVARO.DyScaleCtrl.1\n"
      "size 1000 1000\n"
      "put ScaleNum 32767\n"
      "put FloatFigure 32767\n"
      "metafile 1000 1000 " +
      Out("too_large_metafile.png") + "\n");
  // Only this line is pinned: an error 0x8007000E with code 0. The exit code is not checked.
  EXPECT_THAT(r.output, HasSubstr("error 0x8007000E 0 the drawing is too large to record\n"));
  // A recording that fails must leave no picture file behind.
  EXPECT_FALSE(std::filesystem::exists(Out("too_large_metafile.png")));
}

}  // namespace
