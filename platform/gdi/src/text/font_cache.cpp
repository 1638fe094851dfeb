// RealizedFont::Realize: one realised font per distinct LOGFONT for the whole
// process, so that a control repainting its label reuses the glyphs it has.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

#include "freetype_font.h"

namespace gdi {
namespace {

// Beyond this many fonts, those nobody else holds any more are let go.
constexpr size_t kFontsKeptIdle = 256;

// A logical font with its average width in 64ths of a pixel (its lfWidth is not read).
struct FontKey {
  LOGFONT font;
  int64_t averageWidth64 = 0;
};

auto KeyOf(const FontKey& k) {
  const LOGFONT& f = k.font;
  return std::tie(f.lfHeight, k.averageWidth64, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline,
                  f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily,
                  f.lfFaceName);
}

struct FontKeyLess {
  bool operator()(const FontKey& a, const FontKey& b) const { return KeyOf(a) < KeyOf(b); }
};

struct FontCache {
  std::mutex mutex;
  std::map<FontKey, std::shared_ptr<const RealizedFont>, FontKeyLess> fonts;

  void DropIdleFonts() {
    std::erase_if(fonts, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
};

FontCache& Cache() {
  // Never destroyed, like the FreeType faces the fonts hold sizes on.
  static FontCache* cache = new FontCache;
  return *cache;
}

}  // namespace

std::shared_ptr<const RealizedFont> RealizedFont::Realize(const LOGFONT& font) {
  return Realize(font, std::abs(int64_t{font.lfWidth}) * 64);
}

std::shared_ptr<const RealizedFont> RealizedFont::Realize(const LOGFONT& font, int64_t averageWidth64) {
  FontKey key{font, std::max<int64_t>(0, averageWidth64)};
  key.font.lfWidth = 0;
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
  if (cache.fonts.size() >= kFontsKeptIdle) cache.DropIdleFonts();
  auto realized = std::make_shared<const text::FreeTypeFont>(key.font, key.averageWidth64);
  cache.fonts.emplace(std::move(key), realized);
  return realized;
}

}  // namespace gdi
