#pragma once
// How a label breaks its caption into lines that fit its width.
//
// The rule:
//  - A line break (LF, or CR LF) always ends a line.
//  - A line may also break after a run of blanks (ASCII blanks and
//    ideographic spaces U+3000 alike) and between two characters when
//    either of them is a full-width (double-byte) character that is not a
//    blank, so Japanese text breaks anywhere and a Latin word keeps together.
//  - Lines are filled greedily: each takes as much as fits. The blank run at
//    a break is dropped (it is neither drawn nor counted against the width);
//    blanks at the start of the text or after a line break are kept.
//  - A piece with no break that fits (a word wider than the rectangle) keeps
//    whole on a line of its own and is clipped by the rectangle.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The width of a code page 932 text, in pixels.
using MeasureText = std::function<int32_t(std::string_view cp932)>;

// The lines of a code page 932 text wrapped to `width` pixels.
std::vector<std::string> WrapText(std::string_view cp932, int32_t width, const MeasureText& measure);

}  // namespace forms
