#pragma once
// DyMeter's own page ("全般") in three columns: the frame and the values;
// the dial type, scale and needle; the texts. Colours are edited on the
// standard colour page, the font on the standard font page.
#include <cstdint>
#include <string>

#include "panelctl/panel_prop_page.h"

class CDyMeterPropPage final : public CPanelPropPage {
 public:
  CDyMeterPropPage();
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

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

 private:
  int32_t m_frameType = -1;
  int32_t m_bevelWidth = 0;
  int32_t m_borderWidth = 0;
  float m_min = 0.0f;
  float m_max = 0.0f;
  float m_loLimit = 0.0f;
  float m_hiLimit = 0.0f;
  float m_value = 0.0f;
  int32_t m_meterType = -1;
  int32_t m_scaleDivision = 0;
  int32_t m_minPosition = 0;
  int32_t m_maxPosition = 0;
  int32_t m_scaleSize = 0;
  int32_t m_jointSize = 0;
  int32_t m_needleWidth = 0;
  int32_t m_scaleLineWidth = 0;
  std::string m_minLabel;
  std::string m_maxLabel;
  std::string m_middleLabel;
  std::string m_limitLabel;
  std::string m_titleLabel;
  std::string m_unitLabel;
};
