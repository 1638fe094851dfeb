#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "gdi/fast_paths.h"
#include "gdi/font_engine.h"

namespace {

const std::string kMsPGothic = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
// "ﾊﾟﾈﾙ": four half-width katakana bytes, the second a sound mark.
const std::string kHalfWidthPanel = "\xca\xdf\xc8\xd9";
// "パネル" in full-width katakana, three double-byte characters.
const std::string kFullWidthPanel = "\x83\x70\x83\x6c\x83\x8b";

LOGFONT Font(std::string face, int32_t height, int32_t weight = FW_NORMAL) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfFaceName = std::move(face);
  return lf;
}

int32_t SumOfAdvances(const std::vector<const gdi::Glyph*>& glyphs) {
  return std::accumulate(glyphs.begin(), glyphs.end(), 0,
                         [](int32_t sum, const gdi::Glyph* g) { return sum + g->advance; });
}

TEST(TextFontEngine, PGothicAtNinePointHasATwelvePixelCell) {
  // The UI face at 9 pt: its cell is exactly its em, with no leading.
  for (int32_t height : {-12, 12, 0}) {
    const auto font = gdi::RealizedFont::Realize(Font(kMsPGothic, height));
    const TEXTMETRIC& tm = font->metrics();
    EXPECT_EQ(font->actualFace(), "IPAPGothic");
    EXPECT_EQ(tm.tmHeight, 12) << height;
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmInternalLeading, 0);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
  }
}

TEST(TextFontEngine, UiFontCellHoldsTheInkOfOrdinaryText) {
  // Drawn at the top of a 12-pixel line, no pixel of ASCII or kana text falls
  // outside the line: the descent leaves room for descenders.
  const auto font = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  std::string text = kFullWidthPanel + kHalfWidthPanel + "\x82\xa0\x82\xe6\x88\xa4\x81\x69\x81\x6a";
  for (char c = 0x20; c < 0x7f; ++c) text += c;
  const TEXTMETRIC& tm = font->metrics();
  for (const gdi::Glyph* g : font->Shape(text)) {
    if (g->height == 0) continue;
    EXPECT_LE(g->top, tm.tmAscent);
    EXPECT_LE(g->height - g->top, tm.tmDescent);
  }
}

TEST(TextFontEngine, PositiveHeightIsTheCellAndNegativeTheEm) {
  // The Latin face's cell is taller than its em: -h gives a cell above h,
  // +h gives exactly h with internal leading taken out of the em.
  for (int32_t h : {12, 13, 16, 40}) {
    const TEXTMETRIC& byEm = gdi::RealizedFont::Realize(Font("Arial", -h))->metrics();
    const TEXTMETRIC& byCell = gdi::RealizedFont::Realize(Font("Arial", h))->metrics();
    EXPECT_GT(byEm.tmHeight, h);
    EXPECT_EQ(byEm.tmHeight - byEm.tmInternalLeading, h);
    EXPECT_EQ(byCell.tmHeight, h);
    EXPECT_LT(byCell.tmHeight - byCell.tmInternalLeading, h);
    EXPECT_EQ(byCell.tmAscent + byCell.tmDescent, byCell.tmHeight);
    EXPECT_EQ(byEm.tmCharSet, ANSI_CHARSET);
  }
}

TEST(TextFontEngine, MetricsEchoTheLogicalFont) {
  LOGFONT lf = Font("Arial", -12, FW_BOLD);
  lf.lfItalic = 1;
  lf.lfUnderline = 1;
  lf.lfStrikeOut = 1;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  const auto font = gdi::RealizedFont::Realize(lf);
  const TEXTMETRIC& tm = font->metrics();
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmItalic, 1);
  EXPECT_EQ(tm.tmUnderlined, 1);
  EXPECT_EQ(tm.tmStruckOut, 1);
  EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
  // The lines lie inside the cell.
  EXPECT_GE(font->lineThickness(), 1);
  EXPECT_GE(font->underlinePosition(), 0);
  EXPECT_LE(font->underlinePosition() + font->lineThickness(), tm.tmDescent);
  EXPECT_GT(font->strikeoutPosition(), 0);
  EXPECT_LE(font->strikeoutPosition(), tm.tmAscent);
}

