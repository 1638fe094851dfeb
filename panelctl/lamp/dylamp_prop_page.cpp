#include "dylamp_prop_page.h"

#include "dylamp_identity.h"
#include "panelctl/frame_type.h"

using ctlmodule::Placed;

namespace nivaro {

namespace {

using P = CDyLampPropPage;
using enum ctlmodule::FieldKind;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kLampTypeItems[] = {"0 - 四角", "1 - 丸型"};

// In tab order, each label and field where dialog 102 has always put them.
constexpr ctlmodule::PageField kFields[] = {
    {P::kFrameTypeList, List, "FrameType", Placed({15, 16, 34, 8}, {56, 14, 48, 73}), kDyLampHelpFrame,
     kFrameTypeListItems},
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", Placed({15, 35, 34, 8}, {56, 32, 35, 14}), kDyLampHelpFrame},
    {P::kBorderWidthEdit, IntEdit, "BorderWidth", Placed({15, 53, 36, 8}, {56, 50, 35, 14}), kDyLampHelpFrame},
    {P::kLampTypeList, List, "LampType", Placed({120, 16, 31, 8}, {157, 14, 48, 77}), kDyLampHelpLamp, kLampTypeItems},
    {P::kRoundRateEdit, IntEdit, "RoundRate", Placed({120, 35, 33, 8}, {157, 32, 35, 14}), kDyLampHelpLamp},
    {P::kLampLabelEdit, TextEdit, "LampLabel", Placed({120, 53, 32, 8}, {157, 50, 61, 14}), kDyLampHelpLamp},
    {P::kValueCheck, Check, "Value", ctlmodule::CheckBoxAt(157, 70, 217), kDyLampHelpValue, ctlmodule::kNoItems,
     "Value（On/Off）"},
};

// Alphabetical by property, as the page was generated.
constexpr int32_t kExchangeOrder[] = {P::kBevelWidthEdit, P::kBorderWidthEdit, P::kFrameTypeList, P::kLampLabelEdit,
                                      P::kLampTypeList,   P::kRoundRateEdit,   P::kValueCheck};

constexpr ctlmodule::PageTable kPage{SIZE{234, 98}, kFields, kExchangeOrder};

}  // namespace

CDyLampPropPage::CDyLampPropPage() : CPanelPropPage(kPage, kDyLampIdentity.page.clsid, kDyLampHelp) {}

}  // namespace nivaro
