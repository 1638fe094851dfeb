#pragma once
// The pixels a scale's clear labels ink in one paint. They all draw in one
// colour, transparently, clipped to one rectangle, on pixels no tick reaches:
// a pixel ends in the text colour once any of them inks it, in whatever order
// they come. So a character whose every ink pixel one of them has inked
// already changes nothing and is left out. The ink of each label character
// (its glyph with its part of an underline or strike-out line) is measured
// once, by drawing it alone.
#include <cstdint>
#include <string_view>
#include <vector>

#include "gdi/device_context.h"

namespace nivaro {

class InkCover {
 public:
  // For the font selected in `dc`, text drawn with its top left corner at the
  // pen: `area` is where labels can show (exclusive right and bottom);
  // [inkLeft, inkRight) the columns, [inkTop, inkBottom) the rows a
  // character can ink, from its pen and top.
  // Unusable (covering nothing) when the ink is too wide to hold in a word
  // or the area too large.
  InkCover(gdi::DeviceContext& dc, const RECT& area, std::string_view characters, int64_t inkLeft, int64_t inkRight,
           int64_t inkTop, int64_t inkBottom);
  bool Usable() const { return !rows_.empty(); }
  // Marks the ink of `c` drawn with its pen at `pen` and its top at `top`:
  // false when every pixel of it was inked already (or it has no ink).
  bool Ink(char c, int64_t pen, int64_t top);

 private:
  struct CharacterInk {
    bool measured = false;
    std::vector<uint64_t> rows;  // per row from firstRow_: the columns inked, bit 0 at the pen + firstColumn_
    size_t firstRow = 0;         // the first inked one (none inked after the last)
  };
  static constexpr size_t kCharacters = 128;
  CharacterInk ink_[kCharacters];
  int64_t firstColumn_ = 0, firstRow_ = 0;
  RECT area_{};
  size_t words_ = 0;            // per row of the area
  std::vector<uint64_t> rows_;  // the area's inked pixels, row by row
};

}  // namespace nivaro
