#pragma once
// The meter's second page ("全般2"): scale, labels and belts. It validates
// nothing itself: the control refuses what it does not accept.
#include <cstdint>

#include "ctlmodule/module_prop_page.h"

namespace teskar {

class CDyGeneral2PropPage final : public ctlmodule::CModulePropPage {
 public:
  CDyGeneral2PropPage();

  // Dialog control ids.
  static constexpr int32_t kBeltSizeEdit = 206;
  static constexpr int32_t kMinLabelEdit = 207;
  static constexpr int32_t kTitleLabelEdit = 208;
  static constexpr int32_t kLoLimitLabelEdit = 210;
  static constexpr int32_t kUnitLabelEdit = 211;
  static constexpr int32_t kHiLimitLabelEdit = 212;
  static constexpr int32_t kMiddleLabelEdit = 213;
  static constexpr int32_t kMaxLabelEdit = 214;
  static constexpr int32_t kScaleDivisionEdit = 215;
  static constexpr int32_t kAuxScaleDivisionEdit = 216;
  static constexpr int32_t kIntegerFigureEdit = 217;
  static constexpr int32_t kFloatFigureEdit = 218;
  static constexpr int32_t kShowScaleValueCheck = 219;
  static constexpr int32_t kScaleLengthEdit = 220;
  static constexpr int32_t kScaleLineWidthEdit = 221;
  static constexpr int32_t kShowLoBeltCheck = 229;
  static constexpr int32_t kShowMiddleBeltCheck = 230;
  static constexpr int32_t kShowHiBeltCheck = 231;
};

}  // namespace teskar
