// Finding a face's file: an installed family is matched among its own faces,
// which must give the file, face index and family of fontconfig's full match.
// (One thread only here: the engine lock is not needed.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "text/face_table.h"
#include "text/font_locator.h"

namespace {

using gdi::text::FontFile;

std::string Describe(const std::optional<FontFile>& file) {
  return file ? file->path + "#" + std::to_string(file->index) + " (" + file->family + ")" : "nothing";
}

// One file, whichever link names it: fontconfig may answer with a system
// alias (fonts-japanese-gothic.ttf) of the file a family lists as its own.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

TEST(TextFontLocator, AFamilysOwnFacesGiveTheFullMatchsFile) {
  struct Case {
    std::string_view family;
    bool installed;  // its own faces answer
  };
  const Case cases[] = {
      {"IPAPGothic", true},      {"IPAGothic", true},   {"Liberation Sans", true}, {"Liberation Serif", true},
      {"Liberation Mono", true}, {"sans-serif", false},  // a generic name: only the full match knows it
      {"No Such Family", false},
  };
  for (const Case& c : cases) {
    for (bool bold : {false, true}) {
      for (bool italic : {false, true}) {
        const std::string what = std::string(c.family) + (bold ? " bold" : "") + (italic ? " italic" : "");
        const auto full = gdi::text::MatchAmongAllFaces(c.family, bold, italic);
        const auto own = gdi::text::MatchAmongFamilyFaces(c.family, bold, italic);
        ASSERT_TRUE(full.has_value()) << what;
        ASSERT_EQ(own.has_value(), c.installed) << what << ": " << Describe(own);
        if (!own) continue;
        EXPECT_TRUE(SameFile(own->path, full->path)) << what << ": " << own->path << " and " << full->path;
        EXPECT_EQ(own->index, full->index) << what;
        EXPECT_EQ(own->family, full->family) << what;
      }
    }
  }
}

TEST(TextFontLocator, AnInstalledFamilyNeedsNoFullMatchAndAnUnknownOneStillGetsAFace) {
  const int before = gdi::text::FullFontMatches();
  const auto mono = gdi::text::LocateFontFile("Liberation Mono", true, true);
  ASSERT_TRUE(mono.has_value());
  EXPECT_EQ(gdi::text::FullFontMatches(), before);

  const auto unknown = gdi::text::LocateFontFile("No Such Family", true, false);
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(gdi::text::FullFontMatches(), before + 1);

  // The full match gives the same file.
  const auto general = gdi::text::MatchAmongAllFaces("Liberation Mono", true, true);
  EXPECT_EQ(gdi::text::FullFontMatches(), before + 2);
  ASSERT_TRUE(general.has_value());
  EXPECT_TRUE(SameFile(general->path, mono->path)) << general->path << " and " << mono->path;
}

}  // namespace
