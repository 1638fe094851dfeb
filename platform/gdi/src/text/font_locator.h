#pragma once
// Finds the file of an installed face through fontconfig.
#include <optional>
#include <string>
#include <string_view>

namespace gdi::text {

struct FontFile {
  std::string path;
  int index = 0;       // face index inside a collection file
  std::string family;  // the family fontconfig matched, which may differ from the one asked for
};

// fontconfig's best match for the family (asking for the bold and italic
// files where the family has them): the face itself when installed,
// otherwise the closest installed scalable face. Empty only when fontconfig
// knows no font at all. Call with the engine lock held.
std::optional<FontFile> LocateFontFile(std::string_view family, bool bold, bool italic);

// The two ways of asking, uncached (engine lock held). Among all faces:
// fontconfig's full match, the configuration's substitution rules applied.
// Among the faces of exactly that family: the fast path, nullopt when none of
// them is installed.
std::optional<FontFile> MatchAmongAllFaces(std::string_view family, bool bold, bool italic);
std::optional<FontFile> MatchAmongFamilyFaces(std::string_view family, bool bold, bool italic);
// How many full matches the process has asked for.
int FullFontMatches();

}  // namespace gdi::text
