/*
 * Wraps a device context whose drawing lands on a shared pixel bitmap, which pixels() hands out
 * for writing. The constructor selects that bitmap into the context and the destructor puts the
 * old one back. Each drawing call creates its pen, brush or font, selects it, draws, restores the
 * previous object and deletes its own. A canvas must therefore be drawn on and read between
 * construction and destruction.
 */
#include "canvas.h"

#include <cmath>

#include "base/codepage.h"
#include "base/numeric.h"
#include "gdi/objects.h"

namespace pictures {

namespace {

// A negative height asks for that character height in pixels. The Shift-JIS character set matches
// the code page 932 text that Text and TextWidth pass in. The caller deletes the font.
HFONT MakeFont(const TextStyle& style) {
  LOGFONT lf;
  lf.lfHeight = -style.pixels;
  lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = Utf8ToCp932(style.face);
  return CreateFontIndirect(lf);
}

}  // namespace

Canvas::Canvas(int width, int height, COLORREF fill)
    : pixels_(std::make_shared<gdi::Bitmap>(width, height, gdi::PixelFromColor(fill))) {
  // The bitmap starts filled with the fill colour. A transparent background mode stops text from
  // painting a box over it.
  target_ = CreateBitmapOver(pixels_);
  old_ = dc_.SelectObject(target_);
  dc_.SetBkMode(TRANSPARENT);
}

// The original bitmap is reselected first, so target_ is no longer selected when it is deleted.
Canvas::~Canvas() {
  dc_.SelectObject(old_);
  DeleteObject(target_);
}

void Canvas::Fill(RECT r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  dc_.FillRect(r, brush);
  DeleteObject(brush);
}

void Canvas::Frame(RECT r, COLORREF color, int width) {
  // Draws width nested one-pixel frames, each inset by one pixel. A width of 2 on {0,0,10,10}
  // draws {0,0,10,10} and then {1,1,9,9}.
  for (int i = 0; i < width; ++i) {
    HBRUSH brush = CreateSolidBrush(color);
    dc_.FrameRect(RECT{r.left + i, r.top + i, r.right - i, r.bottom - i}, brush);
    DeleteObject(brush);
  }
}

// Pen and brush are deselected before they are deleted, as with every drawing call here.
void Canvas::RoundBox(RECT r, int radius, COLORREF fill, COLORREF edge, int edgeWidth) {
  HPEN pen = CreatePen(PS_SOLID, edgeWidth, edge);
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN oldPen = dc_.SelectObject(pen);
  HBRUSH oldBrush = dc_.SelectObject(brush);
  dc_.RoundRect(r.left, r.top, r.right, r.bottom, radius, radius);
  dc_.SelectObject(oldPen);
  dc_.SelectObject(oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Canvas::Ellipse(RECT r, COLORREF fill, COLORREF edge) {
  HPEN pen = CreatePen(PS_SOLID, 1, edge);
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN oldPen = dc_.SelectObject(pen);
  HBRUSH oldBrush = dc_.SelectObject(brush);
  dc_.Ellipse(r);
  dc_.SelectObject(oldPen);
  dc_.SelectObject(oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Canvas::Line(int x1, int y1, int x2, int y2, COLORREF color, int width) {
  HPEN pen = CreatePen(PS_SOLID, width, color);
  HPEN old = dc_.SelectObject(pen);
  dc_.MoveTo(x1, y1);
  dc_.LineTo(x2, y2);
  dc_.SelectObject(old);
  DeleteObject(pen);
}

void Canvas::DashedLine(int x1, int y1, int x2, int y2, COLORREF color) {
  // Dashes are 4 pixels long and start every 8 pixels along the line, with the last one clamped to
  // the end. From (0,0) to (10,0), the dashes are 0 to 4 and 8 to 10. A zero-length line draws
  // nothing and never divides by zero.
  double length = std::hypot(x2 - x1, y2 - y1);
  for (double at = 0; at < length; at += 8) {
    double to = std::min(at + 4, length);
    Line(x1 + TruncToInt((x2 - x1) * at / length), y1 + TruncToInt((y2 - y1) * at / length),
         x1 + TruncToInt((x2 - x1) * to / length), y1 + TruncToInt((y2 - y1) * to / length), color);
  }
}

void Canvas::Text(int x, int y, std::string_view utf8, const TextStyle& style) {
  HFONT font = MakeFont(style);
  HFONT old = dc_.SelectObject(font);
  dc_.SetTextColor(style.color);
  dc_.TextOut(x, y, Utf8ToCp932(utf8));
  dc_.SelectObject(old);
  DeleteObject(font);
}

int Canvas::TextWidth(std::string_view utf8, const TextStyle& style) {
  HFONT font = MakeFont(style);
  HFONT old = dc_.SelectObject(font);
  SIZE size;
  dc_.GetTextExtentPoint(Utf8ToCp932(utf8), &size);
  dc_.SelectObject(old);
  DeleteObject(font);
  return size.cx;
}

// The text is centred across by its measured width, but down by style.pixels and then raised one
// pixel. For r.top 0, a height of 20 and 16-pixel text, y comes out at 1.
void Canvas::TextCentered(RECT r, std::string_view utf8, const TextStyle& style) {
  int width = TextWidth(utf8, style);
  Text(r.left + (r.Width() - width) / 2, r.top + (r.Height() - style.pixels) / 2 - 1, utf8, style);
}

}  // namespace pictures
