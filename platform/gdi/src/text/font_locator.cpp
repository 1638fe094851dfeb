#include "font_locator.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "face_registry.h"
#include "gdi/fast_paths.h"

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

std::atomic<int> g_fullMatches{0};

PatternPtr WantedPattern(const std::string& family, bool bold, bool italic) {
  PatternPtr wanted(FcPatternCreate());
  if (!wanted) return wanted;
  FcPatternAddString(wanted.get(), FC_FAMILY, AsFc(family));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  return wanted;
}

std::optional<FontFile> FileOf(const FcPattern* match) {
  FontFile file;
  file.path = StringOf(match, FC_FILE);
  if (file.path.empty()) return std::nullopt;
  file.index = IntegerOf(match, FC_INDEX, 0);
  file.family = StringOf(match, FC_FAMILY);
  return file;
}

struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

}  // namespace

std::optional<FontFile> MatchAmongAllFaces(std::string_view family, bool bold, bool italic) {
  FcConfig* config = Config();
  if (config == nullptr) return std::nullopt;
  PatternPtr wanted = WantedPattern(std::string(family), bold, italic);
  if (!wanted) return std::nullopt;
  ++g_fullMatches;
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, wanted.get(), &result));
  return match ? FileOf(match.get()) : std::nullopt;
}

std::optional<FontFile> MatchAmongFamilyFaces(std::string_view family, bool bold, bool italic) {
  FcConfig* config = Config();
  if (config == nullptr) return std::nullopt;
  const std::string familyName(family);
  PatternPtr ofFamily(FcPatternCreate());
  if (!ofFamily) return std::nullopt;
  FcPatternAddString(ofFamily.get(), FC_FAMILY, AsFc(familyName));
  FcPatternAddBool(ofFamily.get(), FC_SCALABLE, FcTrue);
  std::unique_ptr<FcFontSet, FontSetDeleter> faces(FcFontList(config, ofFamily.get(), nullptr));
  if (!faces || faces->nfont == 0) return std::nullopt;

  PatternPtr wanted = WantedPattern(familyName, bold, italic);
  if (!wanted) return std::nullopt;
  FcDefaultSubstitute(wanted.get());
  FcFontSet* sets[] = {faces.get()};
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontSetMatch(config, sets, 1, wanted.get(), &result));
  return match ? FileOf(match.get()) : std::nullopt;
}

int FullFontMatches() { return g_fullMatches.load(); }

std::optional<FontFile> LocateFontFile(std::string_view family, bool bold, bool italic) {
  // fontconfig's answer stays the same while the process runs (its
  // configuration is loaded once), and asking costs far more than a screen's
  // text: each face is asked for once. An installed family is matched among
  // its own faces: running the configuration's rules over the pattern is the
  // larger part of a full match, and they lead to the same face.
  using Key = std::tuple<std::string, bool, bool>;
  static auto* answers = new std::map<Key, std::optional<FontFile>>;
  Key key{std::string(family), bold, italic};
  auto it = answers->find(key);
  if (it == answers->end()) {
    std::optional<FontFile> answer = FastPathsEnabled() ? MatchAmongFamilyFaces(family, bold, italic) : std::nullopt;
    if (!answer) answer = MatchAmongAllFaces(family, bold, italic);
    it = answers->emplace(std::move(key), std::move(answer)).first;
  }
  return it->second;
}

}  // namespace gdi::text
