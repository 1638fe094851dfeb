// Rear-wheel-steering system: the block diagram with read-outs and label
// controls, two meters, the level bars and their scale labels.
#include <algorithm>

#include "instruments.h"
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// Used only by the Label9 branch of Placeholder.
constexpr COLORREF kWindowText = forms::SystemColor(8);
constexpr forms::ScreenFont kDefaultFont = Gothic(9, kRegular);

// Every scale label is 255 high, white on transparent. Only the three calls that pass
// Alignment::Left override the centred default.
forms::Label Scale(int16_t index, std::string_view text, int32_t left, int32_t top, int32_t width,
                   Alignment alignment = Alignment::Centre) {
  return MakeLabel("Label5", index, text, left, top, width, 255, Gothic(9), kWhite, kTransparent, alignment);
}

// The label shows its own name as text. Label9 gets kWindowText on black, and any other name gets
// SystemColor(18) on SystemColor(15).
forms::Label Placeholder(std::string_view name, int16_t index, int32_t left, int32_t top, int32_t width,
                         int32_t height) {
  if (name == "Label9")
    return MakeLabel(name, index, name, left, top, width, height, kDefaultFont, kWindowText, kBlack, Alignment::Left);
  return MakeLabel(name, index, name, left, top, width, height, kDefaultFont, forms::SystemColor(18),
                   forms::SystemColor(15), Alignment::Left);
}

// Both colours come from the caller; back is passed through to MakeLabel as an optional.
forms::Label Signal(int16_t index, std::string_view text, int32_t left, int32_t top, int32_t width, int32_t height,
                    COLORREF fore, std::optional<COLORREF> back) {
  return MakeLabel("Label1", index, text, left, top, width, height, Gothic(9.75), fore, back, Alignment::Centre);
}

// Read-out 0 shows the 81 of the Km/h meter it lies in, and read-outs 12 and 13 show the 14.1 and
// 13.9 of the level bars with the same indexes. Change such pairs together.
constexpr ReadoutRow kReadouts[] = {
    {5, 4680, 1440, 855, 3, 2, 0.82f},  {2, 4800, 3480, 855, 3, 0, 175},  // on the diagram
    {10, 3960, 4440, 855, 3, 2, 4.8f},  {8, 4680, 5640, 855, 3, 2, 4.81f},   {0, 7080, 2880, 855, 3, 0, 81},
    {4, 9600, 2880, 1095, 5, 0, 7650},                                       // in the meters
    {6, 10200, 3840, 855, 3, 2, 1.67f}, {7, 10200, 4560, 855, 3, 2, 1.66f},  // beside the level bars
    {9, 10200, 5280, 855, 3, 2, 0.9f},  {12, 10200, 6000, 855, 3, 1, 14.1f}, {13, 10200, 6720, 855, 3, 1, 13.9f},
};

// Looks the row up by index in this file's kReadouts, not Form1's.
forms::HostedControl ReadoutAt(int16_t index) { return ScreenReadout("DyDigit1", RowOf(kReadouts, index)); }

// Only left varies per row; MeterAt fixes the top at 960 and the size at 2535 square for both.
constexpr ScaleRow kMeters[] = {
    {1, 6240, {"Km/h", 81, 0, 320, 100, 120}, 8, 4},
    {0, 8880, {"RPM", 7.6, 0, 10, 8, 9}, 10, 5},
};

// Colours and scale come from ScaleRowValues, given the 11.25-point font and yellow.
forms::HostedControl MeterAt(int16_t index) {
  const ScaleRow& row = RowOf(kMeters, index);
  return Meter("Teskar1", index, Placement{row.left, 960, 2535, 2535}, ScaleRowValues(row, Gothic(11.25), kYellow));
}

// Two styles of bar: green with black zones, black with green zones.
struct LevelRow {
  int16_t index;
  int32_t left, top, width;
  bool greenBack;
  float min, max, value;
};
// Bars at left 7680 (green back) and 8895 (black back) pair on the rows at 3840, 4560 and 5280.
// Bar 0 alone runs 2.5 to 5, with value 0. Bars 12 and 13 span both halves: 7680 + 2415 = 10095 =
// 8895 + 1200.
constexpr LevelRow kLevels[] = {
    {1, 7680, 3840, 1200, true, 0, 2.5f, 2.5f},  {3, 8895, 3840, 1200, false, 0, 2.5f, 1.6f},
    {2, 7680, 4560, 1200, true, 0, 2.5f, 2.5f},  {4, 8895, 4560, 1200, false, 0, 2.5f, 1.6f},
    {9, 7680, 5280, 1200, true, 0, 2.5f, 0.4f},  {0, 8895, 5280, 1200, false, 2.5f, 5, 0},
    {12, 7680, 6000, 2415, false, 0, 16, 14.1f}, {13, 7680, 6720, 2415, false, 0, 16, 13.9f},
};

