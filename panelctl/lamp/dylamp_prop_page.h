#pragma once
// DyLamp's own page ("全般"): the frame kind and widths on the left; the
// lamp's shape, corner rounding, label and state on the right. The colours
// are edited on the standard colour page, the label font on the font page.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyLampPropPage final : public CPanelPropPage {
 public:
  CDyLampPropPage();

  // Dialog control ids.
  static constexpr int32_t kFrameTypeList = 201;
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kBorderWidthEdit = 203;
  static constexpr int32_t kValueCheck = 204;
  static constexpr int32_t kLampTypeList = 235;
  static constexpr int32_t kRoundRateEdit = 236;
  static constexpr int32_t kLampLabelEdit = 237;
};

}  // namespace nivaro
