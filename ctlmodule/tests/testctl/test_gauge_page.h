#pragma once
// The test control's page: one dialog control per kind of field (a list, a
// short, a float, a string, a check box), each bound to its property by name.
#include "ctlmodule/module_prop_page.h"

class CTestGaugePropPage final : public ctlmodule::CModulePropPage {
 public:
  CTestGaugePropPage();

  static constexpr int32_t kFrameTypeList = 201;
  static constexpr int32_t kBevelWidthEdit = 202;
  static constexpr int32_t kValueEdit = 204;
  static constexpr int32_t kCaptionEdit = 207;
  static constexpr int32_t kFlagCheck = 208;
};
