#pragma once
// DyDigit's page "全般": the frame, the value and its limits, the figures and
// their look, each field bound to its property by name. The page checks
// nothing: the control's Set functions refuse what they must.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

class CDyDigitPropPage final : public CPanelPropPage {
 public:
  CDyDigitPropPage();
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

  static constexpr int32_t kFrameTypeList = 201;
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kBorderWidthEdit = 203;
  static constexpr int32_t kValueEdit = 204;
  static constexpr int32_t kLoLimitEdit = 205;
  static constexpr int32_t kHiLimitEdit = 206;
  static constexpr int32_t kFrameMarginEdit = 207;
  static constexpr int32_t kSegmentMarginEdit = 208;
  static constexpr int32_t kLedWidthEdit = 209;
  static constexpr int32_t kFigureEdit = 210;
  static constexpr int32_t kFloatFigureEdit = 211;
  static constexpr int32_t kSlantEdit = 212;

  // The help context WM_HELP opens for a dialog control.
  static uint32_t HelpContextOf(int32_t controlId);

 private:
  int32_t m_bevelWidth = 0;
  int32_t m_borderWidth = 0;
  int32_t m_figure = 0;
  int32_t m_floatFigure = 0;
  int32_t m_frameMargin = 0;
  int32_t m_frameType = -1;
  int32_t m_ledWidth = 0;
  int32_t m_segmentMargin = 0;
  int32_t m_slant = 0;
  float m_hiLimit = 0.0f;
  float m_loLimit = 0.0f;
  float m_value = 0.0f;
};
