#pragma once
// DySwitch: an on/off switch the user operates. Value is shown as a square
// or round push button (sunk while on) or as a knob in the upper/right half
// (on) or lower/left half (off) of a vertical or horizontal slot, with an
// optional label on the face. The mouse presses, drags and releases it, the
// keyboard toggles or sets it, automation puts it; every change of state is
// reported with Change, then On or Off.
#include <string>

#include "dyswitch_identity.h"
#include "panelctl/panel_control.h"
#include "panelctl/switch/switch_look.h"

namespace nivaro {

class CDySwitchCtrl final : public CPanelControl<CDySwitchCtrl, kDySwitchIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  void DoPropExchange(CPropExchange& px) override;
  // Takes the keys the current SwitchType acts on before translation.
  bool PreTranslateMessage(MSG& msg) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  // The left button and mouse moves, and key-downs, pass through the
  // switch's own handling before the framework's stock handling.
  LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // The hit rectangles of the current SwitchType in client pixels: the face
  // of a push button (both the same), the two knob positions of a slide.
  // False, and nothing written, for a type outside 0..3.
  bool GetSwitchRects(RECT* onRect, RECT* offRect) const;

  // Everything the drawing reads, colours translated, with the window's
  // enabled and focus state as it stands.
  SwitchLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const SwitchLook& look);
  static SwitchLook MetafileLook(SwitchLook look, const RECT& bounds, int32_t controlWidth);

  // What the tests look at besides automation: the stored BOOLs as they are.
  BOOL StoredValue() const { return m_value; }
  BOOL PrevValue() const { return m_prevValue; }

 private:
  void OnLButtonDown(POINT p);
  void OnMouseMove(POINT p);
  void OnLButtonUp();
  // Acts on a switch key, then hands the message to the stock KeyDown.
  void OnKeyDown(WPARAM key, LPARAM flags);
  // Whether the current SwitchType acts on the key (Space, or its arrows).
  bool IsSwitchKey(WPARAM key) const;
  bool HoldsCapture() const;
  // The control's own change of Value (mouse, keys): 0 or 1, repainted.
  void SetValueFromInput(bool on);
  // Change and On/Off when Value's state differs from m_prevValue's.
  void FireOnOffEvents();

  void OnValueChanged();
  void OnOnColorChanged();
  void OnOffColorChanged();
  void OnLookChanged();  // SwitchLabel, FrameColor: repaint, mark modified

  BOOL m_prevValue = FALSE;
  int16_t m_bevelWidth = 0;
  int16_t m_switchType = 0;
  OLE_COLOR m_onColor = 0;
  OLE_COLOR m_offColor = 0;
  BOOL m_value = FALSE;
  std::string m_switchLabel;  // code page 932 bytes
  OLE_COLOR m_frameColor = 0;
};

}  // namespace nivaro