TEST(TextFontEngine, SyntheticBoldWidensEveryGlyphByOnePixel) {
  // IPAPGothic has no bold face: bold is the regular glyph drawn twice.
  const auto regular = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  const auto bold = gdi::RealizedFont::Realize(Font(kMsPGothic, -12, FW_BOLD));
  const std::string text = "Ab1" + kFullWidthPanel + kHalfWidthPanel;
  const auto thin = regular->Shape(text);
  const auto thick = bold->Shape(text);
  ASSERT_EQ(thin.size(), thick.size());
  for (size_t i = 0; i < thin.size(); ++i) {
    EXPECT_EQ(thick[i]->advance, thin[i]->advance + 1) << i;
    ASSERT_EQ(thick[i]->width, thin[i]->width + 1) << i;
    ASSERT_EQ(thick[i]->height, thin[i]->height) << i;
    // Every pixel of the regular glyph is set, and so is its right neighbour.
    for (int32_t y = 0; y < thin[i]->height; ++y) {
      for (int32_t x = 0; x < thin[i]->width; ++x) {
        if (thin[i]->mask[y * thin[i]->width + x] == 0) continue;
        EXPECT_EQ(thick[i]->mask[y * thick[i]->width + x], 1);
        EXPECT_EQ(thick[i]->mask[y * thick[i]->width + x + 1], 1);
      }
    }
  }
  EXPECT_EQ(bold->Measure(text).cx, regular->Measure(text).cx + static_cast<int32_t>(thin.size()));
}

TEST(TextFontEngine, RealBoldFaceIsUsedWhereItExists) {
  // At 16 pixels the hinted bold design has two-pixel stems.
  const auto bold = gdi::RealizedFont::Realize(Font("Arial", -16, FW_BOLD));
  EXPECT_EQ(bold->actualFace(), "Liberation Sans");
  EXPECT_EQ(bold->metrics().tmWeight, FW_BOLD);
  // The bold design has heavier stems, not just a smear to the right.
  auto ink = [](const gdi::RealizedFont& font) {
    size_t pixels = 0;
    for (const gdi::Glyph* g : font.Shape("Hello")) pixels += std::ranges::count(g->mask, 1);
    return pixels;
  };
  const auto regular = gdi::RealizedFont::Realize(Font("Arial", -16));
  EXPECT_GT(ink(*bold), ink(*regular) * 5 / 4);
}

TEST(TextFontEngine, MeasureIsTheSumOfTheShapedAdvances) {
  const std::string texts[] = {
      "", "Hello, World", kFullWidthPanel, kHalfWidthPanel, "0.5 mA \x81\x8b", "\x82\xa0\x82\xa2 mixed ABC"};
  for (const auto& face : {kMsPGothic, std::string("Arial"), std::string("Courier New")}) {
    for (int32_t weight : {FW_NORMAL, FW_BOLD}) {
      const auto font = gdi::RealizedFont::Realize(Font(face, -12, weight));
      for (const std::string& text : texts) {
        const SIZE size = font->Measure(text);
        EXPECT_EQ(size.cx, SumOfAdvances(font->Shape(text))) << face << " " << text;
        EXPECT_EQ(size.cy, font->metrics().tmHeight);
      }
    }
  }
}

TEST(TextFontEngine, OneGlyphPerCharacterHalfWidthKanaUncomposed) {
  const auto font = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  EXPECT_EQ(font->Shape(kHalfWidthPanel).size(), 4u);
  EXPECT_EQ(font->Shape(kFullWidthPanel).size(), 3u);
  EXPECT_EQ(font->Shape("A" + kFullWidthPanel + "b").size(), 5u);
  // The half-width sound mark is a glyph of its own, with ink and an advance.
  const gdi::Glyph* soundMark = font->Shape("\xdf")[0];
  EXPECT_GT(soundMark->advance, 0);
  EXPECT_TRUE(std::ranges::count(soundMark->mask, 1) > 0);
  // Half-width katakana are narrower than their full-width forms.
  EXPECT_LT(font->Measure("\xca").cx, font->Measure("\x83\x6e").cx);
}

TEST(TextFontEngine, LatinFaceDrawsJapaneseFromTheFallbackFace) {
  const auto latin = gdi::RealizedFont::Realize(Font("Arial", -12));
  const auto japanese = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  const auto fromLatin = latin->Shape(kFullWidthPanel);
  const auto fromJapanese = japanese->Shape(kFullWidthPanel);
  ASSERT_EQ(fromLatin.size(), fromJapanese.size());
  for (size_t i = 0; i < fromLatin.size(); ++i) {
    // Same em, same face: the same pixels.
    EXPECT_EQ(fromLatin[i]->advance, fromJapanese[i]->advance);
    EXPECT_EQ(fromLatin[i]->mask, fromJapanese[i]->mask);
  }
}

