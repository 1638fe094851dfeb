#include "dyscale_prop_page.h"

#include "dyscale_identity.h"

namespace nivaro {

namespace {

using P = CDyScalePropPage;
using enum ctlmodule::FieldKind;

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kDirectionItems[] = {"0 - 縦方向", "1 - 横方向"};
constexpr const char* kTypeItems[] = {"0 - 線目盛りのみ", "1 - 線目盛り＋ベースライン", "2 - 丸目盛りのみ"};
constexpr const char* kPositionItems[] = {"0 - 目盛りの左／上側", "1 - 目盛りの右／下側"};

// Two columns of seven rows 18 dialog units apart, labels at x 7 and x 138,
// fields 58 units right of them; a list is wider than an edit box.
constexpr ctlmodule::FieldPlace Left(int32_t row, int32_t width) {
  return ctlmodule::Beside(7, 65, 65 + width, 10 + 18 * row);
}
constexpr ctlmodule::FieldPlace Right(int32_t row) { return ctlmodule::Beside(138, 196, 248, 10 + 18 * row); }
constexpr int32_t kListWidth = 66;
constexpr int32_t kEditWidth = 52;

// In tab order: the left column, then the right.
constexpr ctlmodule::PageField kFields[] = {
    {P::kScaleDirectionList, List, "ScaleDirection", Left(0, kListWidth), kDyScaleHelpKind, kDirectionItems},
    {P::kScaleTypeList, List, "ScaleType", Left(1, kListWidth), kDyScaleHelpKind, kTypeItems},
    {P::kShowPositionList, List, "ShowPosition", Left(2, kListWidth), kDyScaleHelpKind, kPositionItems},
    {P::kScaleNumEdit, IntEdit, "ScaleNum", Left(3, kEditWidth), kDyScaleHelpTicks},
    {P::kAuxScaleNumEdit, IntEdit, "AuxScaleNum", Left(4, kEditWidth), kDyScaleHelpTicks},
    {P::kScaleLengthEdit, IntEdit, "ScaleLength", Left(5, kEditWidth), kDyScaleHelpExtent},
    {P::kScaleWidthEdit, IntEdit, "ScaleWidth", Left(6, kEditWidth), kDyScaleHelpExtent},
    {P::kBaseValueEdit, FloatEdit, "BaseValue", Right(0), kDyScaleHelpNumbers},
    {P::kValueIncEdit, FloatEdit, "ValueInc", Right(1), kDyScaleHelpNumbers},
    {P::kShowStepEdit, IntEdit, "ShowStep", Right(2), kDyScaleHelpNumbers},
    {P::kIntegerFigureEdit, IntEdit, "IntegerFigure", Right(3), kDyScaleHelpNumbers},
    {P::kFloatFigureEdit, IntEdit, "FloatFigure", Right(4), kDyScaleHelpNumbers},
    {P::kScaleLineWidthEdit, IntEdit, "ScaleLineWidth", Right(5), kDyScaleHelpLook},
    {P::kShowMarginEdit, IntEdit, "ShowMargin", Right(6), kDyScaleHelpLook},
};

// Alphabetical as the page was first generated; the last three were added
// later.
constexpr int32_t kExchangeOrder[] = {
    P::kAuxScaleNumEdit, P::kBaseValueEdit,   P::kFloatFigureEdit,    P::kIntegerFigureEdit, P::kScaleDirectionList,
    P::kScaleNumEdit,    P::kScaleTypeList,   P::kScaleWidthEdit,     P::kShowPositionList,  P::kShowStepEdit,
    P::kValueIncEdit,    P::kScaleLengthEdit, P::kScaleLineWidthEdit, P::kShowMarginEdit};

constexpr ctlmodule::PageTable kPage{SIZE{264, 151}, kFields, kExchangeOrder};

}  // namespace

CDyScalePropPage::CDyScalePropPage() : CPanelPropPage(kPage, kDyScaleIdentity.page.clsid, kDyScaleHelp) {}

}  // namespace nivaro
