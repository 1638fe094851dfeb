/*
 * Turns one glyph of a sized FreeType face into a monochrome mask of 0s and 1s, or into just its
 * advance and ink box without rasterising. Every load goes through LoadHinted, which counts loads
 * for GlyphLoads and prefers outlines so that Slant can shear them for a made-up italic. Made-up
 * bold adds one pixel of advance and, through EmboldenByOnePixel, one more column of mask.
 * PlaceGlyph can keep the hinted, slanted outline, so that RasterizeKeptOutline later renders its
 * mask without a second load. CopyMask turns FreeType's mono or gray bitmap, stored in either row
 * order, into the Glyph's top-down mask.
 */
#include "glyph_raster.h"

#include FT_OUTLINE_H

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace gdi::text {
namespace {

// About 12 degrees of slant, in 16.16 fixed point.
constexpr FT_Fixed kObliqueShear = 0x0366A;

// Rounds 26.6 to the nearest pixel, halves up: 96 (1.5 px) gives 128 >> 6 = 2, and 95 gives 1.
int32_t PixelsOf26Dot6(FT_Pos value) { return static_cast<int32_t>((value + 32) >> 6); }

// Returns row `row` counted from the top, whichever way the buffer is stored: with 4 rows and a
// negative pitch, row 0 is memory row 3.
const uint8_t* RowOf(const FT_Bitmap& bitmap, unsigned row) {
  // A negative pitch stores the rows bottom up.
  const unsigned stride = static_cast<unsigned>(std::abs(bitmap.pitch));
  const unsigned memoryRow = bitmap.pitch >= 0 ? row : bitmap.rows - 1 - row;
  return bitmap.buffer + static_cast<size_t>(memoryRow) * stride;
}

// The eight mask bytes (0 or 1) of each byte of a monochrome row, first pixel
// (the byte's top bit) first.
constexpr std::array<std::array<uint8_t, 8>, 256> kMonoBytes = [] {
  std::array<std::array<uint8_t, 8>, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte)
    for (unsigned bit = 0; bit < 8; ++bit) table[byte][bit] = (byte >> (7 - bit)) & 1;
  return table;
}();

void ExpandMonoRow(const uint8_t* row, unsigned width, uint8_t* out) {
  unsigned x = 0;
  // Whole bytes go first. A width of 10 copies all eight entries for byte 0, then only the first 2
  // entries for byte 1, so padding bits past the width never reach the mask.
  for (; x + 8 <= width; x += 8) std::memcpy(out + x, kMonoBytes[row[x >> 3]].data(), 8);
  if (x < width) std::memcpy(out + x, kMonoBytes[row[x >> 3]].data(), width - x);
}

// Any pixel mode but mono and gray gives false, and the caller then clears the glyph. A null
// buffer counts as success only for a zero-sized bitmap.
bool CopyMask(const FT_Bitmap& bitmap, Glyph& glyph) {
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  glyph.width = static_cast<int32_t>(bitmap.width);
  glyph.height = static_cast<int32_t>(bitmap.rows);
  glyph.mask.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  if (bitmap.buffer == nullptr) return glyph.mask.empty();
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const uint8_t* row = RowOf(bitmap, y);
    uint8_t* out = glyph.mask.data() + static_cast<size_t>(y) * glyph.width;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
      ExpandMonoRow(row, bitmap.width, out);
    } else {
      // Gray only comes from embedded bitmaps of unusual faces; cut it at half.
      for (unsigned x = 0; x < bitmap.width; ++x) out[x] = row[x] >= 128;
    }
  }
  return true;
}

std::atomic<uint64_t> g_loads{0};

FT_Error LoadHinted(FT_Face face, FT_UInt glyphIndex) {
  // Counted once per call, even when the second load below also runs.
  g_loads.fetch_add(1, std::memory_order_relaxed);
  // Outlines first: embedded bitmaps would ignore the oblique transform.
  FT_Error error = FT_Load_Glyph(face, glyphIndex, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP);
  // If the outline-only load fails, this tries again with embedded bitmaps allowed; such a glyph
  // then comes back unslanted, since Slant only shears outlines.
  if (error != 0) error = FT_Load_Glyph(face, glyphIndex, FT_LOAD_TARGET_MONO);
  return error;
}

}  // namespace

}  // namespace gdi::text

uint64_t gdi::GlyphLoads() { return text::g_loads.load(std::memory_order_relaxed); }