TEST(TextFontEngine, MasksAreStrictlyZeroOrOneAndSized) {
  const std::string text = "AgW@|" + kFullWidthPanel + kHalfWidthPanel + "\x88\xa4";
  for (int32_t height : {-8, -12, -13, -24, 30}) {
    for (int32_t weight : {FW_NORMAL, FW_BOLD}) {
      for (uint8_t italic : {0, 1}) {
        LOGFONT lf = Font(kMsPGothic, height, weight);
        lf.lfItalic = italic;
        for (const gdi::Glyph* g : gdi::RealizedFont::Realize(lf)->Shape(text)) {
          ASSERT_EQ(g->mask.size(), static_cast<size_t>(g->width) * g->height);
          EXPECT_TRUE(std::ranges::all_of(g->mask, [](uint8_t v) { return v <= 1; }));
          EXPECT_TRUE(std::ranges::count(g->mask, 1) > 0);
        }
      }
    }
  }
}

TEST(TextFontEngine, SameLogicalFontIsTheSameObjectAndGlyphsAreRenderedOnce) {
  const auto first = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  const auto second = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  EXPECT_EQ(first.get(), second.get());
  EXPECT_NE(first.get(), gdi::RealizedFont::Realize(Font(kMsPGothic, -13)).get());

  // A repainted label gets the glyphs it got before, not fresh renderings;
  // repeated characters share one glyph.
  const std::string label = "Level " + kFullWidthPanel + " 100%";
  const auto before = first->Shape(label);
  const auto after = second->Shape(label);
  EXPECT_EQ(before, after);
  const auto ls = first->Shape("ll");
  EXPECT_EQ(ls[0], ls[1]);
}

TEST(TextFontEngine, ThreadsShareFontsAndGlyphs) {
  const std::string label = "Level " + kFullWidthPanel + kHalfWidthPanel + " 0123456789";
  std::vector<std::vector<const gdi::Glyph*>> results(8);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < results.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int32_t height = -30; height <= -7; ++height) {
        const auto font = gdi::RealizedFont::Realize(Font("Courier New", height, t % 2 ? FW_BOLD : FW_NORMAL));
        font->Measure(label);
      }
      results[t] = gdi::RealizedFont::Realize(Font("Courier New", -31))->Shape(label);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, results[0]);
}

TEST(TextFontEngine, InvalidBytesGiveReplacementGlyphs) {
  const auto font = gdi::RealizedFont::Realize(Font(kMsPGothic, -12));
  // A lone lead byte, a lead byte with an invalid trail, bytes outside the code page.
  for (const std::string& bad : {std::string("\x82"), std::string("A\x82"), std::string("\x81\x20"),
                                 std::string("\xfd\xfe\xff"), std::string("\x00\x01", 2)}) {
    const auto glyphs = font->Shape(bad);
    EXPECT_FALSE(glyphs.empty());
    for (const gdi::Glyph* g : glyphs) EXPECT_GT(g->advance, 0);
    EXPECT_EQ(font->Measure(bad).cx, SumOfAdvances(glyphs));
  }
}

TEST(TextFontEngine, ExtremeLogicalFontsGiveUsableFonts) {
  const int32_t heights[] = {INT_MIN, -100000, -1001, -1, 0, 1, 2, 1001, INT_MAX};
  const int32_t weights[] = {INT_MIN, -1, 0, 1, 550, 1000, 1001, INT_MAX};
  const std::string faces[] = {"",    kMsPGothic, "\xff\xff\xff", std::string("Ari\0al", 6), std::string(300, 'x'),
                               "\x82"};
  for (int32_t height : heights) {
    for (int32_t weight : weights) {
      for (const std::string& face : faces) {
        LOGFONT lf = Font(face, height, weight);
        lf.lfWidth = INT_MIN;
        lf.lfEscapement = INT_MAX;
        lf.lfItalic = 0xff;
        lf.lfCharSet = 0xff;
        const auto font = gdi::RealizedFont::Realize(lf);
        ASSERT_NE(font, nullptr);
        const TEXTMETRIC& tm = font->metrics();
        EXPECT_GE(tm.tmHeight, 1);
        EXPECT_LE(tm.tmHeight, 2000);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_GE(tm.tmWeight, 0);
        EXPECT_LE(tm.tmWeight, 1000);
        EXPECT_FALSE(font->actualFace().empty());
      }
    }
  }
  // The largest size still draws.
  const auto huge = gdi::RealizedFont::Realize(Font(kMsPGothic, INT_MIN));
  EXPECT_EQ(huge->metrics().tmHeight, 1000);
  EXPECT_EQ(huge->Shape("A")[0]->height > 500, true);
  const auto tiny = gdi::RealizedFont::Realize(Font(kMsPGothic, -1));
  EXPECT_EQ(tiny->Measure("ABC").cx, SumOfAdvances(tiny->Shape("ABC")));
}

}  // namespace

