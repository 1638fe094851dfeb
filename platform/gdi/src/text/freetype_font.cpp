#include "freetype_font.h"

#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "base/codepage.h"
#include "face_registry.h"
#include "face_table.h"
#include "font_locator.h"
#include "font_size.h"
#include "gdi/fast_paths.h"

namespace gdi::text {
namespace {

constexpr int32_t kBoldWeightFrom = FW_SEMIBOLD;
constexpr int32_t kMaxWeight = 1000;
constexpr char32_t kHiraganaA = 0x3042;       // its presence marks a face that covers Japanese
constexpr uint8_t kTmpfVariablePitch = 0x01;  // set when the pitch is NOT fixed
constexpr uint8_t kTmpfVector = 0x02;
constexpr uint8_t kTmpfTrueType = 0x04;

// The face name as stored: a C string of code page 932 bytes.
std::string FaceNameUtf8(const std::string& cp932) {
  return Cp932ToUtf8(std::string_view(cp932).substr(0, cp932.find('\0')));
}

DesignMetrics DesignMetricsOf(FT_Face face) {
  DesignMetrics d;
  if (face == nullptr) return d;
  d.unitsPerEm = face->units_per_EM;
  d.ascender = face->ascender;
  d.descender = -face->descender;
  d.lineGap = face->height - (face->ascender - face->descender);
  return d;
}

const TT_OS2* Os2TableOf(FT_Face face) {
  if (face == nullptr) return nullptr;
  auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return (os2 != nullptr && os2->version != 0xFFFF) ? os2 : nullptr;
}

// What the face's own design lacks is made up when rendering. The face is
// asked, not fontconfig: fontconfig reports a regular face as bold when it
// means it to be emboldened.
GlyphStyle MissingStyleOf(FT_Face face, bool bold, bool italic) {
  const bool hasBold = face != nullptr && (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  const bool hasItalic = face != nullptr && (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  return GlyphStyle{.syntheticBold = bold && !hasBold, .syntheticItalic = italic && !hasItalic};
}

struct OpenedFace {
  FT_Face face = nullptr;
  FontFile file;
};

// Engine lock held. The mapped face, else fontconfig's idea of a sans face,
// else nothing (the font then draws blanks, but still measures and draws).
OpenedFace OpenBestFace(std::string_view family, bool bold, bool italic) {
  for (std::string_view candidate : {family, std::string_view("sans-serif")}) {
    if (auto file = LocateFontFile(candidate, bold, italic)) {
      if (FT_Face face = OpenFace(file->path, file->index)) return {face, std::move(*file)};
    }
  }
  return {};
}

}  // namespace

// Engine lock held: the face at this font's em, emPixels_ high and xEm64_ / 64 wide.
FreeTypeFont::SizedFace FreeTypeFont::SizeFace(FT_Face face, GlyphStyle style) const {
  SizedFace sized;
  if (face == nullptr || FT_New_Size(face, &sized.size) != 0) return {};
  sized.face = face;
  sized.style = style;
  if (!SetEm(sized)) ReleaseSize(sized);
  return sized;
}

bool FreeTypeFont::SetEm(const SizedFace& sized) const {
  // At 72 dots per inch a point is a pixel: the sizes are 26.6 pixels.
  return FT_Activate_Size(sized.size) == 0 &&
         FT_Set_Char_Size(sized.face, static_cast<FT_F26Dot6>(xEm64_), FT_F26Dot6{emPixels_} * 64, 72, 72) == 0;
}

void FreeTypeFont::ReleaseSize(SizedFace& sized) {
  if (sized.size != nullptr) FT_Done_Size(sized.size);
  sized = {};
}

FreeTypeFont::FreeTypeFont(const LOGFONT& font, int64_t averageWidth64) {
  bold_ = std::clamp(font.lfWeight, FW_DONTCARE, kMaxWeight) >= kBoldWeightFrom;
  italic_ = font.lfItalic != 0;
  const FaceMapping mapping = LookUpFace(FaceNameUtf8(font.lfFaceName));
  {
    auto lock = LockEngine();
    OpenedFace opened = OpenBestFace(mapping.installedFamily, bold_, italic_);
    emPixels_ = ChooseEmPixels(font.lfHeight, DesignMetricsOf(opened.face));
    xEm64_ = int64_t{emPixels_} * 64;  // the face's own width until asked otherwise
    primary_ = SizeFace(opened.face, MissingStyleOf(opened.face, bold_, italic_));
    if (primary_) actualFace_ = opened.file.family;

    metrics_.tmWeight = font.lfWeight <= FW_DONTCARE ? FW_NORMAL : std::min(font.lfWeight, kMaxWeight);
    metrics_.tmItalic = italic_;
    metrics_.tmUnderlined = font.lfUnderline != 0;
    metrics_.tmStruckOut = font.lfStrikeOut != 0;
    const bool coversJapanese = primary_ && FT_Get_Char_Index(primary_.face, kHiraganaA) != 0;
    metrics_.tmCharSet = font.lfCharSet != DEFAULT_CHARSET ? font.lfCharSet
                         : coversJapanese                  ? SHIFTJIS_CHARSET
                                                           : ANSI_CHARSET;
    const bool fixedPitch = primary_ && FT_IS_FIXED_WIDTH(primary_.face);
    metrics_.tmPitchAndFamily = static_cast<uint8_t>((fixedPitch ? 0 : kTmpfVariablePitch) | kTmpfVector |
                                                     kTmpfTrueType | static_cast<uint8_t>(mapping.familyClass));
    SetVerticalMetrics();
    SetLineMetrics();
  }
  SetWidthMetrics();
  // The face's own average width is known only once it is sized and its 'x' placed.
  if (averageWidth64 > 0 && averageWidth64 != int64_t{metrics_.tmAveCharWidth} * 64) ScaleWidth(averageWidth64);
}

void FreeTypeFont::ScaleWidth(int64_t averageWidth64) {
  {
    std::lock_guard glyphs(glyphLock_);
    auto lock = LockEngine();
    xEm64_ = HorizontalEm64(emPixels_, metrics_.tmAveCharWidth, averageWidth64);
    glyphs_.clear();  // their kept outlines belong to the engine
    sevenBit_.fill(nullptr);
    for (SizedFace* sized : {&primary_, &fallback_})
      if (*sized && !SetEm(*sized)) ReleaseSize(*sized);
  }
  SetWidthMetrics();
}

FreeTypeFont::~FreeTypeFont() {
  auto lock = LockEngine();
  glyphs_.clear();  // their kept outlines belong to the engine
  ReleaseSize(primary_);
  ReleaseSize(fallback_);
}

void FreeTypeFont::SetVerticalMetrics() {
  const ScaledMetrics scaled = ScaleMetrics(DesignMetricsOf(primary_.face), emPixels_);
  metrics_.tmAscent = scaled.ascent;
  metrics_.tmDescent = scaled.descent;
  metrics_.tmHeight = scaled.height;
  metrics_.tmInternalLeading = scaled.height - emPixels_;
  metrics_.tmExternalLeading = scaled.externalLeading;
}

// The underline stays inside the cell: at small sizes the face's own position
// would put it below the descent, where a clipped line of text loses it.
void FreeTypeFont::SetLineMetrics() {
  FT_Face face = primary_.face;
  const int32_t upem = face != nullptr ? face->units_per_EM : 0;
  lineThickness_ = face != nullptr ? ScaleDesignUnits(face->underline_thickness, upem, emPixels_) : 0;
  lineThickness_ = std::clamp(lineThickness_, 1, std::max(1, metrics_.tmHeight / 4));

  // The face gives the centre of the underline, negative below the baseline.
  const int32_t centre =
      face != nullptr ? -ScaleDesignUnits(face->underline_position, upem, emPixels_) : metrics_.tmDescent / 2;
  underlinePosition_ = std::clamp(centre - lineThickness_ / 2, 0, std::max(0, metrics_.tmDescent - lineThickness_));

  const TT_OS2* os2 = Os2TableOf(face);
  const int32_t strikeTop = os2 != nullptr && os2->yStrikeoutPosition > 0
                                ? ScaleDesignUnits(os2->yStrikeoutPosition, upem, emPixels_)
                                : metrics_.tmAscent / 3 + lineThickness_;
  strikeoutPosition_ =
      std::clamp(strikeTop, std::min(lineThickness_, metrics_.tmAscent), std::max(1, metrics_.tmAscent));
}

void FreeTypeFont::SetWidthMetrics() {
  std::lock_guard lock(glyphLock_);
  metrics_.tmAveCharWidth = GlyphFor(U'x').advance;
  const int32_t boldExtra = primary_.style.syntheticBold ? 1 : 0;
  if (primary_) {
    // Design units to pixels across the (possibly scaled) em, rounded.
    const int64_t upem64 = int64_t{primary_.face->units_per_EM} * 64;
    const auto widest = static_cast<int32_t>(
        upem64 == 0 ? 0 : (int64_t{primary_.face->max_advance_width} * xEm64_ + upem64 / 2) / upem64);
    metrics_.tmMaxCharWidth = widest + boldExtra;
  }
  metrics_.tmMaxCharWidth = std::max(metrics_.tmMaxCharWidth, metrics_.tmAveCharWidth);
}

const FreeTypeFont::SizedFace& FreeTypeFont::FallbackFace() const {
  if (!fallbackLookedUp_) {
    fallbackLookedUp_ = true;
    // Locked by the caller: glyph lock, then the engine lock.
    auto file = LocateFontFile(kJapaneseFallbackFamily, bold_, italic_);
    FT_Face face = file ? OpenFace(file->path, file->index) : nullptr;
    if (face != nullptr && face != primary_.face) {
      fallback_ = SizeFace(face, MissingStyleOf(face, bold_, italic_));
    }
  }
  return fallback_;
}

FreeTypeFont::CachedGlyph FreeTypeFont::PlaceChar(char32_t codePoint) const {
  CachedGlyph glyph;
  glyph.advance = BlankAdvance();
  auto lock = LockEngine();
  if (!primary_) return glyph;
  const SizedFace* source = &primary_;
  FT_UInt index = FT_Get_Char_Index(primary_.face, codePoint);
  if (index == 0 && codePoint >= 0x20) {
    // Not in the face: Japanese (and whatever else it has) from the fallback
    // face; a character nobody has gets the primary face's missing-glyph box.
    if (const SizedFace& fallback = FallbackFace()) {
      if (FT_UInt fallbackIndex = FT_Get_Char_Index(fallback.face, codePoint); fallbackIndex != 0) {
        source = &fallback;
        index = fallbackIndex;
      }
    }
  }
  if (FT_Activate_Size(source->size) != 0) return glyph;
  glyph.source = source;
  glyph.index = index;
  // The fast path keeps the loaded outline to render the mask from.
  KeptOutline* keep = FastPathsEnabled() ? &glyph.outline : nullptr;
  if (auto placed = PlaceGlyph(source->face, index, source->style, BlankAdvance(), keep)) {
    static_cast<GlyphPlacement&>(glyph) = *placed;
  } else {
    // Only the mask tells: render it now.
    auto rendered = std::make_unique<const Glyph>(RasterizeGlyph(source->face, index, source->style, BlankAdvance()));
    glyph.advance = rendered->advance;
    glyph.boundLeft = rendered->left;
    glyph.boundTop = rendered->top;
    glyph.boundWidth = rendered->width;
    glyph.boundHeight = rendered->height;
    glyph.rendered = std::move(rendered);
  }
  return glyph;
}

const Glyph& FreeTypeFont::RenderLocked(const CachedGlyph& glyph) const {
  if (!glyph.rendered) {
    Glyph rendered;
    rendered.advance = glyph.advance;
    if (glyph.outline) {
      auto lock = LockEngine();
      rendered = RasterizeKeptOutline(std::move(glyph.outline), glyph.source->style);
    } else if (glyph.source != nullptr) {
      auto lock = LockEngine();
      if (FT_Activate_Size(glyph.source->size) == 0) {
        rendered = RasterizeGlyph(glyph.source->face, glyph.index, glyph.source->style, BlankAdvance());
      }
    }
    glyph.rendered = std::make_unique<const Glyph>(std::move(rendered));
  }
  return *glyph.rendered;
}

FreeTypeFont::CachedGlyph& FreeTypeFont::GlyphFor(char32_t codePoint) const {
  if (codePoint < sevenBit_.size() && sevenBit_[codePoint] != nullptr) return *sevenBit_[codePoint];
  auto it = glyphs_.find(codePoint);
  if (it == glyphs_.end()) it = glyphs_.emplace(codePoint, PlaceChar(codePoint)).first;
  if (codePoint < sevenBit_.size()) sevenBit_[codePoint] = &it->second;
  return it->second;
}

template <typename Visit>
void FreeTypeFont::ForEachGlyph(std::string_view cp932, Visit visit) const {
  // Code page 932 keeps the 7-bit range as it is: such a string needs no
  // decoding.
  const bool sevenBit = std::ranges::all_of(cp932, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::lock_guard lock(glyphLock_);
  if (sevenBit) {
    for (char c : cp932) {
      const auto code = static_cast<unsigned char>(c);
      CachedGlyph* known = sevenBit_[code];
      visit(known != nullptr ? *known : GlyphFor(code));
    }
    return;
  }
  // Code page 932 decodes to the Basic Multilingual Plane only: one UTF-16
  // unit is one character.
  for (char16_t unit : Cp932ToUtf16(cp932)) visit(GlyphFor(unit));
}

std::vector<const Glyph*> FreeTypeFont::Shape(std::string_view cp932) const {
  std::vector<const Glyph*> glyphs;
  glyphs.reserve(cp932.size());
  ForEachGlyph(cp932, [&](const CachedGlyph& glyph) { glyphs.push_back(&RenderLocked(glyph)); });
  return glyphs;
}

void FreeTypeFont::Place(std::string_view cp932, std::vector<const GlyphPlacement*>& placements) const {
  placements.clear();
  ForEachGlyph(cp932, [&](const CachedGlyph& glyph) { placements.push_back(&glyph); });
}

const Glyph& FreeTypeFont::Render(const GlyphPlacement& placement) const {
  std::lock_guard lock(glyphLock_);
  // Placements come only from this font's own cache.
  return RenderLocked(static_cast<const CachedGlyph&>(placement));
}

SIZE FreeTypeFont::Measure(std::string_view cp932) const {
  int64_t width = 0;
  ForEachGlyph(cp932, [&](const CachedGlyph& glyph) { width += glyph.advance; });
  return SIZE{static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)), metrics_.tmHeight};
}

}  // namespace gdi::text
