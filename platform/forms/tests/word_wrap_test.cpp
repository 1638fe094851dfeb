// The label word-wrap rule, measured with a fixed width per character:
// 1 unit for a single-byte character, 2 for a double-byte one.
#include "forms/word_wrap.h"

#include <gtest/gtest.h>

#include "base/codepage.h"

namespace {

int32_t UnitWidth(std::string_view cp932) {
  int32_t width = 0;
  for (size_t i = 0; i < cp932.size(); ++i) {
    uint8_t b = static_cast<uint8_t>(cp932[i]);
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    width += lead ? 2 : 1;
    if (lead) ++i;
  }
  return width;
}

std::vector<std::string> Wrap(std::string_view utf8, int32_t width) {
  std::vector<std::string> lines;
  for (const std::string& line : forms::WrapText(Utf8ToCp932(utf8), width, UnitWidth))
    lines.push_back(Cp932ToUtf8(line));
  return lines;
}

struct WrapCase {
  const char* text;
  int32_t width;
  std::vector<std::string> lines;
};

TEST(WordWrap, BreaksAfterBlankRunsAndBetweenFullWidthCharacters) {
  const WrapCase cases[] = {
      {"", 10, {}},
      {"fits", 10, {"fits"}},
      // The blank run at a break is dropped, whatever its length.
      {"one two three", 8, {"one two", "three"}},
      {"one   two", 5, {"one", "two"}},
      // A blank run overflowing the line still breaks there.
      {"abc      def", 4, {"abc", "def"}},
      // Ideographic spaces are blanks too.
      {"ab　　cd", 3, {"ab", "cd"}},
      // Full-width text breaks between any two characters.
      {"アイウエオ", 6, {"アイウ", "エオ"}},
      // A Latin word keeps together next to full-width text, which may break from it.
      {"アイword", 7, {"アイ", "word"}},
      // Leading blanks are kept unless the line breaks right after them.
      {"  ab", 10, {"  ab"}},
      {"          ab", 5, {"", "ab"}},
      // A word wider than the line keeps whole on a line of its own.
      {"abcdefgh", 3, {"abcdefgh"}},
      {"ab abcdefgh cd", 4, {"ab", "abcdefgh", "cd"}},
      // Line breaks always end a line; the blank run at a forced break stays.
      {"ab\r\ncd\nef", 10, {"ab", "cd", "ef"}},
      {"a\n\nb", 10, {"a", "", "b"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Wrap(c.text, c.width), c.lines);
  }
}

TEST(WordWrap, EveryLineTakesAtLeastOnePieceEvenOnAZeroWidth) {
  std::vector<std::string> lines = Wrap("ab アイ", 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"ab", "ア", "イ"}));
}

}  // namespace
