#pragma once
// DyScale's own page ("全般"): direction, tick shape, label side, tick
// counts and extent on the left; the numbers, their spacing and format, the
// line width and the label margin on the right. The colours are edited on
// the standard colour page, the label font on the font page.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyScalePropPage final : public CPanelPropPage {
 public:
  CDyScalePropPage();

  // Dialog control ids.
  static constexpr int32_t kFloatFigureEdit = 211;
  static constexpr int32_t kScaleLengthEdit = 269;
  static constexpr int32_t kScaleLineWidthEdit = 273;
  static constexpr int32_t kScaleDirectionList = 278;
  static constexpr int32_t kShowPositionList = 279;
  static constexpr int32_t kScaleTypeList = 280;
  static constexpr int32_t kBaseValueEdit = 281;
  static constexpr int32_t kValueIncEdit = 282;
  static constexpr int32_t kShowStepEdit = 283;
  static constexpr int32_t kScaleNumEdit = 284;
  static constexpr int32_t kAuxScaleNumEdit = 285;
  static constexpr int32_t kScaleWidthEdit = 288;
  static constexpr int32_t kShowMarginEdit = 289;
  static constexpr int32_t kIntegerFigureEdit = 290;
};

}  // namespace nivaro