TEST(TextFontEngine, PlacementsHoldTheirRenderedGlyphs) {
  // Layout trusts a placement's advance and bound without rasterising: the
  // rendered glyph must have the same advance and lie wholly inside the bound.
  const std::string text = "AgWj|_.,'~ 08@" + kHalfWidthPanel + kFullWidthPanel + "\x81\x9b\xea\xa4\xff";
  for (const std::string& face : {kMsPGothic, std::string("Arial"), std::string("Times New Roman")})
    for (int32_t height : {-1, -3, -7, -12, 19, -40, -333, -1000})
      for (int32_t weight : {FW_NORMAL, FW_BOLD})
        for (uint8_t italic : {0, 1}) {
          LOGFONT lf = Font(face, height, weight);
          lf.lfItalic = italic;
          const auto font = gdi::RealizedFont::Realize(lf);
          std::vector<const gdi::GlyphPlacement*> placements;
          font->Place(text, placements);
          const auto shaped = font->Shape(text);
          ASSERT_EQ(placements.size(), shaped.size());
          for (size_t i = 0; i < placements.size(); ++i) {
            const gdi::GlyphPlacement& p = *placements[i];
            const gdi::Glyph& g = font->Render(p);
            const std::string what = face + " " + std::to_string(height) + " weight " + std::to_string(weight) +
                                     " italic " + std::to_string(italic) + " glyph " + std::to_string(i);
            EXPECT_EQ(&g, shaped[i]) << what;
            EXPECT_EQ(g.advance, p.advance) << what;
            if (g.width == 0 || g.height == 0) continue;
            EXPECT_LE(p.boundLeft, g.left) << what;
            EXPECT_GE(p.boundLeft + p.boundWidth, g.left + g.width) << what;
            EXPECT_GE(p.boundTop, g.top) << what;
            EXPECT_LE(p.boundTop - p.boundHeight, g.top - g.height) << what;
          }
        }
}

namespace {

// Glyphs measured first and drawn later, as a label is: each glyph is loaded
// from its face once, and its mask is exactly the one the general path (which
// loads it again to render it) gives, for plain, bold and slanted faces,
// Latin, kana and kanji alike.
TEST(TextFontEngine, AGlyphMeasuredThenDrawnIsLoadedOnceWithTheSameMask) {
  struct FastPaths {
    explicit FastPaths(bool on) { gdi::FastPathsEnabled() = on; }
    ~FastPaths() { gdi::FastPathsEnabled() = true; }
  };
  std::string text = kFullWidthPanel + kHalfWidthPanel + "\x94\x52\x97\xbf\x95\xac\x8e\xcb\x97\xca";  // 燃料噴射量
  for (char c = 0x21; c < 0x7f; ++c) text += c;
  struct Case {
    std::string face;
    int32_t height, weight;
    bool italic;
  };
  for (const Case& c : {Case{kMsPGothic, -15, FW_NORMAL, false}, Case{kMsPGothic, -13, FW_BOLD, false},
                        Case{kMsPGothic, -12, FW_NORMAL, true}, Case{"Arial", -12, FW_BOLD, true},
                        Case{"Arial", -21, FW_NORMAL, false}}) {
    SCOPED_TRACE(c.face + " " + std::to_string(c.height));
    std::vector<gdi::Glyph> masks[2];
    for (bool fast : {false, true}) {
      FastPaths paths(fast);
      LOGFONT lf = Font(c.face, c.height, c.weight);
      lf.lfItalic = c.italic;
      lf.lfOutPrecision = fast ? 1 : 2;  // a font of its own for each path
      const auto font = gdi::RealizedFont::Realize(lf);
      const uint64_t before = gdi::GlyphLoads();
      std::vector<const gdi::GlyphPlacement*> placements;
      font->Place(text, placements);
      for (const gdi::GlyphPlacement* p : placements) masks[fast].push_back(font->Render(*p));
      // Some glyphs were met while the font was realised (its average width).
      if (fast) {
        EXPECT_LE(gdi::GlyphLoads() - before, placements.size());
      }
    }
    ASSERT_EQ(masks[1].size(), masks[0].size());
    for (size_t i = 0; i < masks[0].size(); ++i) {
      const gdi::Glyph &g = masks[0][i], &f = masks[1][i];
      EXPECT_EQ(std::tie(f.advance, f.left, f.top, f.width, f.height),
                std::tie(g.advance, g.left, g.top, g.width, g.height))
          << "glyph " << i;
      EXPECT_EQ(f.mask, g.mask) << "glyph " << i;
    }
  }
}

}  // namespace
