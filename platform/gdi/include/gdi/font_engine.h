#pragma once
// Turns a logical font into glyph masks and metrics. The device context asks
// it for a realised font and composes the masks itself (colour, clipping,
// background, underline), so this part knows nothing of device contexts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/types.h"

namespace gdi {

// One rendered glyph: a 1-byte-per-pixel mask (0 or 1; monochrome, no
// anti-aliasing) placed relative to the pen position on the baseline.
struct Glyph {
  int32_t left = 0;  // from the pen position to the mask's first column
  int32_t top = 0;   // from the baseline up to the mask's first row (y up)
  int32_t width = 0;
  int32_t height = 0;
  int32_t advance = 0;        // pen advance in pixels, synthetic bold included
  std::vector<uint8_t> mask;  // width * height, row-major, top row first
};

// A glyph as layout sees it, before anything is rasterised: its advance and a
// box, placed like a Glyph's mask, that holds every pixel the mask will have
// (it may be larger, never smaller).
struct GlyphPlacement {
  int32_t advance = 0;
  int32_t boundLeft = 0;
  int32_t boundTop = 0;
  int32_t boundWidth = 0;
  int32_t boundHeight = 0;
};

class RealizedFont {
 public:
  virtual ~RealizedFont() = default;

  // Realises `font` at the logical resolution (96 dpi). Fonts are cached: the
  // same LOGFONT returns the same object, and glyphs are rasterised once.
  // lfWidth asks for an average character width (tmAveCharWidth) in pixels,
  // its sign ignored: the face is drawn horizontally scaled by lfWidth over its
  // own average width, its height, ascent and baseline unchanged; advances,
  // measures and width metrics follow the scaled face. 0 (or the face's own
  // average width) draws the face as it is.
  static std::shared_ptr<const RealizedFont> Realize(const LOGFONT& font);
  // The same with the average width given finer than a pixel (as a mapping
  // mode of finer logical units asks for it), in 64ths of a pixel; lfWidth is
  // not read.
  static std::shared_ptr<const RealizedFont> Realize(const LOGFONT& font, int64_t averageWidth64);

  virtual const TEXTMETRIC& metrics() const = 0;
  // The face that was actually used (after the face-name table), in UTF-8.
  virtual const std::string& actualFace() const = 0;

  // Glyphs of a code page 932 string, one per character (a double-byte
  // character is one glyph). Half-width katakana and their sound marks are
  // separate characters. A character the face lacks comes from the Japanese
  // fallback face (IPAPGothic), so a Latin face still draws Japanese text; one
  // that neither face has, and every undecodable byte, draws the face's
  // missing-glyph box. The pointers stay valid as long as the font lives.
  virtual std::vector<const Glyph*> Shape(std::string_view cp932) const = 0;
  // The same characters as Shape, placed but not rasterised; `placements` is
  // refilled (its storage reused). The pointers stay valid as long as the font
  // lives.
  virtual void Place(std::string_view cp932, std::vector<const GlyphPlacement*>& placements) const = 0;
  // The rendered glyph of a placement that this font gave, rasterised on first
  // use and kept; its advance is the placement's.
  virtual const Glyph& Render(const GlyphPlacement& placement) const = 0;
  // cx = the sum of the advances; cy = tmHeight.
  virtual SIZE Measure(std::string_view cp932) const = 0;

  // Underline and strike-out lines, in pixels, y down from the baseline row
  // (the first row below the glyphs' body; a glyph's row `top` above it is its
  // first mask row). The underline covers rows baseline + underlinePosition()
  // up to lineThickness() rows further down, always inside the descent; the
  // strike-out covers rows baseline - strikeoutPosition() and lineThickness()
  // rows further down.
  virtual int32_t underlinePosition() const = 0;
  virtual int32_t strikeoutPosition() const = 0;
  virtual int32_t lineThickness() const = 0;
};

// The face-name table: the system's face names and the installed faces that
// stand in for them ("ＭＳ Ｐゴシック" -> IPAPGothic, "Arial" -> Liberation Sans, ...).
// Takes and returns UTF-8.
std::string MapFaceName(std::string_view faceUtf8);
// The system's face names that a font choice offers (UTF-8), the Japanese UI
// faces first; each maps to an installed face through MapFaceName.
std::vector<std::string> SystemFaceNames();

// How many times so far a glyph has been loaded from its face (hinted), for
// the tests that check each glyph is loaded once however it is measured and drawn.
uint64_t GlyphLoads();

}  // namespace gdi
