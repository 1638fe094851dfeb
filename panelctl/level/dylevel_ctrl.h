#pragma once
// DyLevel: a level bar in a bevelled frame. The bar grows from the Min end
// towards Max up to Value, in LoColor up to LoLimit, MiddleColor up to
// HiLimit and HiColor beyond; the rest shows BackColor. It runs vertically
// (Min at the bottom) or horizontally (Min at the left) and reports value
// changes and limit crossings through the limit events.
#include "dylevel_identity.h"
#include "panelctl/level/level_look.h"
#include "panelctl/limit_events.h"
#include "panelctl/panel_control.h"

namespace nivaro {

class CDyLevelCtrl final : public CPanelControl<CDyLevelCtrl, kDyLevelIdentity> {
 public:
  static const ControlClass& Class();
  static const ControlTable& Table();

  void DoPropExchange(CPropExchange& px) override;

  // Everything the drawing reads, colours translated.
  LevelLook Look() const;
  static void DrawLook(gdi::DeviceContext& dc, const RECT& r, const LevelLook& look);
  static LevelLook MetafileLook(LevelLook look, const RECT& bounds, int32_t controlWidth);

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

}  // namespace nivaro
