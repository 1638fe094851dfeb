#pragma once
// DyLevel: a level bar in a bevelled frame. The bar grows from the Min end
// towards Max up to Value, in LoColor up to LoLimit, MiddleColor up to
// HiLimit and HiColor beyond; the rest shows BackColor. It runs vertically
// (Min at the bottom) or horizontally (Min at the left) and reports value
// changes and limit crossings through the limit events.
#include "ctl/ole_control.h"
#include "panelctl/level/level_look.h"
#include "panelctl/limit_events.h"

class CDyLevelCtrl final : public COleControl {
 public:
  CDyLevelCtrl();

  static const ControlClass& Class();
  static const ControlTable& Table();
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  void DoPropExchange(CPropExchange& px) override;
  void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) override;
  void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) override;

  // Everything the drawing reads, colours translated.
  LevelLook Look() const;

  float PrevValue() const { return m_prevValue; }

 private:
  void OnValueChanged();
  void OnBarChanged();         // repaint and mark modified
  void OnFrameColorChanged();  // mark modified only: the colour shows at the next paint
  LimitedValue Limited();

  float m_prevValue = 0.0f;
  int16_t m_frameType = 0;
  int16_t m_bevelWidth = 0;
  int16_t m_borderWidth = 0;
  int16_t m_levelType = 0;
  float m_value = 0.0f;
  float m_min = 0.0f;
  float m_max = 0.0f;
  float m_loLimit = 0.0f;
  float m_hiLimit = 0.0f;
  OLE_COLOR m_loColor = 0;
  OLE_COLOR m_middleColor = 0;
  OLE_COLOR m_hiColor = 0;
  OLE_COLOR m_frameColor = 0;
};
