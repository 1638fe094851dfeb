// The four shapes of the switch. Push buttons are sunk and show OnColor
// while on, raised with OffColor while off; a slide's knob stands in the
// upper or right half of its sunk slot while on. The label and the focus
// mark sit centred on the face.
#include <algorithm>
#include <cstdint>

#include "dyswitch_ctrl.h"
#include "panelctl/frame.h"
#include "panelctl/on_off_events.h"
#include "panelctl/round_frame.h"
#include "switch_type.h"
#include "user/focus.h"

namespace {

void Fill(gdi::DeviceContext& dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  dc.FillRect(r, brush);
  DeleteObject(brush);
}

}  // namespace

void CDySwitchCtrl::DrawSwitch(gdi::DeviceContext& dc, const RECT& r) {
  switch (m_switchType) {
    case stSquarePush: DrawSquarePush(dc, r); break;
    case stEllipsePush: DrawRoundPush(dc, r); break;
    case stVertSlide: DrawVertSlide(dc, r); break;
    case stHorzSlide: DrawHorzSlide(dc, r); break;
    default:
      // Only a stream can hold another type: show the background rather
      // than whatever the off-screen bitmap held.
      Fill(dc, r, TranslateColor(GetBackColor()));
      break;
  }
}

void CDySwitchCtrl::DrawSquarePush(gdi::DeviceContext& dc, const RECT& r) { DrawPush(dc, r, false); }

void CDySwitchCtrl::DrawRoundPush(gdi::DeviceContext& dc, const RECT& r) { DrawPush(dc, r, true); }

void CDySwitchCtrl::DrawVertSlide(gdi::DeviceContext& dc, const RECT& r) { DrawSlide(dc, r, Axis::Vertical); }

void CDySwitchCtrl::DrawHorzSlide(gdi::DeviceContext& dc, const RECT& r) { DrawSlide(dc, r, Axis::Horizontal); }

void CDySwitchCtrl::DrawPush(gdi::DeviceContext& dc, const RECT& r, bool round) {
  const bool on = IsOn(m_value);
  m_frameType = on ? ftSunk : ftRaised;
  const COLORREF face = TranslateColor(on ? m_onColor : m_offColor);
  RECT f;
  if (round) {
    f = DrawRoundFrame(dc, r,
                       RoundFrameSpec{.frameType = m_frameType,
                                      .bevelWidth = m_bevelWidth,
                                      .borderWidth = 0,
                                      .back = TranslateColor(GetBackColor()),
                                      .fill = TranslateColor(m_frameColor)});
    HBRUSH brush = CreateSolidBrush(face);
    HPEN nullPen = CreatePen(PS_NULL, 0, 0);
    HBRUSH oldBrush = dc.SelectObject(brush);
    HPEN oldPen = dc.SelectObject(nullPen);
    dc.Ellipse(f);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    DeleteObject(nullPen);
    DeleteObject(brush);
  } else {
    f = DrawFrame(dc, r, FrameSpec{m_frameType, m_bevelWidth, 0, TranslateColor(m_frameColor)});
    Fill(dc, f, face);
  }
  DrawLabelAndFocus(dc, f);
}

// The 2-pixel margin between the slot's bevel and the knob, scaled for a
// metafile like the bevel.
int32_t CDySwitchCtrl::SlotMargin() const {
  if (m_scaleDen == 0) return 2;
  int64_t g = (int64_t{2} * m_scaleNum) / m_scaleDen;
  return static_cast<int32_t>(std::clamp<int64_t>(g, INT16_MIN, INT16_MAX));
}

void CDySwitchCtrl::DrawSlide(gdi::DeviceContext& dc, const RECT& r, Axis axis) {
  const bool on = IsOn(m_value);
  const COLORREF frameFill = TranslateColor(m_frameColor);
  m_frameType = ftSunk;
  RECT s = DrawFrame(dc, r, FrameSpec{m_frameType, m_bevelWidth, 0, frameFill});
  const int32_t g = SlotMargin();
  InflateRect(&s, -g, -g);

  RECT knob = s;
  if (axis == Axis::Vertical) {
    int32_t mid = s.top + (s.bottom - s.top) / 2;
    (on ? knob.bottom : knob.top) = mid;
  } else {
    int32_t mid = s.left + (s.right - s.left) / 2;
    (on ? knob.left : knob.right) = mid;
  }
  m_frameType = ftRaised;
  RECT f = DrawFrame(dc, knob, FrameSpec{m_frameType, m_bevelWidth, 0, frameFill});
  Fill(dc, f, TranslateColor(on ? m_onColor : m_offColor));
  DrawLabelAndFocus(dc, f);
}

void CDySwitchCtrl::DrawLabelAndFocus(gdi::DeviceContext& dc, const RECT& face) {
  if (m_switchLabel.empty()) return;
  HFONT previous = SelectStockFont(dc);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  SIZE extent{0, 0};
  dc.AttributeDC().GetTextExtentPoint(m_switchLabel, &extent);
  const int32_t x = face.left + (face.right - face.left) / 2;
  const int32_t y = face.top + (face.bottom - face.top) / 2 - extent.cy / 2;
  if (GetEnabled()) {
    dc.SetTextColor(TranslateColor(GetForeColor()));
  } else {
    // Embossed: a white copy one pixel down and right under the shadow tone.
    dc.SetTextColor(RGB(255, 255, 255));
    dc.ExtTextOut(x + 1, y + 1, ETO_CLIPPED, &face, m_switchLabel);
    dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
  }
  dc.ExtTextOut(x, y, ETO_CLIPPED, &face, m_switchLabel);
  if (previous) dc.SelectObject(previous);

  if (!GetHwnd() || GetFocus() != GetHwnd()) return;
  RECT mark{x - extent.cx / 2, y, x - extent.cx / 2 + extent.cx, y + extent.cy};
  InflateRect(&mark, 2, 2);
  mark = RECT{std::max(mark.left, face.left), std::max(mark.top, face.top), std::min(mark.right, face.right),
              std::min(mark.bottom, face.bottom)};
  dc.DrawFocusRect(mark);
}
