#pragma once
// Renders one glyph of a sized face into a monochrome mask, with the bold and
// italic that the face lacks made up on the way.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <memory>
#include <optional>

#include "gdi/font_engine.h"

namespace gdi::text {

struct GlyphStyle {
  // Drawn twice, one pixel apart horizontally, with one pixel more advance.
  bool syntheticBold = false;
  // The outline sheared to the right.
  bool syntheticItalic = false;
};

// Engine lock held, and the size of the font active on `face`. Monochrome
// hinting and rendering, so that the pixels are the same on every run. A glyph
// FreeType cannot load comes back empty with `fallbackAdvance`.
Glyph RasterizeGlyph(FT_Face face, FT_UInt glyphIndex, GlyphStyle style, int32_t fallbackAdvance);

// What RasterizeGlyph would give, without rasterising: the same advance and a
// box that holds the mask (the outline's control box, rounded out with a
// pixel to spare on every side for the rasteriser's rounding and drop-out
// control). Same conditions as RasterizeGlyph. Nothing for a glyph that is
// neither an outline nor a bitmap: only rasterising tells where its ink lies.
// With `keep`, an outline glyph's outline as loaded (hinted, slanted) is kept
// there too, so that its mask can be rendered later without loading it again.
struct DoneGlyph {
  void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using KeptOutline = std::unique_ptr<FT_GlyphRec, DoneGlyph>;
std::optional<GlyphPlacement> PlaceGlyph(FT_Face face, FT_UInt glyphIndex, GlyphStyle style, int32_t fallbackAdvance,
                                         KeptOutline* keep = nullptr);

// The mask RasterizeGlyph would give for the glyph whose outline PlaceGlyph
// kept, rendered from that outline. Engine lock held.
Glyph RasterizeKeptOutline(KeptOutline outline, GlyphStyle style);

// Widens a mask by one column, OR-ing it with itself shifted right by one.
void EmboldenByOnePixel(Glyph& glyph);

}  // namespace gdi::text
