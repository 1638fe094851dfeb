#pragma once
// DyDigit: one float Value shown as a row of slanted seven-segment LED
// figures with a fixed number of positions and decimals, inside the common
// frame; Value is watched against LoLimit and HiLimit by the limit events.
#include "ctl/ole_control.h"
#include "panelctl/digit/draw_digits.h"

class CDyDigitCtrl final : public COleControl {
 public:
  CDyDigitCtrl();

  static const ControlClass& Class();
  static const ControlTable& Table();
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  void DoPropExchange(CPropExchange& px) override;
  void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) override;
  void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) override;

  // The value the last reported change left (what PrevValue points at).
  float PrevValue() const { return m_prevValue; }
  // Everything the drawing reads, colours translated.
  DigitLook Look() const;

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
