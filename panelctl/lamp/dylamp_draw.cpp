// How a DyLamp paints: the frame, then the face in the colour of the state,
// then the label centred on the face.
#include "dylamp_ctrl.h"
#include "gdi/objects.h"
#include "lamp_type.h"
#include "panelctl/frame.h"
#include "panelctl/round_frame.h"
#include "round_rect_frame.h"

namespace {

// The face's objects for one draw: the null pen and a brush of the face
// colour; on leaving, the pen, brush and font of before come back.
class FaceObjects {
 public:
  FaceObjects(gdi::DeviceContext& dc, COLORREF face) : dc_(dc) {
    pen_ = CreatePen(PS_NULL, 0, 0);
    brush_ = CreateSolidBrush(face);
    oldPen_ = dc.SelectObject(pen_);
    oldBrush_ = dc.SelectObject(brush_);
    oldFont_ = dc.GetCurrentFont();
  }
  ~FaceObjects() {
    dc_.SelectObject(oldPen_);
    dc_.SelectObject(oldBrush_);
    dc_.SelectObject(oldFont_);
    DeleteObject(pen_);
    DeleteObject(brush_);
  }
  FaceObjects(const FaceObjects&) = delete;
  FaceObjects& operator=(const FaceObjects&) = delete;

 private:
  gdi::DeviceContext& dc_;
  HPEN pen_, oldPen_;
  HBRUSH brush_, oldBrush_;
  HFONT oldFont_;
};

// The label centred on box (its top half a line above the centre), clipped to box.
void DrawLabel(gdi::DeviceContext& dc, const RECT& box, const std::string& label, COLORREF color) {
  dc.SetTextColor(color);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  if (label.empty()) return;
  TEXTMETRIC tm{};
  dc.GetTextMetrics(&tm);
  const int32_t x = box.left + (box.right - box.left) / 2;
  const int32_t y = box.top + (box.bottom - box.top) / 2 - tm.tmHeight / 2;
  dc.ExtTextOut(x, y, ETO_CLIPPED, &box, label);
}

}  // namespace

// A LampType outside the two shapes (only a stream can hold one) shows the
// background colour rather than whatever the bitmap held.
void CDyLampCtrl::DrawLamp(gdi::DeviceContext& dc, const RECT& r) {
  if (m_lampType == ltSquare) {
    DrawSquareLamp(dc, r);
  } else if (m_lampType == ltEllipse) {
    DrawRoundLamp(dc, r);
  } else {
    HBRUSH back = CreateSolidBrush(TranslateColor(GetBackColor()));
    dc.FillRect(r, back);
    DeleteObject(back);
  }
}

void CDyLampCtrl::DrawSquareLamp(gdi::DeviceContext& dc, const RECT& r) {
  RECT inner;
  SIZE corner{0, 0};
  if (m_roundRate != 0) {
    inner = DrawRoundRectFrame(dc, r,
                               RoundRectFrameSpec{m_frameType, m_bevelWidth, m_borderWidth, m_roundRate,
                                                  TranslateColor(GetBackColor()), TranslateColor(m_frameColor)},
                               &corner);
  } else {
    inner = DrawFrame(dc, r, FrameSpec{m_frameType, m_bevelWidth, m_borderWidth, TranslateColor(m_frameColor)});
  }
  FaceObjects objects(dc, TranslateColor(m_value ? m_onColor : m_offColor));
  SelectStockFont(dc);
  if (m_roundRate != 0 && corner.cx != 0) {
    dc.RoundRect(inner.left, inner.top, inner.right, inner.bottom, corner.cx, corner.cy);
  } else {
    // With the null pen this fills exactly the rectangle the frame returned.
    inner.right += 1;
    inner.bottom += 1;
    dc.Rectangle(inner);
  }
  DrawLabel(dc, inner, m_lampLabel, TranslateColor(GetForeColor()));
}

void CDyLampCtrl::DrawRoundLamp(gdi::DeviceContext& dc, const RECT& r) {
  const RECT q = DrawRoundFrame(dc, r,
                                RoundFrameSpec{.frameType = m_frameType,
                                               .bevelWidth = m_bevelWidth,
                                               .borderWidth = m_borderWidth,
                                               .back = TranslateColor(GetBackColor()),
                                               .fill = TranslateColor(m_frameColor),
                                               .none = RoundFrameNone::FillAndInset});
  FaceObjects objects(dc, TranslateColor(m_value ? m_onColor : m_offColor));
  SelectStockFont(dc);
  dc.Ellipse(q);
  DrawLabel(dc, q, m_lampLabel, TranslateColor(GetForeColor()));
}
