#pragma once
// DyLamp: an indicator lamp. Its face shows OnColor while Value is on and
// OffColor while it is off, square (corners rounded by RoundRate) or round,
// inside a bevelled frame, with LampLabel centred on it in the stock font and
// fore colour. Every change between off and on reports Change, then On or Off.
#include <string>

#include "dylamp_identity.h"
#include "panelctl/lamp/lamp_look.h"
#include "panelctl/panel_control.h"

namespace nivaro {

class CDyLampCtrl final : public CPanelControl<CDyLampCtrl, kDyLampIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  void DoPropExchange(CPropExchange& px) override;

  // Everything the drawing reads, colours translated.
  LampLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const LampLook& look);
  static LampLook MetafileLook(LampLook look, const RECT& bounds, int32_t controlWidth);

  // The state as of the last reported change, load or reset.
  BOOL PrevValue() const { return m_prevValue; }

 private:
  void OnValueChanged();
  void OnLookChanged();  // repaint and mark modified

  BOOL m_prevValue = FALSE;
  int16_t m_frameType = 0;
  int16_t m_bevelWidth = 0;
  int16_t m_borderWidth = 0;
  int16_t m_lampType = 0;
  int16_t m_roundRate = 0;
  OLE_COLOR m_onColor = 0;
  OLE_COLOR m_offColor = 0;
  BOOL m_value = FALSE;
  std::string m_lampLabel;  // code page 932
  OLE_COLOR m_frameColor = 0;
};

}  // namespace nivaro
