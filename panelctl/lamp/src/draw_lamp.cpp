// How a DyLamp paints: the frame, then the face in the colour of the state,
// then the label centred on the face.
#include "panelctl/lamp/draw_lamp.h"

#include "ctlmodule/kept_selection.h"
#include "ctlmodule/solid_fill.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/frame.h"
#include "panelctl/lamp/round_rect_frame.h"
#include "panelctl/round_frame.h"

namespace nivaro {

namespace {

enum class FaceShape : uint8_t { Rectangle, RoundedRectangle, Ellipse };

// The face with the null pen and a brush of the state's colour, corners
// rounded with the corner circles' diameter.
void DrawFace(gdi::DeviceContext& dc, const RECT& face, FaceShape shape, SIZE corner, const LampLook& look) {
  ctlmodule::FillWithoutOutline(dc, look.on ? look.onColor : look.offColor, [&] {
    switch (shape) {
      case FaceShape::Rectangle: dc.Rectangle(face); break;
      case FaceShape::RoundedRectangle:
        dc.RoundRect(face.left, face.top, face.right, face.bottom, corner.cx, corner.cy);
        break;
      case FaceShape::Ellipse: dc.Ellipse(face); break;
    }
  });
}

// The label centred on box (its top half a line above the centre) in the
// stock font and the fore colour, clipped to box.
void DrawLabel(gdi::DeviceContext& dc, const RECT& box, const LampLook& look) {
  ctlmodule::KeepSelection kept(dc);
  if (look.font) dc.SelectObject(look.font);
  dc.SetTextColor(look.fore);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  if (look.label.empty()) return;
  TEXTMETRIC tm{};
  dc.GetTextMetrics(&tm);
  const int32_t x = box.left + (box.right - box.left) / 2;
  const int32_t y = box.top + (box.bottom - box.top) / 2 - tm.tmHeight / 2;
  dc.ExtTextOut(x, y, ETO_CLIPPED, &box, look.label);
}

// The rounded frame when RoundRate asks for corners and they are large
// enough for the frame's bevels, else the plain frame; the face inside it.
void DrawSquareLamp(gdi::DeviceContext& dc, const RECT& r, const LampLook& look) {
  RECT inner;
  SIZE corner{0, 0};
  if (look.roundRate != 0) {
    inner = DrawRoundRectFrame(
        dc, r,
        RoundRectFrameSpec{look.frameType, look.bevelWidth, look.borderWidth, look.roundRate, look.back, look.frame},
        &corner);
  } else {
    inner = DrawFrame(dc, r, FrameSpec{look.frameType, look.bevelWidth, look.borderWidth, look.frame});
  }
  if (look.roundRate != 0 && corner.cx != 0) {
    DrawFace(dc, inner, FaceShape::RoundedRectangle, corner, look);
    DrawLabel(dc, inner, look);
    return;
  }
  // With the null pen a rectangle leaves out its last row and column: widened
  // by one, the face fills exactly the rectangle the frame returned.
  const RECT face{inner.left, inner.top, inner.right + 1, inner.bottom + 1};
  DrawFace(dc, face, FaceShape::Rectangle, corner, look);
  DrawLabel(dc, face, look);
}

void DrawRoundLamp(gdi::DeviceContext& dc, const RECT& r, const LampLook& look) {
  const RECT square = DrawRoundFrame(dc, r,
                                     RoundFrameSpec{.frameType = look.frameType,
                                                    .bevelWidth = look.bevelWidth,
                                                    .borderWidth = look.borderWidth,
                                                    .back = look.back,
                                                    .fill = look.frame,
                                                    .none = RoundFrameNone::FillAndInset});
  DrawFace(dc, square, FaceShape::Ellipse, SIZE{0, 0}, look);
  DrawLabel(dc, square, look);
}

void FillBackground(gdi::DeviceContext& dc, const RECT& r, COLORREF back) {
  OwnedObject<HBRUSH> brush(CreateSolidBrush(back));
  dc.FillRect(r, brush);
}

}  // namespace

// A LampType outside the two shapes (only a stream can hold one) shows the
// background colour rather than whatever the bitmap held.
void DrawLamp(gdi::DeviceContext& dc, const RECT& r, const LampLook& look) {
  if (look.lampType == ltSquare) DrawSquareLamp(dc, r, look);
  else if (look.lampType == ltEllipse) DrawRoundLamp(dc, r, look);
  else FillBackground(dc, r, look.back);
}

}  // namespace nivaro
