// Stand-in font engine until the real one is merged: block glyphs.
#include "gdi/font_engine.h"

namespace gdi {
namespace {
// Every character gets the same glyph: a solid 5 x 7 block with advance 6, and metrics of height
// 12 split into ascent 10 and descent 2.
class BlockFont : public RealizedFont {
 public:
  BlockFont() {
    tm_.tmHeight = 12;
    tm_.tmAscent = 10;
    tm_.tmDescent = 2;
    tm_.tmAveCharWidth = tm_.tmMaxCharWidth = 6;
    glyph_.left = 0;
    glyph_.top = 7;
    glyph_.width = 5;
    glyph_.height = 7;
    glyph_.advance = 6;
    // 35 mask entries are width 5 times height 7, all set.
    glyph_.mask.assign(35, 1);
  }
  const TEXTMETRIC& metrics() const override { return tm_; }
  const std::string& actualFace() const override { return face_; }
  // Gives one glyph pointer per byte, so a two-byte character yields two blocks; Measure matches
  // with 6 pixels per byte.
  std::vector<const Glyph*> Shape(std::string_view s) const override { return std::vector<const Glyph*>(s.size(), &glyph_); }
  SIZE Measure(std::string_view s) const override { return {static_cast<int32_t>(s.size()) * 6, 12}; }
  int32_t underlinePosition() const override { return 1; }
  int32_t strikeoutPosition() const override { return 3; }
  int32_t lineThickness() const override { return 1; }

 private:
  TEXTMETRIC tm_;
  Glyph glyph_;
  std::string face_ = "Block";
};
}  // namespace

// Ignores the LOGFONT; the shared font is built on the first call and returned for every call.
std::shared_ptr<const RealizedFont> RealizedFont::Realize(const LOGFONT&) {
  static auto font = std::make_shared<BlockFont>();
  return font;
}
}  // namespace gdi
