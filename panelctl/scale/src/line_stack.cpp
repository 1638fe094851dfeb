/*
 * Draws stacks of one-pixel lines in one colour. LinesInside first trims a stack's k to a window.
 * Rows or Columns then add the lines to the work tally and either draw each with MoveTo and
 * LineTo, or fill one rectangle when the constructor made a brush. The brush exists only on a
 * context that is not recording and maps in MM_TEXT.
 */
#include "line_stack.h"

#include <algorithm>

#include "scale_coordinates.h"

namespace nivaro {

LineRange LinesInside(int32_t s, int32_t sign, int32_t width, int32_t low, int32_t high) {
  int64_t from = 0, to = int64_t{width} - 1;
  if (sign < 0) {  // s - k in [low, high]
    // With sign < 0 the stack runs downward. For example, s = 10, width = 5, low = 8 and high = 20
    // give k from 0 to 2, which is rows 10, 9 and 8.
    from = std::max<int64_t>(from, int64_t{s} - high);
    to = std::min<int64_t>(to, int64_t{s} - low);
  } else {  // s + k in [low, high]
    from = std::max<int64_t>(from, int64_t{low} - s);
    to = std::min<int64_t>(to, int64_t{high} - s);
  }
  return {Clamp32(from), Clamp32(to)};
}

LineStack::LineStack(gdi::DeviceContext& dc, COLORREF colour, ScaleWork* work) : dc_(dc), work_(work) {
  if (!dc.IsRecording() && dc.GetMapMode() == MM_TEXT) fill_.emplace(CreateSolidBrush(colour));
}

void LineStack::Rows(int32_t x0, int32_t x1, int32_t y0, int32_t sign, LineRange lines) {
  if (lines.from > lines.to) return;
  if (work_) work_->linesDrawn += int64_t{lines.to} - lines.from + 1;
  if (!fill_) {
    for (int32_t k = lines.from; k <= lines.to; ++k) Line(x0, y0 + sign * k, x1, y0 + sign * k);
    return;
  }
  // ya and yb are the first and last row drawn; with sign < 0 ya is the larger, so min and max
  // order them for the rectangle.
  const int32_t ya = y0 + sign * lines.from, yb = y0 + sign * lines.to;
  Fill(Along(x0, x1), std::min(ya, yb), std::max(ya, yb), true);
}

void LineStack::Columns(int32_t y0, int32_t y1, int32_t x0, int32_t sign, LineRange lines) {
  if (lines.from > lines.to) return;
  if (work_) work_->linesDrawn += int64_t{lines.to} - lines.from + 1;
  if (!fill_) {
    for (int32_t k = lines.from; k <= lines.to; ++k) Line(x0 + sign * k, y0, x0 + sign * k, y1);
    return;
  }
  const int32_t xa = x0 + sign * lines.from, xb = x0 + sign * lines.to;
  Fill(Along(y0, y1), std::min(xa, xb), std::max(xa, xb), false);
}

// The pixels a line from a to b colours along its length: a up to b, b left out.
LineStack::Span LineStack::Along(int32_t a, int32_t b) {
  // A line drawn downward covers a, a - 1 .. b + 1. For example, a = 5 and b = 2 colour 5, 4 and
  // 3, giving the span [3, 6).
  return a <= b ? Span{a, b} : Span{int64_t{b} + 1, int64_t{a} + 1};
}

void LineStack::Fill(Span along, int32_t low, int32_t high, bool rows) {
  // A line from a point to itself colours nothing, so no rectangle is filled.
  if (along.from >= along.to) return;
  // A RECT's right and bottom are exclusive, so high + 1 takes in the last line of the stack.
  const RECT box = rows ? RECT{Clamp32(along.from), low, Clamp32(along.to), high + 1}
                        : RECT{low, Clamp32(along.from), high + 1, Clamp32(along.to)};
  dc_.FillRect(box, *fill_);
}

void LineStack::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  dc_.MoveTo(x0, y0);
  dc_.LineTo(x1, y1);
}

}  // namespace nivaro
