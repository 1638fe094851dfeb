// Trouble codes: twenty-six diagnosis items in two columns, three of them red.
#include <array>

#include "instruments.h"
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

struct DiagnosisItem {
  int16_t index;
  std::string_view text;
  int32_t width;
  COLORREF fore;
  float count = 0;  // engine starts since the fault was found, on the item's counter
};
// The indexes run 0 to 17 and 19 to 26, with 18 left out for the verdict label. Only the three red
// items carry a count (27, 14 and 5); every other count defaults to 0.
constexpr std::array<DiagnosisItem, 26> kItems = {{
    {0, "１１  クランク角（ＰＨＡＳＥ）センサー信号系統", 3735, kWhite},
    {1, "１２  エアフローメーター信号系統", 2895, kWhite},
    {2, "１３  水温センサー信号系統", 2415, kRed, 27},
    {3, "１４  車速センサー信号系統", 2415, kWhite},
    {4, "１５  Ｏ２センサー信号系統", 2295, kWhite},
    {5, "１６  モータースロットル　スイッチ信号系統", 3615, kWhite},
    {6, "１７  TCS / ABS / C/U 信号系統", 2895, kWhite},
    {7, "２１  点火信号系統", 1695, kWhite},
    {8, "２６  過給圧センサー信号系統", 2655, kWhite},
    {9, "２８  オーバーヒート", 1695, kWhite},
    {10, "３２  ＥＧＲ信号系統", 1815, kWhite},
    {11, "３４  ノックセンサー信号系統", 2535, kRed, 14},
    {12, "４１  吸気温センサー信号系統", 2655, kWhite},
    {13, "４２  燃温センサー信号系統", 2535, kWhite},
    {14, "４３  スロットルセンサー信号系統", 2895, kWhite},
    {15, "４６  モータースロットルセンサー信号系統", 3495, kWhite},
    {16, "４７  ＰＯＳセンサー信号系統", 2535, kWhite},
    {17, "５４  Ａ／Ｔ信号系統", 1815, kWhite},
    {19, "１４１　ロックモード制御中", 3975, kWhite},
    {20, "１４２　始動許可コード", 3975, kWhite},
    {21, "１４３　ＥＣＣＳ Ｃ／Ｕ ～ イモビライザー Ｃ／Ｕ間通信不良", 5175, kRed, 5},
    {22, "１４４　ＥＣＣＳ Ｃ／Ｕ ～ イモビライザー Ｃ／Ｕ間通信不良", 5175, kWhite},
    {23, "１４５　イモビライザー Ｃ／Ｕ ～ キー間通信不可", 4095, kWhite},
    {24, "１４６　キー新品、又はキー相違", 4095, kWhite},
    {25, "１４７　ＥＣＣＳ Ｃ／Ｕ内蔵ＥＥＰ－ＲＯＭ故障", 4095, kWhite},
    {26, "１４８　イモビライザー Ｃ／Ｕ内蔵ＥＥＰ－ＲＯＭ故障", 4455, kWhite},
}};

// Index 17 is moved to the top of the right column. Without that case it would land at 1305 + 360
// × 17 = 7425. Indexes from 19 step down from y 1665, so 21 gives 1665 + 720 = 2385. Indexes 0 to
// 16 step down the left column, so 16 gives 1305 + 5760 = 7065.
POINT ItemPosition(int16_t index) {
  if (index == 17) return POINT{5880, 1305};
  if (index >= 19) return POINT{5760, 1665 + 360 * (index - 19)};
  return POINT{840, 1305 + 360 * index};  // left column
}

// Each item is a 255-twip-high label on black, at its column position and its table width.
forms::Label Item(const DiagnosisItem& item) {
  POINT at = ItemPosition(item.index);
  return MakeLabel("Label1", item.index, item.text, at.x, at.y, item.width, 255, Gothic(9.75, kRegular), item.fore,
                   kBlack, Alignment::Left);
}

// The item's counter on its row: index 18 holds the verdict, so the right
// column's counters are numbered one below their items.
forms::HostedControl Counter(const DiagnosisItem& item) {
  // For example, item 21 gets counter 20 and item 26 gets counter 25, while item 17 keeps 17. Item
  // 17 is still placed in the right column, at x 10320, because it sits there.
  const int16_t counter = item.index >= 19 ? item.index - 1 : item.index;
  const bool rightColumn = item.index >= 17;
  DigitValues v = ScreenReadoutValues();
  v.bevelWidth = 1;  // the counters keep the default bevel and segment margin
  v.segmentMargin = 1;
  v.figure = 3;
  v.floatFigure = 0;
  v.value = item.count;
  // The counter takes its item's y, so it lines up with the label. It is 855 by 375 twips.
  return Readout("DyDigit1", counter, Placement{rightColumn ? 10320 : 4560, ItemPosition(item.index).y, 855, 375}, v);
}

forms::FormDefinition Definition() {
  forms::FormDefinition form{"Form9", kCaption, kTilesIcon, "bg_form9", {}};
  auto& items = form.items;
  // The counters (DyDigit1 25 to 0) lie above everything else.
  for (auto item = kItems.rbegin(); item != kItems.rend(); ++item) items.push_back(Counter(*item));
  items.push_back(MakeLabel("Label2", -1, "＊ 緑色の数字は故障判断後の始動回数です", 6000, 7080, 5055, 375, Gothic(12),
                            kGreen, kTransparent, Alignment::Left));
  items.push_back(TopLineF1ToF4Idle());
  for (const DiagnosisItem& item : kItems) {
    items.push_back(Item(item));
    // The verdict label, Label1 index 18, is inserted right after item 17 at 6840, 5505, in
    // 27.75-point type.
    if (item.index == 17)
      items.push_back(MakeLabel("Label1", 18, "故障診断ＯＫ", 6840, 5505, 3255, 615, Gothic(27.75), kWhite, kBlack,
                                Alignment::Left));
  }
  // Both F2 legends take left 2640 instead of the row's 2625.
  for (forms::Image legend :
       {Legend("Image1", 0, 1, "f1_start"), Legend("Image1", 1, 2, "f2_stop", 2640),
        Legend("Image1", 2, 3, "f3_code_clear"), Legend("Image1", 3, 4, "f4"), Legend("Image1", 4, 5, "f5_exit"),
        Legend("Image2", 0, 1, "f1"), Legend("Image2", 1, 2, "f2", 2640), Legend("Image2", 2, 3, "f3"),
        Legend("Image2", 3, 4, "f4"), Legend("Image2", 4, 5, "f5")})
    items.push_back(legend);
  return form;
}

}  // namespace

// Form9 is a SubScreen, and no key handler for it appears here.
Form9::Form9() : SubScreen(Definition()) {}

}  // namespace scandemo
