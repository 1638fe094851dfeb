#pragma once
// DyRotary's page "全般": the bevel, the dial's end positions and mode, the
// value range, value and steps, the ticks and the knob, each field bound to
// its property by name. The page checks nothing: the control's Set
// functions refuse what they must; RotationDivision is applied before
// RotationValue, which is judged against it.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

class CDyRotaryPropPage final : public CPanelPropPage {
 public:
  CDyRotaryPropPage();
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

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

  // The help context WM_HELP opens for a dialog control (the page's own for any other id).
  static uint32_t HelpContextOf(int32_t controlId);

 private:
  int32_t m_auxScaleDivision = 0;
  int32_t m_bevelWidth = 0;
  float m_max = 0.0f;
  float m_min = 0.0f;
  int32_t m_minPosition = 0;
  int32_t m_maxPosition = 0;
  int32_t m_rotationDivision = 0;
  int32_t m_rotationValue = 0;
  int32_t m_scaleDivision = 0;
  float m_value = 0.0f;
  int32_t m_scaleLength = 0;
  int32_t m_knobSize = 0;
  int32_t m_scaleLineWidth = 0;
  int32_t m_knobType = -1;
  int32_t m_volumeType = -1;
};
