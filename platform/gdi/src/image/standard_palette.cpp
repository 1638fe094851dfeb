/*
 * Provides the fixed 16-colour VGA and 256-colour standard palettes, built at compile time, and
 * maps colours onto a palette by nearest RGB distance. PaletteMapper caches each colour's index,
 * so MapToPalette searches the table once per distinct colour.
 */
#include "gdi/standard_palette.h"

#include <array>
#include <stdexcept>

namespace gdi {
namespace {

constexpr std::array<Pixel, 16> kVga16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// First the 16 VGA colours, then a 6×6×6 cube with levels 0, 51 … 255, then 24 greys: 16 + 216 +
// 24 fills all 256 slots.
constexpr std::array<Pixel, 256> MakeStandard256() {
  std::array<Pixel, 256> table{};
  size_t i = 0;
  for (Pixel p : kVga16) table[i++] = p;
  for (Pixel r = 0; r < 6; ++r)
    for (Pixel g = 0; g < 6; ++g)
      for (Pixel b = 0; b < 6; ++b) table[i++] = (r * 51) << 16 | (g * 51) << 8 | (b * 51);
  for (Pixel k = 0; k < 24; ++k) {
    // The greys run 8, 18 … 238.
    Pixel v = 8 + 10 * k;
    table[i++] = v << 16 | v << 8 | v;
  }
  return table;
}

constexpr std::array<Pixel, 256> kStandard256 = MakeStandard256();

int Channel(Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

}  // namespace

std::span<const Pixel> Vga16Palette() { return kVga16; }
std::span<const Pixel> StandardPalette256() { return kStandard256; }

// Uses squared RGB distance. Ties keep the lower index, and an empty table yields -1.
int NearestPaletteIndex(std::span<const Pixel> table, Pixel color) {
  int best = -1;
  int bestDistance = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const int dr = Channel(table[i], 16) - Channel(color, 16);
    const int dg = Channel(table[i], 8) - Channel(color, 8);
    const int db = Channel(table[i], 0) - Channel(color, 0);
    const int distance = dr * dr + dg * dg + db * db;
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
      if (distance == 0) break;  // the first exact match wins
    }
  }
  return best;
}

int PaletteMapper::IndexOf(Pixel color) {
  auto [it, inserted] = memo_.try_emplace(color, 0);
  if (inserted) it->second = NearestPaletteIndex(table_, color);
  return it->second;
}

Bitmap MapToPalette(const Bitmap& bitmap, std::span<const Pixel> table) {
  if (table.empty() || table.size() > 256) throw std::invalid_argument("palette must have 1 to 256 entries");
  Bitmap out(bitmap.width(), bitmap.height());
  // The bit depth follows the table size: 2 entries give 1, 16 give 4, 17 give 8. Each pixel gets
  // the chosen colour, not its index.
  out.bitsPerPixel = table.size() <= 2 ? 1 : table.size() <= 16 ? 4 : 8;
  out.colorTable.assign(table.begin(), table.end());
  // Keeps only the RGB bytes of each entry.
  for (Pixel& p : out.colorTable) p &= 0x00FFFFFF;
  PaletteMapper mapper(out.colorTable);
  for (size_t i = 0; i < bitmap.pixels().size(); ++i) {
    out.pixels()[i] = out.colorTable[mapper.IndexOf(bitmap.pixels()[i])];
  }
  return out;
}

}  // namespace gdi
