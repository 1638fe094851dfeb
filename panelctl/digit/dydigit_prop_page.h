#pragma once
// DyDigit's page "全般": the frame, the value and its limits, the figures and
// their look, each field bound to its property by name. The page checks
// nothing: the control's Set functions refuse what they must.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyDigitPropPage final : public CPanelPropPage {
 public:
  CDyDigitPropPage();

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
};

}  // namespace nivaro
