#pragma once
// The meter's first page ("全般"): frame, dial kind, needle, level values and
// limits, joint, picture mode and mouse pointer. The three frame widths are
// read last and checked against their shared budget before anything is
// applied.
#include <cstdint>

#include "ctlmodule/module_prop_page.h"

namespace teskar {

class CTeskarPropPage final : public ctlmodule::CModulePropPage {
 public:
  CTeskarPropPage();

  // Dialog control ids.
  static constexpr int32_t kFrameTypeList = 205;
  static constexpr int32_t kMeterTypeList = 209;
  static constexpr int32_t kNeedleTypeList = 222;
  static constexpr int32_t kMinPositionEdit = 223;
  static constexpr int32_t kMaxPositionEdit = 224;
  static constexpr int32_t kNeedleLengthEdit = 225;
  static constexpr int32_t kNeedleWidthEdit = 226;
  static constexpr int32_t kJointSizeEdit = 227;
  static constexpr int32_t kJointBevelWidthEdit = 228;
  static constexpr int32_t kBevelOuterWidthEdit = 232;
  static constexpr int32_t kBevelInnerWidthEdit = 233;
  static constexpr int32_t kBorderWidthEdit = 234;
  static constexpr int32_t kLevelEdit = 235;
  static constexpr int32_t kMinEdit = 236;
  static constexpr int32_t kMaxEdit = 237;
  static constexpr int32_t kLoLimitEdit = 238;
  static constexpr int32_t kHiLimitEdit = 239;
  static constexpr int32_t kPanelPictureModeList = 240;
  static constexpr int32_t kLessThanLoCheck = 241;
  static constexpr int32_t kGreaterThanHiCheck = 242;
  static constexpr int32_t kMousePointerList = 243;
};

}  // namespace teskar
