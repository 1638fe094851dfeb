#pragma once
// A realised font drawn by FreeType: a face found through the face-name table
// and fontconfig, sized once, with a cache of the glyphs it has rendered. An
// average width other than the face's own draws it horizontally scaled.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "gdi/font_engine.h"
#include "glyph_raster.h"

namespace gdi::text {

class FreeTypeFont final : public RealizedFont {
 public:
  // `averageWidth64`: the average character width asked for, in 64ths of a
  // pixel; 0 for the face's own.
  FreeTypeFont(const LOGFONT& font, int64_t averageWidth64);
  ~FreeTypeFont() override;
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  const TEXTMETRIC& metrics() const override { return metrics_; }
  const std::string& actualFace() const override { return actualFace_; }
  std::vector<const Glyph*> Shape(std::string_view cp932) const override;
  void Place(std::string_view cp932, std::vector<const GlyphPlacement*>& placements) const override;
  const Glyph& Render(const GlyphPlacement& placement) const override;
  SIZE Measure(std::string_view cp932) const override;
  int32_t underlinePosition() const override { return underlinePosition_; }
  int32_t strikeoutPosition() const override { return strikeoutPosition_; }
  int32_t lineThickness() const override { return lineThickness_; }

 private:
  // A shared face with this font's own size on it.
  struct SizedFace {
    FT_Face face = nullptr;
    FT_Size size = nullptr;
    GlyphStyle style;
    explicit operator bool() const { return size != nullptr; }
  };

  SizedFace SizeFace(FT_Face face, GlyphStyle style) const;
  bool SetEm(const SizedFace& sized) const;
  static void ReleaseSize(SizedFace& sized);
  // Redraws the face `averageWidth64` wide on average: resizes it horizontally
  // and lets go of the glyphs placed at its own width.
  void ScaleWidth(int64_t averageWidth64);
  void SetVerticalMetrics();
  void SetLineMetrics();
  void SetWidthMetrics();
  // A character's glyph: placed when first met, its mask rendered when first
  // drawn.
  struct CachedGlyph : GlyphPlacement {
    const SizedFace* source = nullptr;  // none: a blank
    FT_UInt index = 0;
    mutable std::unique_ptr<const Glyph> rendered;  // guarded by the glyph lock
    // The outline as placed, until its mask is rendered from it: one load per glyph.
    mutable KeptOutline outline;  // guarded by the glyph lock
  };

  const SizedFace& FallbackFace() const;
  // Glyph lock held.
  CachedGlyph& GlyphFor(char32_t codePoint) const;
  CachedGlyph PlaceChar(char32_t codePoint) const;
  const Glyph& RenderLocked(const CachedGlyph& glyph) const;
  // Calls `visit` with each character's glyph, glyph lock held.
  template <typename Visit>
  void ForEachGlyph(std::string_view cp932, Visit visit) const;
  int32_t BlankAdvance() const { return static_cast<int32_t>(std::max<int64_t>(1, xEm64_ / 128)); }

  bool bold_ = false;
  bool italic_ = false;
  int32_t emPixels_ = 0;
  int64_t xEm64_ = 0;  // the horizontal em, in 64ths of a pixel: emPixels_ * 64 unless scaled
  SizedFace primary_;
  std::string actualFace_;
  TEXTMETRIC metrics_;
  int32_t underlinePosition_ = 0;
  int32_t strikeoutPosition_ = 0;
  int32_t lineThickness_ = 1;

  mutable std::mutex glyphLock_;
  mutable SizedFace fallback_;
  mutable bool fallbackLookedUp_ = false;
  // Node-based, so the glyph pointers handed out stay valid as it grows.
  mutable std::unordered_map<char32_t, CachedGlyph> glyphs_;
  // The 7-bit characters (most labels are nothing else) looked up directly.
  mutable std::array<CachedGlyph*, 128> sevenBit_{};
};

}  // namespace gdi::text
