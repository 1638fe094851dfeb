/*
 * Implements ControlPainter, which wraps a device context handle and selects a font created from
 * the given LOGFONT for its lifetime. The destructor reselects the previous font and deletes the
 * created one. Each fill and line creates and deletes its own brush or pen, and text is drawn
 * transparent, so callers fill backgrounds first. Label strips the mnemonic marker, places the
 * text by alignment, and underlines the marked letter below the baseline.
 */
#include "control_painting.h"

#include "gdi/constants.h"
#include "gdi/objects.h"

namespace user {

std::string WithoutMnemonic(std::string_view marked) {
  std::string plain;
  for (size_t i = 0; i < marked.size(); ++i) {
    // '&' is dropped and the next character kept literally: "&&" gives "&" and "&File" gives
    // "File"; a trailing '&' stays.
    if (marked[i] == '&' && i + 1 < marked.size()) ++i;
    plain += marked[i];
  }
  return plain;
}

ControlPainter::ControlPainter(HDC dc, const LOGFONT& font)
    : dc_(gdi::DeviceContextFromHandle(dc)), font_(CreateFontIndirect(font)) {
  // Without a device context the font is created but not selected; the destructor still deletes
  // it, and ok() returns false so callers skip drawing.
  if (!dc_) return;
  previousFont_ = dc_->SelectObject(font_);
  dc_->SetBkMode(TRANSPARENT);
}

ControlPainter::~ControlPainter() {
  if (dc_) dc_->SelectObject(previousFont_);
  DeleteObject(font_);
}

void ControlPainter::Fill(const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  dc_->FillRect(r, brush);
  DeleteObject(brush);
}

void ControlPainter::Edge(const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left strips stop one pixel short, so the bottom and right colours own the corners.
  // Example: with {0, 0, 10, 10}, row 9 is the bottom colour across its full width.
  Fill(RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  Fill(RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void ControlPainter::RaisedEdge(const RECT& r) {
  Edge(r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  Edge(inner, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void ControlPainter::SunkenEdge(const RECT& r) {
  Edge(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  Edge(inner, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

void ControlPainter::Line(POINT from, POINT to, COLORREF color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HPEN previous = dc_->SelectObject(pen);
  dc_->MoveTo(from.x, from.y);
  dc_->LineTo(to.x, to.y);
  dc_->SelectObject(previous);
  DeleteObject(pen);
}

int32_t ControlPainter::TextHeight() {
  TEXTMETRIC tm;
  dc_->GetTextMetrics(&tm);
  return tm.tmHeight;
}

int32_t ControlPainter::TextWidth(std::string_view text) {
  SIZE size;
  dc_->GetTextExtentPoint(text, &size);
  return size.cx;
}

void ControlPainter::Text(int32_t x, int32_t y, std::string_view text, COLORREF color) {
  dc_->SetTextColor(color);
  dc_->TextOut(x, y, text);
}

void ControlPainter::Label(const RECT& r, std::string_view marked, COLORREF color, int align) {
  std::string plain = WithoutMnemonic(marked);
  int32_t width = TextWidth(plain);
  // Any align value other than 1 or 2 is treated as left.
  int32_t x = align == 1 ? r.left + (r.Width() - width) / 2 : align == 2 ? r.right - width : r.left;
  int32_t y = r.top + (r.Height() - TextHeight()) / 2;
  Text(x, y, plain, color);
  // Underline the marked letter.
  size_t marker = std::string_view::npos;
  // plainIndex counts characters of the stripped text, and "&&" advances it once. Example: "Save
  // &As" gives marker 5, the 'A' of "Save As".
  for (size_t i = 0, plainIndex = 0; i + 1 < marked.size(); ++i, ++plainIndex) {
    if (marked[i] != '&') continue;
    if (marked[i + 1] == '&') {
      ++i;
      continue;
    }
    marker = plainIndex;
    break;
  }
  if (marker == std::string_view::npos || marker >= plain.size()) return;
  int32_t from = x + TextWidth(std::string_view(plain).substr(0, marker));
  int32_t to = x + TextWidth(std::string_view(plain).substr(0, marker + 1));
  TEXTMETRIC tm;
  dc_->GetTextMetrics(&tm);
  // A one-pixel underline just below the baseline, as wide as the marked character.
  Fill(RECT{from, y + tm.tmAscent + 1, to, y + tm.tmAscent + 2}, color);
}

}  // namespace user
