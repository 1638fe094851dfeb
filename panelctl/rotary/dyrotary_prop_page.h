#pragma once
// DyRotary's page "全般": the bevel, the dial's end positions and mode, the
// value range, value and steps, the ticks and the knob, each field bound to
// its property by name. The page checks nothing: the control's Set
// functions refuse what they must; RotationDivision is applied before
// RotationValue, which is judged against it.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyRotaryPropPage final : public CPanelPropPage {
 public:
  CDyRotaryPropPage();

  // Dialog control ids.
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kValueEdit = 204;
  static constexpr int32_t kMinEdit = 216;
  static constexpr int32_t kMaxEdit = 217;
  static constexpr int32_t kScaleDivisionEdit = 228;
  static constexpr int32_t kMinPositionEdit = 229;
  static constexpr int32_t kMaxPositionEdit = 230;
  static constexpr int32_t kRotationDivisionEdit = 256;
  static constexpr int32_t kAuxScaleDivisionEdit = 258;
  static constexpr int32_t kRotationValueEdit = 259;
  static constexpr int32_t kScaleLengthEdit = 269;
  static constexpr int32_t kScaleLineWidthEdit = 273;
  static constexpr int32_t kKnobSizeEdit = 275;
  static constexpr int32_t kVolumeTypeList = 276;
  static constexpr int32_t kKnobTypeList = 277;
};

}  // namespace nivaro
