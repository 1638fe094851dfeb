#include "test_gauge_page.h"

#include "identity.h"

using ctlmodule::Beside;

namespace {

using P = CTestGaugePropPage;
using enum ctlmodule::FieldKind;

constexpr uint32_t kPageHelp = 1300;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kFrameTypeItems[] = {"0 - なし", "1 - 窪み", "2 - 浮き", "3 - 凹型", "4 - 凸型"};

// In tab order, in two columns.
constexpr ctlmodule::PageField kFields[] = {
    {P::kFrameTypeList, List, "FrameType", Beside(13, 54, 104, 8), kHelpFrame, kFrameTypeItems},
    {P::kBevelWidthEdit, IntEdit, "BevelWidth", Beside(13, 54, 104, 26), kHelpFrame},
    {P::kValueEdit, FloatEdit, "Value", Beside(115, 151, 200, 8), kHelpValue},
    {P::kCaptionEdit, TextEdit, "Caption", Beside(115, 151, 200, 26), 1306},
    {P::kFlagCheck, Check, "Flag", ctlmodule::CheckBoxAt(115, 46, 200), 1307},
};

// Alphabetical by property.
constexpr int32_t kExchangeOrder[] = {P::kBevelWidthEdit, P::kCaptionEdit, P::kFlagCheck, P::kFrameTypeList,
                                      P::kValueEdit};

constexpr ctlmodule::PageTable kPage{SIZE{209, 128}, kFields, kExchangeOrder};

}  // namespace

CTestGaugePropPage::CTestGaugePropPage()
    : ctlmodule::CModulePropPage(kPage, "全般", kTestGaugePageClsid, "TestCtl.hlp", kPageHelp) {}
