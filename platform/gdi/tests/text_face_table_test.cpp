/*
 * Checks the face-name table from stored names to the faces actually used. The system UI face
 * names, kept as code page 932 bytes, must convert to their full-width UTF-8 forms. MapFaceName
 * must send system names, aliases, installed names, the empty name and unknown or undecodable
 * names each to an installed face. RealizedFont::Realize must end up on that same mapped face when
 * given the raw bytes. SystemFaceNames must offer only system names, with the two UI faces first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codepage.h"
#include "gdi/font_engine.h"

namespace {

// The face names as the controls store them, in code page 932.
const std::string kMsPGothicCp932 = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
const std::string kMsGothicCp932 = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
const std::string kMsPMinchoCp932 = "\x82\x6c\x82\x72\x20\x82\x6f\x96\xbe\x92\xa9";

// Cp932ToUtf8 turns each stored byte name into the UTF-8 name that the mapping and the offered
// list are compared with.
TEST(TextFaceTable, CodePage932NamesAreTheFullWidthSystemNames) {
  EXPECT_EQ(Cp932ToUtf8(kMsPGothicCp932), "ＭＳ Ｐゴシック");
  EXPECT_EQ(Cp932ToUtf8(kMsGothicCp932), "ＭＳ ゴシック");
  EXPECT_EQ(Cp932ToUtf8(kMsPMinchoCp932), "ＭＳ Ｐ明朝");
}

// The lookup ignores letter case, so the upper-case spelling maps like the mixed-case one. An
// empty name gets the UI face. Unknown or undecodable names, and a name that is only a prefix of a
// system name, get the default Latin substitute.
TEST(TextFaceTable, MapsSystemFacesToInstalledFaces) {
  struct Case {
    std::string system;
    std::string installed;
  };
  const Case cases[] = {
      {Cp932ToUtf8(kMsPGothicCp932), "IPAPGothic"},
      {Cp932ToUtf8(kMsGothicCp932), "IPAGothic"},
      {Cp932ToUtf8(kMsPMinchoCp932), "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"ARIAL", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"System", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"IPAPGothic", "IPAPGothic"},
      {"", "IPAPGothic"},
      {"No Such Face 12345", "Liberation Sans"},
      {"\xff\xfe\x01garbage", "Liberation Sans"},
      // Half of the full-width name is not the name.
      {"ＭＳ Ｐ", "Liberation Sans"},
  };
  for (const Case& c : cases) EXPECT_EQ(gdi::MapFaceName(c.system), c.installed) << c.system;
}

// The face names here are the bytes as stored, not UTF-8, so these rows pass only if realisation
// converts the name before mapping it; the results match the UTF-8 rows above.
TEST(TextFaceTable, RealizedFontsUseTheMappedFace) {
  struct Case {
    std::string faceCp932;
    std::string actual;
  };
  const Case cases[] = {
      {kMsPGothicCp932, "IPAPGothic"},         {kMsGothicCp932, "IPAGothic"},      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"", "IPAPGothic"},
      {"Unknown", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfFaceName = c.faceCp932;
    EXPECT_EQ(gdi::RealizedFont::Realize(lf)->actualFace(), c.actual) << c.actual;
  }
}

}  // namespace

namespace {

// Every offered name must itself map to a non-empty face, so a control can hand any offered name
// back to Realize.
TEST(TextFaceTable, OffersTheSystemNamesUiFacesFirstWithoutAliases) {
  const std::vector<std::string> offered = gdi::SystemFaceNames();
  ASSERT_GE(offered.size(), 2u);
  EXPECT_EQ(offered[0], "ＭＳ Ｐゴシック");
  EXPECT_EQ(offered[1], "ＭＳ ゴシック");
  for (const std::string& name : offered) {
    EXPECT_NE(name, "MS PGothic") << "an alias is not offered";
    EXPECT_NE(name, "IPAPGothic") << "installed names are not offered";
    EXPECT_FALSE(gdi::MapFaceName(name).empty()) << name;
  }
}

}  // namespace
