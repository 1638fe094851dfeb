#pragma once
// Drawing helpers shared by the standard controls and the window frame:
// fills, 3-D edges and labels in the control's font.
#include <string>
#include <string_view>

#include "dialog_state.h"
#include "gdi/device_context.h"
#include "gdi/handles.h"
#include "user/paint.h"
#include "user/win_types.h"

namespace user {

class ControlPainter {
 public:
  // Draws with `font` (the control's font when none is given), text on a
  // transparent background.
  ControlPainter(HDC dc, const LOGFONT& font);
  ~ControlPainter();
  ControlPainter(const ControlPainter&) = delete;
  ControlPainter& operator=(const ControlPainter&) = delete;

  bool ok() const { return dc_ != nullptr; }
  gdi::DeviceContext& dc() { return *dc_; }

  void Fill(const RECT& r, COLORREF color);
  // A one-pixel edge: `topLeft` on the top and left sides, `bottomRight` on the others.
  void Edge(const RECT& r, COLORREF topLeft, COLORREF bottomRight);
  void RaisedEdge(const RECT& r);  // a button's two-pixel edge
  void SunkenEdge(const RECT& r);  // a field's two-pixel edge
  void Line(POINT from, POINT to, COLORREF color);

  int32_t TextHeight();
  int32_t TextWidth(std::string_view text);
  void Text(int32_t x, int32_t y, std::string_view text, COLORREF color);
  // A label with its '&' mnemonic marker taken out and the marked letter
  // underlined; `align` 0 left, 1 centred, 2 right; centred vertically.
  void Label(const RECT& r, std::string_view marked, COLORREF color, int align);

 private:
  gdi::DeviceContext* dc_;
  HFONT font_;
  HFONT previousFont_;
};

// A standard control's WM_PAINT: `paint(painter)` between BeginPaint and
// EndPaint with the control's font; nothing is drawn when the device context
// cannot be had.
template <class Paint>
LRESULT PaintControl(HWND hwnd, Paint paint) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  {
    ControlPainter painter(ps.hdc, ControlFont(hwnd));
    if (painter.ok()) paint(painter);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

// The text of a label without its mnemonic marker ("&&" stays one '&').
std::string WithoutMnemonic(std::string_view marked);

}  // namespace user
