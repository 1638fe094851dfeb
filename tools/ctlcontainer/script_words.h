#pragma once
// A script line split into words. Blanks separate words; a word that begins
// with a double quote runs to the matching quote and may hold blanks or
// nothing at all ("" is the empty text), with \" and \\ for a quote and a
// backslash inside it. A quote inside an unquoted word is an ordinary character.
#include <string>
#include <string_view>
#include <vector>

struct ScriptWord {
  std::string text;  // without the quotes, escapes resolved
  size_t begin = 0;  // where the word starts in the line
  bool quoted = false;
};

// False, with the reason in *error, for a quoted word that never ends or is
// followed by something other than a blank.
bool SplitScriptLine(std::string_view line, std::vector<ScriptWord>* words, std::string* error);

// The value that starts at word n: a quoted word's text when it ends the
// line, else the line from that word on, as written (blanks inside kept).
// False, with the reason in *error, for a quoted word that does not end the line.
bool ValueFrom(std::string_view line, const std::vector<ScriptWord>& words, size_t n, std::string* value,
               std::string* error);