namespace gdi::text {

void EmboldenByOnePixel(Glyph& glyph) {
  // The extra advance applies even to an empty mask, which matches the bold advance in PlaceGlyph.
  glyph.advance += 1;
  if (glyph.width == 0 || glyph.height == 0) return;
  const int32_t wider = glyph.width + 1;
  std::vector<uint8_t> mask(static_cast<size_t>(wider) * glyph.height, 0);
  for (int32_t y = 0; y < glyph.height; ++y) {
    const uint8_t* in = glyph.mask.data() + static_cast<size_t>(y) * glyph.width;
    uint8_t* out = mask.data() + static_cast<size_t>(y) * wider;
    for (int32_t x = 0; x < glyph.width; ++x) {
      // Each ink pixel lights itself and its right neighbour: a row 1 0 0 becomes 1 1 0 0.
      out[x] |= in[x];
      out[x + 1] |= in[x];
    }
  }
  glyph.width = wider;
  glyph.mask = std::move(mask);
}

namespace {

// The outline as it will be rasterised: sheared for a made-up italic.
void Slant(FT_GlyphSlot slot, bool oblique) {
  if (oblique && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The matrix is {xx, xy, yx, yy}, so x gains shear times y: ink above the baseline leans right
    // and ink below it leans left.
    FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
}

FT_Pos FloorPixels(FT_Pos v) { return v >> 6; }  // arithmetic shift: rounds down
// Ceiling: 65 becomes 128 >> 6 = 2, while 64 stays 1.
FT_Pos CeilPixels(FT_Pos v) { return (v + 63) >> 6; }

// Fills in what FreeType can give; leaves the fallback advance and an empty
// mask for what it cannot.
void RenderInto(FT_Face face, FT_UInt glyphIndex, bool oblique, Glyph& glyph) {
  if (LoadHinted(face, glyphIndex) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  // The advance is taken before rendering, so a glyph that then fails to render still keeps its
  // real advance.
  glyph.advance = PixelsOf26Dot6(slot->advance.x);
  Slant(slot, oblique);
  // A slot that is already in bitmap format needs no rendering.
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
  if (!CopyMask(slot->bitmap, glyph)) {
    glyph.width = glyph.height = 0;
    glyph.mask.clear();
    return;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
}

}  // namespace

Glyph RasterizeGlyph(FT_Face face, FT_UInt glyphIndex, GlyphStyle style, int32_t fallbackAdvance) {
  Glyph glyph;
  glyph.advance = fallbackAdvance;
  RenderInto(face, glyphIndex, style.syntheticItalic, glyph);
  // Bold is added even when the load failed, so the fallback advance also grows by one, as in
  // PlaceGlyph.
  if (style.syntheticBold) EmboldenByOnePixel(glyph);
  return glyph;
}

Glyph RasterizeKeptOutline(KeptOutline outline, GlyphStyle style) {
  Glyph glyph;
  // FT_Get_Glyph keeps the slot's 26.6 advance in 16.16.
  glyph.advance = PixelsOf26Dot6(outline->advance.x >> 10);
  // Released because FT_Glyph_To_Bitmap with destroy set replaces the glyph in place; whichever
  // glyph `rendered` holds afterwards is freed below.
  FT_Glyph rendered = outline.release();
  if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_MONO, nullptr, true) == 0) {
    const auto* bitmap = reinterpret_cast<const FT_BitmapGlyphRec*>(rendered);
    if (CopyMask(bitmap->bitmap, glyph)) {
      glyph.left = bitmap->left;
      glyph.top = bitmap->top;
    } else {
      glyph.width = glyph.height = 0;
      glyph.mask.clear();
    }
  }
  FT_Done_Glyph(rendered);
  if (style.syntheticBold) EmboldenByOnePixel(glyph);
  return glyph;
}

std::optional<GlyphPlacement> PlaceGlyph(FT_Face face, FT_UInt glyphIndex, GlyphStyle style, int32_t fallbackAdvance,
                                         KeptOutline* keep) {
  GlyphPlacement placed;
  placed.advance = fallbackAdvance;
  if (LoadHinted(face, glyphIndex) == 0) {
    FT_GlyphSlot slot = face->glyph;
    placed.advance = PixelsOf26Dot6(slot->advance.x);
    // The outline is slanted before it is kept and before its box is taken, so both describe the
    // sheared shape that the mask will have.
    Slant(slot, style.syntheticItalic);
    if (keep && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Glyph outline = nullptr;
      if (FT_Get_Glyph(slot, &outline) == 0) keep->reset(outline);
    }
    // Bitmap bounds are exact, with no spare pixel.
    if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
      placed.boundLeft = slot->bitmap_left;
      placed.boundTop = slot->bitmap_top;
      placed.boundWidth = static_cast<int32_t>(slot->bitmap.width);
      placed.boundHeight = static_cast<int32_t>(slot->bitmap.rows);
    } else if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      // Sizes are at most a few thousand pixels, so these fit easily.
      placed.boundLeft = static_cast<int32_t>(FloorPixels(box.xMin) - 1);
      placed.boundTop = static_cast<int32_t>(CeilPixels(box.yMax) + 1);
      placed.boundWidth = static_cast<int32_t>(CeilPixels(box.xMax) + 1) - placed.boundLeft;
      placed.boundHeight = placed.boundTop - static_cast<int32_t>(FloorPixels(box.yMin) - 1);
    } else {
      return std::nullopt;
    }
  }
  // This is also reached when the load failed, with the fallback advance. A box only widens when
  // it has ink, just as EmboldenByOnePixel leaves empty masks alone.
  if (style.syntheticBold) {
    placed.advance += 1;
    if (placed.boundWidth > 0 && placed.boundHeight > 0) placed.boundWidth += 1;
  }
  return placed;
}

}  // namespace gdi::text
