#pragma once
// The face-name table, seen from inside the font engine: besides the installed
// family that stands in for a system face, the engine needs the family class
// it reports in the text metrics.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gdi::text {

// The family bits of tmPitchAndFamily.
enum class FontFamilyClass : uint8_t {
  kDontCare = 0x00,
  kRoman = 0x10,   // proportional, serifs
  kSwiss = 0x20,   // proportional, no serifs
  kModern = 0x30,  // fixed pitch
};

struct FaceMapping {
  std::string_view installedFamily;  // a fontconfig family name
  FontFamilyClass familyClass;
};

// Never fails: unknown and garbage names get the stand-in for unknown faces.
FaceMapping LookUpFace(std::string_view faceUtf8);
// The system's face names a font choice offers, the UI faces first.
std::vector<std::string> OfferedFaceNames();

// The face that supplies Japanese glyphs to faces that have none.
inline constexpr std::string_view kJapaneseFallbackFamily = "IPAPGothic";

}  // namespace gdi::text
