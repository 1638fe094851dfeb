#pragma once
// DyDigit: one float Value shown as a row of slanted seven-segment LED
// figures with a fixed number of positions and decimals, inside the common
// frame; Value is watched against LoLimit and HiLimit by the limit events.
#include "dydigit_identity.h"
#include "panelctl/digit/draw_digits.h"
#include "panelctl/panel_control.h"

namespace nivaro {

class CDyDigitCtrl final : public CPanelControl<CDyDigitCtrl, kDyDigitIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  void DoPropExchange(CPropExchange& px) override;

  // The value the last reported change left (what PrevValue points at).
  float PrevValue() const { return m_prevValue; }
  // Everything the drawing reads, colours translated.
  DigitLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const DigitLook& look);
  static DigitLook MetafileLook(DigitLook look, const RECT& bounds, int32_t controlWidth);

 private:
  void OnLedColorChanged();
  void OnValueChanged();
  void OnLimitChanged();

  float m_prevValue = 0.0f;
  int16_t m_bevelWidth = 0;
  int16_t m_borderWidth = 0;
  int16_t m_frameType = 0;
  int16_t m_figure = 0;
  int16_t m_floatFigure = 0;
  int16_t m_frameMargin = 0;
  int16_t m_ledWidth = 0;
  int16_t m_segmentMargin = 0;
  int16_t m_slant = 0;
  OLE_COLOR m_ledColor = 0;
  float m_value = 0.0f;
  float m_hiLimit = 0.0f;
  float m_loLimit = 0.0f;
};

}  // namespace nivaro
