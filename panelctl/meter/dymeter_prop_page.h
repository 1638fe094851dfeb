#pragma once
// DyMeter's own page ("全般") in three columns: the frame and the values;
// the dial type, scale and needle; the texts. Colours are edited on the
// standard colour page, the font on the standard font page.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyMeterPropPage final : public CPanelPropPage {
 public:
  CDyMeterPropPage();

  // Dialog control ids.
  static constexpr int32_t kFrameTypeList = 201;
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kBorderWidthEdit = 203;
  static constexpr int32_t kValueEdit = 204;
  static constexpr int32_t kLoLimitEdit = 205;
  static constexpr int32_t kHiLimitEdit = 206;
  static constexpr int32_t kMinEdit = 216;
  static constexpr int32_t kMaxEdit = 217;
  static constexpr int32_t kUnitLabelEdit = 221;
  static constexpr int32_t kTitleLabelEdit = 222;
  static constexpr int32_t kLimitLabelEdit = 223;
  static constexpr int32_t kMiddleLabelEdit = 224;
  static constexpr int32_t kMaxLabelEdit = 225;
  static constexpr int32_t kMinLabelEdit = 226;
  static constexpr int32_t kScaleDivisionEdit = 228;
  static constexpr int32_t kMinPositionEdit = 229;
  static constexpr int32_t kMaxPositionEdit = 230;
  static constexpr int32_t kMeterTypeList = 231;
  static constexpr int32_t kJointSizeEdit = 270;
  static constexpr int32_t kScaleSizeEdit = 271;
  static constexpr int32_t kNeedleWidthEdit = 272;
  static constexpr int32_t kScaleLineWidthEdit = 273;

  // The help context of a dialog control (the page's own for any other id).
  static uint32_t HelpContextOf(int32_t id);
};

}  // namespace nivaro
