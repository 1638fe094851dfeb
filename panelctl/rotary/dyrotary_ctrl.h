#pragma once
// DyRotary: a knob on a round dial with major and auxiliary ticks, turned
// clockwise from MinPosition to MaxPosition by dragging it with the mouse or
// with PageUp, PageDown, Up and Down. Free (vtVolume), it sets the float
// Value anywhere between Min and Max; stepped (vtSwitch), it sets
// RotationValue to one of the steps 0 .. RotationDivision. A finished turn
// fires Change with pointers to the previous value and previous step.
#include "dyrotary_identity.h"
#include "panelctl/panel_control.h"
#include "panelctl/rotary/draw_rotary.h"

namespace nivaro {

class CDyRotaryCtrl final : public CPanelControl<CDyRotaryCtrl, kDyRotaryIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  bool PreTranslateMessage(MSG& msg) override;
  void DoPropExchange(CPropExchange& px) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // What the last reported change left (what the Change parameters point at).
  float PrevValue() const { return m_prevValue; }
  int16_t PrevRotationValue() const { return m_prevRotationValue; }
  // Everything the drawing reads, colours translated.
  RotaryLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const RotaryLook& look);
  static RotaryLook MetafileLook(RotaryLook look, const RECT& bounds, int32_t controlWidth);
  // The dial face of the control's size: its inscribed circle takes presses.
  RECT DialRect() const;

 private:
  bool Stepped() const;
  void OnValueChanged();
  void OnDialChanged();  // repaint and mark modified
  void OnKnobColorChanged();
  void FireChange();
  // The input handlers, in client pixels.
  void OnLButtonDown(int32_t x, int32_t y);
  void OnMouseMove(int32_t x, int32_t y);
  void OnLButtonUp();
  void OnKeyDown(uint32_t key);
  // Sets the active value from the angle of (x, y); repaints when it changed.
  void TurnTo(int32_t x, int32_t y);

  float m_prevValue = 0.0f;
  int16_t m_prevRotationValue = 0;
  int16_t m_bevelWidth = 0;
  int16_t m_rotationDivision = 0;
  int16_t m_rotationValue = 0;
  int16_t m_scaleDivision = 0;
  int16_t m_scaleLength = 0;
  int16_t m_auxScaleDivision = 0;
  int16_t m_scaleLineWidth = 0;
  int16_t m_knobSize = 0;
  int16_t m_volumeType = 0;
  int16_t m_knobType = 0;
  float m_value = 0.0f;
  float m_min = 0.0f;
  float m_max = 0.0f;
  int16_t m_minPosition = 0;
  int16_t m_maxPosition = 0;
  OLE_COLOR m_volumeColor = 0;
  OLE_COLOR m_scaleColor = 0;
  OLE_COLOR m_knobColor = 0;
};

}  // namespace nivaro
