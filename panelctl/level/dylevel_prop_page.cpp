#include "dylevel_prop_page.h"

#include "dylevel_identity.h"
#include "panelctl/frame_type.h"

using ctlmodule::Beside;

namespace nivaro {

namespace {

using P = CDyLevelPropPage;
using enum ctlmodule::FieldKind;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kLevelTypeItems[] = {"0 - 縦", "1 - 横"};

// In tab order, in two columns: labels at x 13 with fields at x 54, labels
// at x 115 with fields at x 151.
constexpr ctlmodule::PageField kFields[] = {
    {P::kFrameTypeList, List, "FrameType", Beside(13, 54, 104, 10), kDyLevelHelpFrame, kFrameTypeListItems},
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", Beside(13, 54, 104, 28), kDyLevelHelpFrame},
    {P::kBorderWidthEdit, IntEdit, "BorderWidth", Beside(13, 54, 104, 46), kDyLevelHelpFrame},
    {P::kLevelTypeList, List, "LevelType", Beside(115, 151, 200, 10), kDyLevelHelpBar, kLevelTypeItems},
    {P::kMinEdit, FloatEdit, "Min", Beside(115, 151, 200, 28), kDyLevelHelpValues},
    {P::kMaxEdit, FloatEdit, "Max", Beside(115, 151, 200, 46), kDyLevelHelpValues},
    {P::kLoLimitEdit, FloatEdit, "LoLimit", Beside(115, 151, 200, 64), kDyLevelHelpValues},
    {P::kHiLimitEdit, FloatEdit, "HiLimit", Beside(115, 151, 200, 82), kDyLevelHelpValues},
    {P::kValueEdit, FloatEdit, "Value", Beside(115, 151, 200, 100), kDyLevelHelpValues},
};

// Alphabetical by property, as the page was generated.
constexpr int32_t kExchangeOrder[] = {P::kBevelWidthEdit, P::kBorderWidthEdit, P::kFrameTypeList,
                                      P::kHiLimitEdit,    P::kLevelTypeList,   P::kLoLimitEdit,
                                      P::kMaxEdit,        P::kMinEdit,         P::kValueEdit};

constexpr ctlmodule::PageTable kPage{SIZE{209, 128}, kFields, kExchangeOrder};

}  // namespace

CDyLevelPropPage::CDyLevelPropPage() : CPanelPropPage(kPage, kDyLevelIdentity.page.clsid, kDyLevelHelp) {}

}  // namespace nivaro
