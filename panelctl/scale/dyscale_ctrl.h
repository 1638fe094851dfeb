#pragma once
// DyScale: a graduated scale. Evenly spaced main ticks with auxiliary ticks
// between them, drawn as lines, as lines on a base line or as dots, vertical
// or horizontal, with a number beside every ShowStep-th tick starting at
// BaseValue and growing by ValueInc from one label to the next. It shows no
// value of its own and fires only the stock events.
#include "dyscale_identity.h"
#include "panelctl/panel_control.h"
#include "panelctl/scale/draw_scale.h"

namespace nivaro {

class CDyScaleCtrl final : public CPanelControl<CDyScaleCtrl, kDyScaleIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  void DoPropExchange(CPropExchange& px) override;

  // Everything the drawing reads, colours translated, the labels' font the stock font.
  ScaleLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const ScaleLook& look);
  static ScaleLook MetafileLook(ScaleLook look, const RECT& bounds, int32_t controlWidth);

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

}  // namespace nivaro
