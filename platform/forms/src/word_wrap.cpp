#include "forms/word_wrap.h"

namespace forms {

namespace {

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// One character of a code page 932 text: one byte, or a lead byte and its trail.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < text.size();) {
    size_t length = IsLeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
    chars.push_back(text.substr(i, length));
    i += length;
  }
  return chars;
}

bool IsBlank(std::string_view c) { return c == " " || c == "\x81\x40"; }  // ASCII blank, ideographic space
bool IsFullWidth(std::string_view c) { return c.size() == 2; }

// A new line may start at character i (0 < i < n).
bool CanBreakBefore(const std::vector<std::string_view>& chars, size_t i) {
  const std::string_view before = chars[i - 1], here = chars[i];
  if (IsBlank(here)) return false;  // a blank run breaks after its end
  if (IsBlank(before)) return true;
  return IsFullWidth(before) || IsFullWidth(here);
}

std::string Join(const std::vector<std::string_view>& chars, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) s += chars[i];
  return s;
}

void WrapParagraph(std::string_view paragraph, int32_t width, const MeasureText& measure,
                   std::vector<std::string>* lines) {
  const std::vector<std::string_view> chars = SplitCharacters(paragraph);
  const size_t n = chars.size();
  if (n == 0) {
    lines->emplace_back();
    return;
  }
  size_t pos = 0;
  while (pos < n) {
    // The furthest place to break whose text, without the blank run before it, fits.
    size_t bestBreak = 0, bestEnd = 0;
    bool found = false;
    for (size_t b = pos + 1; b <= n; ++b) {
      if (b < n && !CanBreakBefore(chars, b)) continue;
      size_t end = b;
      if (b < n)
        while (end > pos && IsBlank(chars[end - 1])) --end;
      if (measure(Join(chars, pos, end)) > width) break;
      bestBreak = b;
      bestEnd = end;
      found = true;
    }
    if (!found) {
      // Nothing breakable fits: the piece up to the next break keeps whole
      // on its own line, and the rectangle clips it.
      size_t b = pos + 1;
      while (b < n && !CanBreakBefore(chars, b)) ++b;
      size_t end = b;
      if (b < n)
        while (end > pos + 1 && IsBlank(chars[end - 1])) --end;
      bestBreak = b;
      bestEnd = end;
    }
    lines->push_back(Join(chars, pos, bestEnd));
    pos = bestBreak;
  }
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int32_t width, const MeasureText& measure) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    size_t newline = text.find('\n', start);
    std::string_view paragraph = text.substr(start, newline == std::string_view::npos ? text.npos : newline - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, width, measure, &lines);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace forms
