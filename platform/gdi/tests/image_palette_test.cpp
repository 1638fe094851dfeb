#include <gtest/gtest.h>

#include <set>

#include "gdi/bitmap.h"
#include "gdi/standard_palette.h"

namespace {

TEST(StandardPalette, VgaColoursInTheirCustomaryOrder) {
  auto vga = gdi::Vga16Palette();
  ASSERT_EQ(vga.size(), 16u);
  const gdi::Pixel expected[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                   0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(vga[i], expected[i]) << i;
}

TEST(StandardPalette, TwoHundredFiftySixLayout) {
  auto table = gdi::StandardPalette256();
  ASSERT_EQ(table.size(), 256u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(table[i], gdi::Vga16Palette()[i]);
  EXPECT_EQ(table[16], 0x000000u);       // cube starts at black
  EXPECT_EQ(table[17], 0x000033u);       // blue varies fastest
  EXPECT_EQ(table[16 + 36], 0x330000u);  // red slowest
  EXPECT_EQ(table[231], 0xFFFFFFu);      // cube ends at white
  EXPECT_EQ(table[232], 0x080808u);      // first grey
  EXPECT_EQ(table[255], 0xEEEEEEu);      // last grey
  // Cube and greys never repeat each other: every entry from 16 on is distinct.
  std::set<gdi::Pixel> distinct(table.begin() + 16, table.end());
  EXPECT_EQ(distinct.size(), 240u);
}

TEST(NearestPaletteIndex, ExactFirstThenNearestTiesToLowerIndex) {
  const std::vector<gdi::Pixel> table{0x000000, 0x808080, 0xFF0000, 0x808080, 0x000000};
  struct Case {
    gdi::Pixel color;
    int expected;
  };
  for (Case c : {Case{0x808080, 1},     // exact, first of two
                 Case{0x000000, 0},     // exact
                 Case{0x7F7F7F, 1},     // nearest
                 Case{0xC00000, 2},     // nearer red than grey
                 Case{0x404040, 0}}) {  // exactly between black and grey: lower index
    EXPECT_EQ(gdi::NearestPaletteIndex(table, c.color), c.expected) << std::hex << c.color;
  }
  EXPECT_EQ(gdi::NearestPaletteIndex({}, 0x123456), -1);

  // Every standard colour maps to itself; the cube's copies of VGA colours
  // (black, red, white, ...) map to the VGA entry, which comes first.
  auto standard = gdi::StandardPalette256();
  for (size_t i = 0; i < standard.size(); ++i) {
    const int found = gdi::NearestPaletteIndex(standard, standard[i]);
    EXPECT_EQ(standard[found], standard[i]);
    EXPECT_LE(found, static_cast<int>(i));
  }
  EXPECT_EQ(gdi::NearestPaletteIndex(standard, 0xFF0000), 9);
  EXPECT_EQ(gdi::NearestPaletteIndex(standard, 0x333333), 16 + 36 + 6 + 1);
}

TEST(MapToPalette, ResultIsIndexedWithTheTable) {
  gdi::Bitmap b(3, 1);
  b.set(0, 0, 0xFE0101);
  b.set(1, 0, 0x0000FF);
  b.set(2, 0, 0x777777);
  gdi::Bitmap mapped = gdi::MapToPalette(b, gdi::Vga16Palette());
  EXPECT_EQ(mapped.bitsPerPixel, 4);
  EXPECT_EQ(mapped.colorTable.size(), 16u);
  EXPECT_EQ(mapped.at(0, 0), 0xFF0000u);
  EXPECT_EQ(mapped.at(1, 0), 0x0000FFu);
  EXPECT_EQ(mapped.at(2, 0), 0x808080u);
  EXPECT_EQ(gdi::MapToPalette(b, gdi::StandardPalette256()).bitsPerPixel, 8);
  EXPECT_THROW(gdi::MapToPalette(b, {}), std::invalid_argument);
}

}  // namespace
