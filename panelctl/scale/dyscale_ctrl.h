#pragma once
// DyScale: a graduated scale. Evenly spaced main ticks with auxiliary ticks
// between them, drawn as lines, as lines on a base line or as dots, vertical
// or horizontal, with a number beside every ShowStep-th tick starting at
// BaseValue and growing by ValueInc from one label to the next. It shows no
// value of its own and fires only the stock events.
#include "ctl/ole_control.h"
#include "panelctl/scale/draw_scale.h"

class CDyScaleCtrl final : public COleControl {
 public:
  CDyScaleCtrl();

  static const ControlClass& Class();
  static const ControlTable& Table();
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  void DoPropExchange(CPropExchange& px) override;
  void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) override;
  void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) override;

  // Everything the drawing reads, colours translated, the labels' font the stock font.
  ScaleLook Look() const;

 private:
  void OnLookChanged();  // repaint and mark modified

  int16_t m_integerFigure = 0;
  int16_t m_floatFigure = 0;
  int16_t m_scaleNum = 0;
  int16_t m_auxScaleNum = 0;
  int16_t m_showStep = 0;
  int16_t m_scaleLength = 0;
  int16_t m_scaleWidth = 0;
  int16_t m_scaleLineWidth = 0;
  int16_t m_scaleType = 0;
  int16_t m_showPosition = 0;
  int16_t m_scaleDirection = 0;
  int16_t m_showMargin = 0;
  OLE_COLOR m_scaleColor = 0;
  float m_baseValue = 0.0f;
  float m_valueInc = 0.0f;
};
