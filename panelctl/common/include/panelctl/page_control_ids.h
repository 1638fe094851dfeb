/*
 * Gives every property field on the module's pages a fixed dialog control id, kept as static
 * constexpr members of one struct so pages refer to names, not numbers. The ids range from 201 to
 * 290 with gaps. kValueCheck and kValueEdit both hold 204; every other member has its own number.
 * A field keeps the same id on every page that shows its property.
 */
#pragma once
// The dialog control ids of the Nivaro pages: one numbering for the whole
// module, so a property's field has one id on every page that shows it
// (Value's is 204, whether an edit box or a check box). Every panel control's
// page class takes them from its base, CPanelPropPage.
#include <cstdint>

namespace nivaro {

struct NivaroPageControlIds {
  // The list with this id holds kFrameTypeListItems, whose index equals the frame type value.
  static constexpr int32_t kFrameTypeList = 201;
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kBorderWidthEdit = 203;
  static constexpr int32_t kValueCheck = 204;
  // Same number as kValueCheck on purpose; giving either another id would break the
  // one-id-per-property rule.
  static constexpr int32_t kValueEdit = 204;
  static constexpr int32_t kLoLimitEdit = 205;
  static constexpr int32_t kHiLimitEdit = 206;
  static constexpr int32_t kFrameMarginEdit = 207;
  static constexpr int32_t kSegmentMarginEdit = 208;
  static constexpr int32_t kLedWidthEdit = 209;
  static constexpr int32_t kFigureEdit = 210;
  static constexpr int32_t kFloatFigureEdit = 211;
  static constexpr int32_t kSlantEdit = 212;
  // Numbers in the gaps, such as 213 to 215, have no name in this struct.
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
  static constexpr int32_t kLampTypeList = 235;
  static constexpr int32_t kRoundRateEdit = 236;
  static constexpr int32_t kLampLabelEdit = 237;
  static constexpr int32_t kLevelTypeList = 243;
  static constexpr int32_t kSwitchTypeList = 249;
  static constexpr int32_t kSwitchLabelEdit = 251;
  static constexpr int32_t kRotationDivisionEdit = 256;
  static constexpr int32_t kAuxScaleDivisionEdit = 258;
  static constexpr int32_t kRotationValueEdit = 259;
  static constexpr int32_t kScaleLengthEdit = 269;
  static constexpr int32_t kJointSizeEdit = 270;
  static constexpr int32_t kScaleSizeEdit = 271;
  static constexpr int32_t kNeedleWidthEdit = 272;
  static constexpr int32_t kScaleLineWidthEdit = 273;
  static constexpr int32_t kKnobSizeEdit = 275;
  static constexpr int32_t kVolumeTypeList = 276;
  static constexpr int32_t kKnobTypeList = 277;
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
  // The highest id in the struct.
  static constexpr int32_t kIntegerFigureEdit = 290;
};

}  // namespace nivaro