// Both limits are 0, and the lo, middle and hi colours are all set to the opposite of the back
// colour. Every bar is 375 high.
forms::HostedControl LevelAt(int16_t index) {
  const LevelRow& row = RowOf(kLevels, index);
  LevelValues v;
  v.stock.backColor = row.greenBack ? kGreen : kBlack;
  v.frameType = 0;
  v.levelType = 1;
  v.loLimit = 0;
  v.hiLimit = 0;
  const COLORREF zones = row.greenBack ? kBlack : kGreen;
  v.loColor = v.middleColor = v.hiColor = zones;
  v.min = row.min;
  v.max = row.max;
  v.value = row.value;
  return LevelBar("DyLevel1", index, Placement{row.left, row.top, row.width, 375}, v);
}

// The two LevelAt loops together add each of the eight kLevels rows once, and the read-out loop
// adds all eleven kReadouts rows once.
forms::FormDefinition Definition() {
  forms::FormDefinition form{"Form10", kCaption, kTilesIcon, "bg_form10", {}};
  auto& items = form.items;
  items.push_back(MorletLabel(
      "Morlet3", -1,
      "（テスト内容） . . .　車両を疑似走行状態に制御して、電動 ＳＵＰＥＲ ＨＩＣＡＳシステムをテストできます ", 1080,
      7470, 9855, 255, SIZE{17383, 450}, kGreen, Gothic(9)));
  for (int16_t index : {7, 4, 0, 2, 5, 6, 8, 9, 10, 12, 13}) items.push_back(ReadoutAt(index));
  for (int16_t index : {9, 12, 13}) items.push_back(LevelAt(index));
  for (int16_t index : {1, 0}) items.push_back(MeterAt(index));
  for (int16_t index : {0, 1, 2, 3, 4}) items.push_back(LevelAt(index));
  // Each "V" or "A" letter shares a read-out's top and starts 15 before its right edge. For
  // example, read-out 8 ends at 4680 + 855 = 5535, and its letter is at 5520.
  items.push_back(MorletLabel("Morlet1", 1, "ﾖｰﾚｲﾄ電源", 3840, 4200, 1335, 255, SIZE{2355, 450}, kRed, Gothic(9)));
  items.push_back(MorletLabel("Morlet1", 2, "V", 4800, 4440, 375, 375, SIZE{661, 661}, kGreen, Gothic(11.25)));
  items.push_back(MorletLabel("Morlet1", 3, "ﾀﾞｶｸR電源", 4560, 5400, 1335, 255, SIZE{2355, 450}, kRed, Gothic(9)));
  items.push_back(MorletLabel("Morlet1", 4, "V", 5520, 5640, 375, 375, SIZE{661, 661}, kGreen, Gothic(11.25)));
  items.push_back(MorletLabel("Morlet1", 5, "A", 5520, 1440, 375, 375, SIZE{661, 661}, kGreen, Gothic(11.25)));
  items.push_back(TopLineF1ToF4Idle());
  // Each Label9 placeholder shares its top-left corner with another label; Label9 1 and Morlet1 1
  // are both at (3840, 4200).
  items.push_back(Placeholder("Label9", 3, 4560, 5400, 135, 615));
  items.push_back(Placeholder("Label9", 2, 4560, 1200, 135, 615));
  items.push_back(Placeholder("Label9", 1, 3840, 4200, 135, 615));
  items.push_back(Placeholder("Label8", 2, 8520, 5280, 1215, 375));
  items.push_back(Placeholder("Label8", 1, 8280, 4560, 1215, 375));
  items.push_back(MakeLabel("Label7", 3, "    HICAS    ﾜｰﾆﾝｸﾞ", 3720, 6720, 1935, 495, Gothic(11.25), kWhite, kRed,
                            Alignment::Centre));
  // The "(V)" labels sit at 11040, just inside the 10200 + 855 = 11055 right edge of the read-outs
  // beside the bars, 120 below each read-out's top.
  items.push_back(Scale(17, "(V)", 11040, 6840, 375));
  items.push_back(Scale(16, "(V)", 11040, 6120, 375));
  // The "0" and "16" labels sit 30 below bars 12 and 13 (6000 + 375 = 6375, label at 6405) and
  // bracket their 0 to 16 range.
  items.push_back(Scale(15, "16", 9840, 7125, 375));
  items.push_back(Scale(14, "0", 7560, 7125, 375));
  items.push_back(Scale(13, "16", 9840, 6405, 375));
  items.push_back(Scale(12, "0", 7560, 6405, 375));
  items.push_back(Scale(11, "(V)", 11040, 5400, 375));
  items.push_back(Scale(10, "(V)", 11040, 4680, 375));
  items.push_back(Scale(9, "(V)", 11040, 3960, 375));
  // These sit 405 below the bar rows 3840, 4560 and 5280, with one column at each of 7680, 8640
  // and 9840.
  items.push_back(Scale(8, "左", 7680, 5685, 375, Alignment::Left));
  items.push_back(Scale(7, "左", 7680, 4965, 375, Alignment::Left));
  items.push_back(Scale(6, "左", 7680, 4245, 375, Alignment::Left));
  items.push_back(Scale(5, "右", 9840, 5685, 375));
  items.push_back(Scale(4, "右", 9840, 4965, 375));
  items.push_back(Scale(3, "右", 9840, 4245, 375));
  items.push_back(Scale(2, "中立", 8640, 5685, 495));
  items.push_back(Scale(1, "中立", 8640, 4965, 495));
  items.push_back(Scale(0, "中立", 8640, 4245, 495));
  items.push_back(Signal(4, "舵角ｾﾝｻｰ(R)ｻﾌﾞ", 6240, 4560, 1455, 375, kWhite, kBlack));
  items.push_back(Signal(0, "舵角ｾﾝｻｰ(R)ﾒｲﾝ", 6240, 3840, 1455, 375, kWhite, kBlack));
  items.push_back(MakeLabel("Label2", 0, "゜", 5640, 3480, 255, 375, Gothic(15.75), kGreen, kBlack, Alignment::Centre));
  items.push_back(MakeLabel("Label4", 2, "    ｽﾄｯﾌﾟﾗﾝﾌﾟ      SW", 960, 6720, 1935, 495, Gothic(11.25), kWhite, kRed,
                            Alignment::Centre));
  items.push_back(Signal(2, "ﾊﾝﾄﾞﾙ ｶｸﾄﾞ", 4680, 3240, 1215, 255, kRed, kBlack));
  items.push_back(Signal(5, "ﾊﾟﾜｽﾃ S/V", 4560, 1200, 1335, 255, kRed, kBlack));
  items.push_back(Signal(9, "ﾖｰﾚｲﾄ ｾﾝｻｰ", 6240, 5400, 1455, 255, kWhite, kBlack));
  items.push_back(Signal(12, "C/U ﾃﾞﾝｹﾞﾝ", 6240, 6120, 1455, 255, kWhite, kTransparent));
  items.push_back(Signal(13, "ﾓｰﾀ ﾃﾞﾝｹﾞﾝ", 6240, 6840, 1455, 255, kWhite, kTransparent));
  items.push_back(Placeholder("Label8", 0, 8280, 3840, 1215, 375));
  items.push_back(MakeLabel("Label4", 0, "左", 4680, 2640, 255, 255, Gothic(11.25), kWhite, kRed, Alignment::Centre));
  // Image3 carries the function pictures and Image4 the bare key pictures f1 to f5. Each third
  // argument is the picture's key in kLegendPictures.
  for (forms::Image legend :
       {Legend("Image3", 4, 5, "f5_exit"), Legend("Image3", 0, 1, "f1_start"), Legend("Image3", 1, 2, "f2_stop"),
        Legend("Image3", 2, 3, "f3"), Legend("Image3", 3, 4, "f4_trouble_code"), Legend("Image4", 0, 1, "f1"),
        Legend("Image4", 1, 2, "f2"), Legend("Image4", 2, 3, "f3"), Legend("Image4", 3, 4, "f4"),
        Legend("Image4", 4, 5, "f5")})
    items.push_back(legend);
  items.push_back(Placeholder("Label9", 0, 4680, 3240, 135, 615));
  return form;
}

}  // namespace

Form10::Form10() : SubScreen(Definition()) {}

}  // namespace scandemo
