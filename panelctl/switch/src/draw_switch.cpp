// The four shapes of the switch, each drawn as its frame, its face, then the
// label and the focus mark on the face.
#include "panelctl/switch/draw_switch.h"

#include <algorithm>
#include <cstdint>

#include "ctlmodule/kept_selection.h"
#include "ctlmodule/solid_fill.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/frame.h"
#include "panelctl/round_frame.h"

namespace nivaro {

namespace {

enum class Axis : uint8_t { Vertical, Horizontal };

void Fill(gdi::DeviceContext& dc, const RECT& r, COLORREF colour) {
  OwnedObject<HBRUSH> brush(CreateSolidBrush(colour));
  dc.FillRect(r, brush);
}

COLORREF FaceColour(const SwitchLook& look) { return look.on ? look.onColor : look.offColor; }

// The label centred on the face (its top half a line above the centre) in
// the stock font, clipped to the face: in the fore colour, or embossed while
// disabled. Returns the box of the label's text.
RECT DrawLabel(gdi::DeviceContext& dc, const RECT& face, const SwitchLook& look) {
  ctlmodule::KeepSelection kept(dc);
  if (look.font) dc.SelectObject(look.font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  SIZE extent{0, 0};
  dc.AttributeDC().GetTextExtentPoint(look.label, &extent);
  const int32_t x = face.left + (face.right - face.left) / 2;
  const int32_t y = face.top + (face.bottom - face.top) / 2 - extent.cy / 2;
  if (look.enabled) {
    dc.SetTextColor(look.fore);
  } else {
    // Embossed: a white copy one pixel down and right under the shadow tone.
    dc.SetTextColor(RGB(255, 255, 255));
    dc.ExtTextOut(x + 1, y + 1, ETO_CLIPPED, &face, look.label);
    dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
  }
  dc.ExtTextOut(x, y, ETO_CLIPPED, &face, look.label);
  return RECT{x - extent.cx / 2, y, x - extent.cx / 2 + extent.cx, y + extent.cy};
}

// Two pixels around the label's text, kept on the face.
void DrawFocusMark(gdi::DeviceContext& dc, const RECT& face, const RECT& text) {
  RECT mark = text;
  InflateRect(&mark, 2, 2);
  mark = RECT{std::max(mark.left, face.left), std::max(mark.top, face.top), std::min(mark.right, face.right),
              std::min(mark.bottom, face.bottom)};
  dc.DrawFocusRect(mark);
}

void DrawLabelAndFocus(gdi::DeviceContext& dc, const RECT& face, const SwitchLook& look) {
  if (look.label.empty()) return;
  const RECT text = DrawLabel(dc, face, look);
  if (look.focused) DrawFocusMark(dc, face, text);
}

void DrawSquarePush(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look) {
  const int16_t frameType = look.on ? ftSunk : ftRaised;
  const RECT face = DrawFrame(dc, r, FrameSpec{frameType, look.bevelWidth, 0, look.frame});
  Fill(dc, face, FaceColour(look));
  DrawLabelAndFocus(dc, face, look);
}

void DrawRoundPush(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look) {
  const int16_t frameType = look.on ? ftSunk : ftRaised;
  const RECT face = DrawRoundFrame(dc, r,
                                   RoundFrameSpec{.frameType = frameType,
                                                  .bevelWidth = look.bevelWidth,
                                                  .borderWidth = 0,
                                                  .back = look.back,
                                                  .fill = look.frame});
  ctlmodule::FillWithoutOutline(dc, FaceColour(look), [&] { dc.Ellipse(face); });
  DrawLabelAndFocus(dc, face, look);
}

// The sunk slot, then the raised knob in the half of the state, the slot
// margin inside the slot's bevel.
void DrawSlide(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look, Axis axis) {
  RECT slot = DrawFrame(dc, r, FrameSpec{ftSunk, look.bevelWidth, 0, look.frame});
  InflateRect(&slot, -look.slotMargin, -look.slotMargin);
  RECT knob = slot;
  if (axis == Axis::Vertical) {
    const int32_t mid = slot.top + (slot.bottom - slot.top) / 2;
    (look.on ? knob.bottom : knob.top) = mid;
  } else {
    const int32_t mid = slot.left + (slot.right - slot.left) / 2;
    (look.on ? knob.left : knob.right) = mid;
  }
  const RECT face = DrawFrame(dc, knob, FrameSpec{ftRaised, look.bevelWidth, 0, look.frame});
  Fill(dc, face, FaceColour(look));
  DrawLabelAndFocus(dc, face, look);
}

}  // namespace

void DrawSwitch(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look) {
  switch (look.switchType) {
    case stSquarePush: DrawSquarePush(dc, r, look); break;
    case stEllipsePush: DrawRoundPush(dc, r, look); break;
    case stVertSlide: DrawSlide(dc, r, look, Axis::Vertical); break;
    case stHorzSlide: DrawSlide(dc, r, look, Axis::Horizontal); break;
    default:
      // Only a stream can hold another type: show the background rather
      // than whatever the off-screen bitmap held.
      Fill(dc, r, look.back);
      break;
  }
}

}  // namespace nivaro
