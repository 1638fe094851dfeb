#pragma once
// DySwitch's own page ("全般"): BevelWidth on the left; SwitchType,
// SwitchLabel and the Value check box on the right. The colours and the
// label font are edited on the standard colour and font pages.
#include <cstdint>
#include <string>

#include "panelctl/panel_prop_page.h"

class CDySwitchPropPage final : public CPanelPropPage {
 public:
  CDySwitchPropPage();
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

  // Dialog control ids.
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kValueCheck = 204;
  static constexpr int32_t kSwitchTypeList = 249;
  static constexpr int32_t kSwitchLabelEdit = 251;

  // The help context of a dialog control (the page's own for any other id).
  static uint32_t HelpContextOf(int32_t id);

 private:
  int32_t m_bevelWidth = 0;
  int32_t m_switchType = -1;
  BOOL m_value = FALSE;
  std::string m_switchLabel;
};
