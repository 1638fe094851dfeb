/*
 * Builds the plain parts of every screen definition: labels, key-legend pictures on the fixed
 * bottom row, the red top line, and the outside module's label control with its stored stream.
 * Legend positions come from one table indexed by key, so each screen's F1 to F5 pictures line up
 * unless a caller passes its own left.
 */
#include "screen_frame.h"

#include <array>

namespace scandemo {

namespace {
constexpr int32_t kLegendTop = 8070;
// Key 1 maps to entry 0, and the lefts are 2310 twips apart.
constexpr std::array<int32_t, 5> kLegendLeft = {315, 2625, 4935, 7245, 9555};
constexpr uint8_t kMorletTail[20] = {0, 0, 0, 0, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
}  // namespace

forms::Label MakeLabel(std::string_view name, int16_t index, std::string_view text, int32_t left, int32_t top,
                       int32_t width, int32_t height, forms::ScreenFont font, COLORREF fore,
                       std::optional<COLORREF> back, Alignment alignment) {
  return forms::Label{name, index, text, left, top, width, height, font, fore, back, alignment};
}

// With no left given, key must be 1 to 5: key 3 gives 4935. A left of 0 or more replaces the
// table's value, as Form9 does with 2640. The picture name is the id with "legend_" in front, so
// "f5_exit" becomes "legend_f5_exit".
forms::Image Legend(std::string_view name, int16_t index, int key, std::string_view legendId, int32_t left) {
  forms::Image image;
  image.name = name;
  image.index = index;
  image.left = left >= 0 ? left : kLegendLeft[key - 1];
  image.top = kLegendTop;
  image.picture = "legend_" + std::string(legendId);
  return image;
}

forms::Label TopLine(std::string_view name, int16_t index, std::string_view text, int32_t left, int32_t width) {
  // Every top line sits at 150 and is 255 twips high, red, in Gothic 12, centred on a transparent
  // back.
  return MakeLabel(name, index, text, left, 150, width, 255, Gothic(12), kRed, kTransparent, Alignment::Centre);
}

forms::Label TopLineF1ToF4Idle(int16_t index) {
  // The left (2640) and width (8415) are fixed. A screen whose idle keys differ builds its own
  // line with TopLine.
  return TopLine("Label16", index, "ファンクションキー　［　Ｆ－１　から　Ｆ－４　］　はキー操作無効です", 2640, 8415);
}

forms::HostedControl MorletLabel(std::string_view name, int16_t index, std::string_view caption, int32_t left,
                                 int32_t top, int32_t width, int32_t height, SIZE extentHimetric, COLORREF fore,
                                 forms::ScreenFont font) {
  forms::StockValues stock;
  stock.mask = forms::kStockForeColor | forms::kStockBackColor | forms::kStockFont | forms::kStockBorderStyle |
               forms::kStockEnabled | forms::kStockAppearance;
  stock.foreColor = fore;
  stock.backColor = kBlack;
  stock.font = font;
  forms::PropertyStreamWriter stream(1, 0, extentHimetric, stock);
  // Three shorts (0, 1, 1) come before the caption, and kMorletTail is appended byte for byte
  // after it.
  stream.Short(0).Short(1).Short(1).String(caption).Raw(kMorletTail);
  return forms::HostedControl{name, index, kMorletClsid, left, top, width, height, stream.bytes()};
}

}  // namespace scandemo
