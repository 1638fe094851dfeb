#include "dyswitch_prop_page.h"

#include "dyswitch_identity.h"

using ctlmodule::Placed;

namespace nivaro {

namespace {

using P = CDySwitchPropPage;
using enum ctlmodule::FieldKind;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kSwitchTypeItems[] = {"0 - 角型プッシュ", "1 - 丸型プッシュ", "2 - 縦形スライド",
                                            "3 - 横形スライド"};

// In tab order, each label and field where dialog 104 has always put them.
constexpr ctlmodule::PageField kFields[] = {
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", Placed({13, 16, 34, 8}, {50, 13, 40, 14}), kDySwitchHelpFrame},
    {P::kSwitchTypeList, List, "SwitchType", Placed({107, 16, 35, 8}, {147, 14, 71, 55}), kDySwitchHelpShape,
     kSwitchTypeItems},
    {P::kSwitchLabelEdit, TextEdit, "SwitchLabel", Placed({107, 36, 36, 8}, {147, 33, 58, 14}), kDySwitchHelpShape},
    {P::kValueCheck, Check, "Value", ctlmodule::CheckBoxAt(147, 55, 207), kDySwitchHelpValue, ctlmodule::kNoItems,
     "Value（On/Off）"},
};

// The check box before the label's text.
constexpr int32_t kExchangeOrder[] = {P::kBevelWidthEdit, P::kSwitchTypeList, P::kValueCheck, P::kSwitchLabelEdit};

constexpr ctlmodule::PageTable kPage{SIZE{233, 82}, kFields, kExchangeOrder};

}  // namespace

CDySwitchPropPage::CDySwitchPropPage() : CPanelPropPage(kPage, kDySwitchIdentity.page.clsid, kDySwitchHelp) {}

}  // namespace nivaro
