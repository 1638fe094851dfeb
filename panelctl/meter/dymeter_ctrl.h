#pragma once
// DyMeter: an analog needle meter. A needle over a graduated dial shows
// Value between Min and Max; the stretch from HiLimit to the Max end is red;
// four scale labels and a title and unit line are written on the dial.
// MeterType picks an instrument dial (a quarter arc over a pivot at the
// bottom) or a round dial (a clockwise scale between two free angles).
// Value is watched against LoLimit and HiLimit by the limit events.
#include <string>

#include "dymeter_identity.h"
#include "panelctl/limit_events.h"
#include "panelctl/meter/meter_look.h"
#include "panelctl/panel_control.h"

namespace nivaro {

class CDyMeterCtrl final : public CPanelControl<CDyMeterCtrl, kDyMeterIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  void DoPropExchange(CPropExchange& px) override;

  // Everything the drawing reads, colours translated, the stock font's handle.
  MeterLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const MeterLook& look);
  static MeterLook MetafileLook(MeterLook look, const RECT& bounds, int32_t controlWidth);

  // The value the last reported change left (what PrevValue points at).
  float PrevValue() const { return m_prevValue; }

 private:
  void OnValueChanged();
  void OnDialChanged();      // repaint and mark modified
  void OnLoLimitChanged();   // mark modified only: the lower limit is not drawn
  void OnPositionChanged();  // the positions show only on the round dial
  LimitedValue Limited();

  float m_prevValue = 0.0f;
  int16_t m_frameType = 0;
  int16_t m_bevelWidth = 0;
  int16_t m_borderWidth = 0;
  int16_t m_scaleDivision = 0;
  int16_t m_meterType = 0;
  int16_t m_jointSize = 0;
  int16_t m_scaleSize = 0;
  int16_t m_needleWidth = 0;
  int16_t m_scaleLineWidth = 0;
  float m_min = 0.0f;
  float m_max = 0.0f;
  float m_value = 0.0f;
  float m_loLimit = 0.0f;
  float m_hiLimit = 0.0f;
  std::string m_unitLabel;  // code page 932, as every text the control keeps
  std::string m_titleLabel;
  OLE_COLOR m_panelColor = 0;
  OLE_COLOR m_needleColor = 0;
  std::string m_minLabel;
  std::string m_maxLabel;
  std::string m_middleLabel;
  std::string m_limitLabel;
  OLE_COLOR m_frameColor = 0;
  int16_t m_minPosition = 0;
  int16_t m_maxPosition = 0;
  OLE_COLOR m_scaleColor = 0;
  OLE_COLOR m_jointColor = 0;
};

}  // namespace nivaro
