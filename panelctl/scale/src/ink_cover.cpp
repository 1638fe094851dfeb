#include "ink_cover.h"

#include <algorithm>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"

namespace nivaro {

namespace {

// Larger areas are not covered (a word per 64 pixels of it is held).
constexpr int64_t kMostCoveredPixels = int64_t{1} << 26;
// Taller ink is not measured.
constexpr int64_t kMostInkRows = 256;

int64_t FloorDiv(int64_t v, int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

}  // namespace

InkCover::InkCover(gdi::DeviceContext& dc, const RECT& area, std::string_view characters, int64_t inkLeft,
                   int64_t inkRight, int64_t inkTop, int64_t inkBottom) {
  const int64_t width = int64_t{area.right} - area.left, height = int64_t{area.bottom} - area.top;
  if (width <= 0 || height <= 0 || width * height > kMostCoveredPixels) return;
  // A character's ink, with one column and row to spare on each side.
  firstColumn_ = inkLeft - 1, firstRow_ = inkTop - 1;
  const int64_t inkColumns = inkRight - inkLeft + 2, inkRows = inkBottom - inkTop + 2;
  if (inkColumns <= 2 || inkColumns > 64 || inkRows <= 2 || inkRows > kMostInkRows) return;

  auto pixels = std::make_shared<gdi::Bitmap>(static_cast<int32_t>(inkColumns), static_cast<int32_t>(inkRows));
  gdi::DeviceContext probe;
  OwnedObject<HBITMAP> bitmap(CreateBitmapOver(pixels));
  const HBITMAP previous = probe.SelectObject(HBITMAP(bitmap));
  const HFONT font = probe.SelectObject(dc.GetCurrentFont());
  probe.SetBkMode(TRANSPARENT);
  probe.SetTextColor(RGB(255, 255, 255));
  probe.SetTextAlign(TA_LEFT | TA_TOP);
  const uint64_t edges = 1u | (uint64_t{1} << (inkColumns - 1));
  bool measured = true;
  for (char c : characters) {
    CharacterInk& ink = ink_[static_cast<unsigned char>(c) % kCharacters];
    std::fill(pixels->pixels().begin(), pixels->pixels().end(), gdi::Pixel{0});
    probe.ExtTextOut(static_cast<int32_t>(-firstColumn_), static_cast<int32_t>(-firstRow_), 0, nullptr,
                     std::string_view(&c, 1));
    ink.rows.assign(static_cast<size_t>(inkRows), 0);
    for (int32_t row = 0; row < inkRows; ++row)
      for (int32_t column = 0; column < inkColumns; ++column)
        if (gdi::ColorFromPixel(pixels->at(column, row)) != RGB(0, 0, 0)) ink.rows[row] |= uint64_t{1} << column;
    // Ink on the spare edges may reach further than measured: such a font is not covered.
    bool onEdge = ink.rows.front() || ink.rows.back();
    for (uint64_t columns : ink.rows) onEdge = onEdge || (columns & edges);
    if (onEdge) measured = false;
    ink.measured = true;
    while (!ink.rows.empty() && ink.rows.back() == 0) ink.rows.pop_back();
    while (ink.firstRow < ink.rows.size() && ink.rows[ink.firstRow] == 0) ++ink.firstRow;
  }
  probe.SelectObject(font);
  probe.SelectObject(previous);
  if (!measured) return;
  area_ = area;
  words_ = static_cast<size_t>((width + 63) / 64);
  rows_.assign(words_ * static_cast<size_t>(height), 0);
}

bool InkCover::Ink(char c, int64_t pen, int64_t top) {
  const CharacterInk& ink = ink_[static_cast<unsigned char>(c) % kCharacters];
  if (!Usable() || !ink.measured) return true;
  // The ink rows inside the area; the rest are never drawn.
  const int64_t row0 = top + firstRow_ - area_.top;  // the area row of ink row 0
  const int64_t from = std::max<int64_t>(static_cast<int64_t>(ink.firstRow), -row0);
  const int64_t to = std::min<int64_t>(static_cast<int64_t>(ink.rows.size()), area_.bottom - area_.top - row0);
  // Each ink row's columns fall into two neighbouring words of the row; columns outside the area are never drawn.
  const int64_t column = pen + firstColumn_ - area_.left;  // the area column of bit 0
  const int64_t word = FloorDiv(column, 64), shift = column - word * 64;
  const int64_t words = static_cast<int64_t>(words_);
  const bool lowInside = word >= 0 && word < words;
  const bool highInside = shift > 0 && word + 1 >= 0 && word + 1 < words;
  bool inked = false;
  for (int64_t r = from; r < to; ++r) {
    uint64_t* row = rows_.data() + static_cast<size_t>(row0 + r) * words_;
    const uint64_t columns = ink.rows[static_cast<size_t>(r)];
    if (lowInside) {
      const uint64_t low = columns << shift;
      inked = inked || (row[word] & low) != low;
      row[word] |= low;
    }
    if (highInside) {
      const uint64_t high = columns >> (64 - shift);
      inked = inked || (row[word + 1] & high) != high;
      row[word + 1] |= high;
    }
  }
  return inked;
}

}  // namespace nivaro
