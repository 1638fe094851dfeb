// A glyph's mask is FreeType's monochrome bitmap of it, pixel for pixel: every
// character the screens' labels can hold, at every size they use, against the
// bitmap FreeType renders into its own glyph slot.
#include <gtest/gtest.h>

#include <string>

#include "base/codepage.h"
#include "text/face_registry.h"
#include "text/font_locator.h"
#include "text/glyph_raster.h"

#include FT_SIZES_H

namespace {

// Every character of the code page's single-byte range, its symbol,
// alphanumeric and kana rows and its first level of kanji.
std::u16string ScreenCharacters() {
  std::string cp932;
  for (int c = 0x20; c < 0x7f; ++c) cp932 += static_cast<char>(c);
  for (int c = 0xa1; c < 0xe0; ++c) cp932 += static_cast<char>(c);
  auto addRow = [&](int lead) {
    for (int trail = 0x40; trail <= 0xfc; ++trail) {
      if (trail == 0x7f) continue;
      cp932 += static_cast<char>(lead);
      cp932 += static_cast<char>(trail);
    }
  };
  for (int lead = 0x81; lead <= 0x84; ++lead) addRow(lead);
  for (int lead = 0x88; lead <= 0x98; ++lead) addRow(lead);
  return Cp932ToUtf16(cp932);
}

bool FreeTypeBit(const FT_Bitmap& bitmap, int32_t x, int32_t y) {
  const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
  return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

TEST(TextGlyphRaster, MasksAreFreeTypesMonochromeBitmapsPixelForPixel) {
  auto lock = gdi::text::LockEngine();
  const auto file = gdi::text::LocateFontFile("IPAPGothic", false, false);
  ASSERT_TRUE(file.has_value());
  FT_Face face = gdi::text::OpenFace(file->path, file->index);
  ASSERT_NE(face, nullptr);
  FT_Size size = nullptr;
  ASSERT_EQ(FT_New_Size(face, &size), 0);
  ASSERT_EQ(FT_Activate_Size(size), 0);

  const std::u16string characters = ScreenCharacters();
  // The pixel sizes of the screens' label fonts.
  for (FT_UInt pixels : {12u, 13u, 15u, 16u, 19u, 21u, 29u, 37u, 64u}) {
    SCOPED_TRACE("size " + std::to_string(pixels));
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, pixels), 0);
    int mismatches = 0;
    for (char16_t c : characters) {
      const FT_UInt index = FT_Get_Char_Index(face, c);
      if (index == 0) continue;
      const gdi::Glyph glyph = gdi::text::RasterizeGlyph(face, index, {}, 0);
      ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP), 0);
      ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO), 0);
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      ASSERT_EQ(bitmap.pixel_mode, FT_PIXEL_MODE_MONO);
      bool same = glyph.width == static_cast<int32_t>(bitmap.width) &&
                  glyph.height == static_cast<int32_t>(bitmap.rows) && glyph.left == face->glyph->bitmap_left &&
                  glyph.top == face->glyph->bitmap_top;
      for (int32_t y = 0; same && y < glyph.height; ++y)
        for (int32_t x = 0; same && x < glyph.width; ++x)
          same = glyph.mask[static_cast<size_t>(y) * glyph.width + x] == (FreeTypeBit(bitmap, x, y) ? 1 : 0);
      EXPECT_TRUE(same) << "U+" << std::hex << static_cast<int>(c);
      if (!same && ++mismatches == 5) break;
    }
  }
  FT_Done_Size(size);
}

}  // namespace
