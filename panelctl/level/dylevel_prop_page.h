#pragma once
// DyLevel's own page ("全般"): the frame kind and widths on the left, the
// bar's direction, range, limits and value on the right. The colours are
// edited on the standard colour page.
#include <cstdint>

#include "panelctl/panel_prop_page.h"

class CDyLevelPropPage final : public CPanelPropPage {
 public:
  CDyLevelPropPage();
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
  static constexpr int32_t kLevelTypeList = 243;

  // The help context of a dialog control (the page's own for any other id).
  static uint32_t HelpContextOf(int32_t id);

 private:
  int32_t m_frameType = -1;
  int32_t m_bevelWidth = 0;
  int32_t m_borderWidth = 0;
  int32_t m_levelType = -1;
  float m_min = 0.0f;
  float m_max = 0.0f;
  float m_loLimit = 0.0f;
  float m_hiLimit = 0.0f;
  float m_value = 0.0f;
};
