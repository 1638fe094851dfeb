/*
 * Gives the dialog controls of both property pages a single numbering, 205 to 243 with no gaps. An
 * id therefore names one field wherever it appears. The page classes inherit these constants, so
 * CTeskarPropPage's field table and exchange order refer to them as P::k....
 */
#pragma once
// The dialog control ids of Teskar's two pages: one numbering for the module,
// no id on both pages. Each page class takes them from this base.
#include <cstdint>

namespace teskar {

// It has only static constexpr members and no data, so a page inheriting it gains names but no
// state.
struct TeskarPageControlIds {
  // The list index is the FrameType value, 0 to 4.
  static constexpr int32_t kFrameTypeList = 205;
  static constexpr int32_t kBeltSizeEdit = 206;
  static constexpr int32_t kMinLabelEdit = 207;
  static constexpr int32_t kTitleLabelEdit = 208;
  static constexpr int32_t kMeterTypeList = 209;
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
  static constexpr int32_t kNeedleTypeList = 222;
  static constexpr int32_t kMinPositionEdit = 223;
  static constexpr int32_t kMaxPositionEdit = 224;
  static constexpr int32_t kNeedleLengthEdit = 225;
  static constexpr int32_t kNeedleWidthEdit = 226;
  static constexpr int32_t kJointSizeEdit = 227;
  static constexpr int32_t kJointBevelWidthEdit = 228;
  static constexpr int32_t kShowLoBeltCheck = 229;
  static constexpr int32_t kShowMiddleBeltCheck = 230;
  static constexpr int32_t kShowHiBeltCheck = 231;
  // The three frame-width ids are consecutive. The first page exchanges them last, in this order,
  // outer, inner, border.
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
  // The index of this list is MousePointer2, not MousePointer.
  static constexpr int32_t kMousePointerList = 243;
};

}  // namespace teskar
