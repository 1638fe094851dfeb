/*
 * Splits a script line into words and takes a command's value from them: SplitScriptLine keeps
 * each word's start so that ValueFrom can return an unquoted value as the rest of the line.
 */
#include "script_words.h"

namespace {
// A carriage return counts as a blank, so a line ending in CR LF loses it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

bool SplitScriptLine(std::string_view line, std::vector<ScriptWord>* words, std::string* error) {
  words->clear();
  size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return true;
    ScriptWord word;
    word.begin = i;
    if (line[i] != '"') {
      while (i < line.size() && !IsBlank(line[i])) word.text += line[i++];
      words->push_back(std::move(word));
      continue;
    }
    word.quoted = true;
    bool closed = false;
    for (++i; i < line.size() && !closed; ++i) {
      // A backslash escapes only a quote or a backslash; before any other character both are kept
      // as written.
      if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word.text += line[++i];
      } else if (line[i] == '"') {
        closed = true;
      } else {
        word.text += line[i];
      }
    }
    if (!closed) {
      *error = "a quoted text that starts at column " + std::to_string(word.begin + 1) + " never ends";
      return false;
    }
    // Here i is just past the closing quote, so "a"b is refused.
    if (i < line.size() && !IsBlank(line[i])) {
      *error = "a quoted text must be followed by a blank (column " + std::to_string(i + 1) + ")";
      return false;
    }
    words->push_back(std::move(word));
  }
}

bool ValueFrom(std::string_view line, const std::vector<ScriptWord>& words, size_t n, std::string* value,
               std::string* error) {
  const ScriptWord& first = words.at(n);
  if (!first.quoted) {
    // Runs to the line's end with trailing blanks dropped: "a  b " gives "a  b".
    std::string_view rest = line.substr(first.begin);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    *value = std::string(rest);
    return true;
  }
  if (n + 1 != words.size()) {
    *error = "a quoted value must end the line";
    return false;
  }
  *value = first.text;
  return true;
}
