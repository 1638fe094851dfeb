#include "font_locator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "face_registry.h"

namespace gdi::text {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The process's own fontconfig configuration, loaded on first use and
// destroyed at exit (fontconfig's caches hold pointers as offsets, which leak
// checkers cannot follow, so a configuration left alive reads as a leak).
// Reached only with the engine lock held.
struct FontconfigState {
  FcConfig* config = nullptr;
  bool closed = false;
};

FontconfigState& State() {
  static FontconfigState* state = new FontconfigState;
  return *state;
}

FcConfig* Config() {
  FontconfigState& s = State();
  if (s.config == nullptr && !s.closed) {
    s.config = FcInitLoadConfigAndFonts();
    s.closed = s.config == nullptr;
    std::atexit([] {
      auto lock = LockEngine();
      FontconfigState& state = State();
      if (state.config != nullptr) FcConfigDestroy(state.config);
      state.config = nullptr;
      state.closed = true;  // fonts realised during shutdown fall back to blanks
    });
  }
  return s.config;
}

const FcChar8* AsFc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

std::string StringOf(const FcPattern* p, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

int IntegerOf(const FcPattern* p, const char* object, int fallback) {
  int value = fallback;
  return FcPatternGetInteger(p, object, 0, &value) == FcResultMatch ? value : fallback;
}

}  // namespace

namespace {

std::optional<FontFile> AskFontconfig(std::string_view family, bool bold, bool italic) {
  FcConfig* config = Config();
  if (config == nullptr) return std::nullopt;
  PatternPtr wanted(FcPatternCreate());
  if (!wanted) return std::nullopt;
  const std::string familyName(family);
  FcPatternAddString(wanted.get(), FC_FAMILY, AsFc(familyName));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, wanted.get(), &result));
  if (!match) return std::nullopt;

  FontFile file;
  file.path = StringOf(match.get(), FC_FILE);
  if (file.path.empty()) return std::nullopt;
  file.index = IntegerOf(match.get(), FC_INDEX, 0);
  file.family = StringOf(match.get(), FC_FAMILY);
  return file;
}

}  // namespace

std::optional<FontFile> LocateFontFile(std::string_view family, bool bold, bool italic) {
  // fontconfig's answer stays the same while the process runs (its
  // configuration is loaded once), and asking costs far more than a screen's
  // text: each face is asked for once.
  using Key = std::tuple<std::string, bool, bool>;
  static auto* answers = new std::map<Key, std::optional<FontFile>>;
  Key key{std::string(family), bold, italic};
  auto it = answers->find(key);
  if (it == answers->end()) it = answers->emplace(std::move(key), AskFontconfig(family, bold, italic)).first;
  return it->second;
}

}  // namespace gdi::text
