// Which installed face draws each face name the controls and dialogs ask for.
// The Japanese faces have metric-compatible stand-ins in the IPA fonts, the
// Latin core faces in the Liberation fonts. Everything else gets Liberation
// Sans: it has a real bold, and Japanese text still reaches IPAPGothic through
// the glyph fallback.
#include "face_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "gdi/font_engine.h"

namespace gdi::text {
namespace {

struct FaceTableRow {
  std::string_view systemName;  // UTF-8; ASCII letters compare case-insensitively
  FaceMapping mapping;
  bool offered = false;  // shown in font choices (aliases and installed names are not)
};

constexpr FaceMapping kIpaPGothic{"IPAPGothic", FontFamilyClass::kSwiss};
constexpr FaceMapping kIpaGothic{"IPAGothic", FontFamilyClass::kModern};
constexpr FaceMapping kSans{"Liberation Sans", FontFamilyClass::kSwiss};
constexpr FaceMapping kSerif{"Liberation Serif", FontFamilyClass::kRoman};
constexpr FaceMapping kMono{"Liberation Mono", FontFamilyClass::kModern};

// An empty name asks for the default face: the Japanese UI face, because every
// dialog and control of this system is drawn in it.
constexpr FaceMapping kDefaultFace = kIpaPGothic;
constexpr FaceMapping kUnknownFace = kSans;

constexpr std::array kFaceTable{
    FaceTableRow{"ＭＳ Ｐゴシック", kIpaPGothic, true},
    FaceTableRow{"ＭＳ ゴシック", kIpaGothic, true},
    FaceTableRow{"MS PGothic", kIpaPGothic},
    FaceTableRow{"MS Gothic", kIpaGothic},
    FaceTableRow{"MS UI Gothic", kIpaPGothic, true},
    FaceTableRow{"ＭＳ Ｐ明朝", kSans, true},
    FaceTableRow{"ＭＳ 明朝", kSans, true},
    FaceTableRow{"Arial", kSans, true},
    FaceTableRow{"Times New Roman", kSerif, true},
    FaceTableRow{"Courier New", kMono, true},
    FaceTableRow{"Courier", kMono},
    FaceTableRow{"System", kSans, true},
    FaceTableRow{"MS Sans Serif", kSans, true},
    FaceTableRow{"MS Shell Dlg", kSans},
    FaceTableRow{"MS Shell Dlg 2", kSans},
    // The installed faces stand for themselves.
    FaceTableRow{"IPAPGothic", kIpaPGothic},
    FaceTableRow{"IPAGothic", kIpaGothic},
    FaceTableRow{"Liberation Sans", kSans},
    FaceTableRow{"Liberation Serif", kSerif},
    FaceTableRow{"Liberation Mono", kMono},
};

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFaceName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

FaceMapping LookUpFace(std::string_view faceUtf8) {
  if (faceUtf8.empty()) return kDefaultFace;
  for (const FaceTableRow& row : kFaceTable) {
    if (SameFaceName(row.systemName, faceUtf8)) return row.mapping;
  }
  return kUnknownFace;
}

std::vector<std::string> OfferedFaceNames() {
  std::vector<std::string> names;
  for (const FaceTableRow& row : kFaceTable) {
    if (row.offered) names.emplace_back(row.systemName);
  }
  return names;
}

}  // namespace gdi::text

namespace gdi {

std::vector<std::string> SystemFaceNames() { return text::OfferedFaceNames(); }

std::string MapFaceName(std::string_view faceUtf8) { return std::string(text::LookUpFace(faceUtf8).installedFamily); }

}  // namespace gdi
