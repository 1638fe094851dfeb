#pragma once
// DyLevel's own page ("全般"): the frame kind and widths on the left, the
// bar's direction, range, limits and value on the right. The colours are
// edited on the standard colour page.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

namespace nivaro {

class CDyLevelPropPage final : public CPanelPropPage {
 public:
  CDyLevelPropPage();

  // Dialog control ids.
  static constexpr int32_t kFrameTypeList = 201;
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kBorderWidthEdit = 203;
  static constexpr int32_t kValueEdit = 204;
  static constexpr int32_t kLoLimitEdit = 205;
  static constexpr int32_t kHiLimitEdit = 206;
  static constexpr int32_t kMinEdit = 216;
  static constexpr int32_t kMaxEdit = 217;
  static constexpr int32_t kLevelTypeList = 243;
};

}  // namespace nivaro
