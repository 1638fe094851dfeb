// RealizedFont::Realize: one realised font per distinct LOGFONT for the whole
// process, so that a control repainting its label reuses the glyphs it has.
#include <map>
#include <mutex>
#include <tuple>

#include "freetype_font.h"

namespace gdi {
namespace {

// Beyond this many fonts, those nobody else holds any more are let go.
constexpr size_t kFontsKeptIdle = 256;

auto KeyOf(const LOGFONT& f) {
  return std::tie(f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline,
                  f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily,
                  f.lfFaceName);
}

struct LogFontLess {
  bool operator()(const LOGFONT& a, const LOGFONT& b) const { return KeyOf(a) < KeyOf(b); }
};

struct FontCache {
  std::mutex mutex;
  std::map<LOGFONT, std::shared_ptr<const RealizedFont>, LogFontLess> fonts;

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
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.fonts.find(font); it != cache.fonts.end()) return it->second;
  if (cache.fonts.size() >= kFontsKeptIdle) cache.DropIdleFonts();
  auto realized = std::make_shared<const text::FreeTypeFont>(font);
  cache.fonts.emplace(font, realized);
  return realized;
}

}  // namespace gdi
