#pragma once
// Fixed colour tables for 4- and 8-bit images, and nearest-colour mapping.
#include <cstdint>
#include <span>
#include <unordered_map>

#include "gdi/bitmap.h"

namespace gdi {

// The 16 colours of the classic VGA palette in their customary order: black,
// the eight dark colours (maroon, green, olive, navy, purple, teal, silver),
// grey, then the bright ones (red, lime, yellow, blue, fuchsia, aqua, white).
std::span<const Pixel> Vga16Palette();

// 256 colours for 8-bit pictures: the 16 VGA colours (0-15), a 6 x 6 x 6
// colour cube with levels 0, 51, 102, 153, 204, 255 (16-231, red slowest),
// and 24 greys from 8 to 238 in steps of 10 (232-255).
std::span<const Pixel> StandardPalette256();

// The entry of `table` nearest to `color`: the first exact match if there is
// one, otherwise the smallest squared distance in RGB, ties to the lower
// index. -1 for an empty table.
int NearestPaletteIndex(std::span<const Pixel> table, Pixel color);

// NearestPaletteIndex with a memo: pictures repeat few colours many times.
class PaletteMapper {
 public:
  explicit PaletteMapper(std::span<const Pixel> table) : table_(table) {}
  int IndexOf(Pixel color);

 private:
  std::span<const Pixel> table_;
  std::unordered_map<Pixel, int> memo_;
};

// A copy of `bitmap` with every pixel replaced by its nearest table colour;
// the copy carries the table and 1, 4 or 8 bits per pixel (by table size, at
// most 256 entries) so that it is written back as an indexed image.
Bitmap MapToPalette(const Bitmap& bitmap, std::span<const Pixel> table);

}  // namespace gdi
