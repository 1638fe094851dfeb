#include "dyscale_prop_page.h"

#include <span>

#include "base/codepage.h"
#include "dyscale_identity.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDyScalePropPage;

// One field of the page: its label (the property's name), its control, whether
// it is a list, and the help context of the property it edits.
struct Field {
  const char* label;
  int32_t id;
  bool list;
  uint32_t help;
};
constexpr Field kLeftColumn[] = {
    {"ScaleDirection", P::kScaleDirectionList, true, kDyScaleHelpKind},
    {"ScaleType", P::kScaleTypeList, true, kDyScaleHelpKind},
    {"ShowPosition", P::kShowPositionList, true, kDyScaleHelpKind},
    {"ScaleNum", P::kScaleNumEdit, false, kDyScaleHelpTicks},
    {"AuxScaleNum", P::kAuxScaleNumEdit, false, kDyScaleHelpTicks},
    {"ScaleLength", P::kScaleLengthEdit, false, kDyScaleHelpExtent},
    {"ScaleWidth", P::kScaleWidthEdit, false, kDyScaleHelpExtent},
};
constexpr Field kRightColumn[] = {
    {"BaseValue", P::kBaseValueEdit, false, kDyScaleHelpNumbers},
    {"ValueInc", P::kValueIncEdit, false, kDyScaleHelpNumbers},
    {"ShowStep", P::kShowStepEdit, false, kDyScaleHelpNumbers},
    {"IntegerFigure", P::kIntegerFigureEdit, false, kDyScaleHelpNumbers},
    {"FloatFigure", P::kFloatFigureEdit, false, kDyScaleHelpNumbers},
    {"ScaleLineWidth", P::kScaleLineWidthEdit, false, kDyScaleHelpLook},
    {"ShowMargin", P::kShowMarginEdit, false, kDyScaleHelpLook},
};

// Two columns of seven label/field rows, 18 dialog units apart.
DialogTemplate PageTemplate() {
  DialogTemplate t = PanelPageTemplate(RECT{0, 0, 264, 151});
  auto column = [&t](std::span<const Field> fields, int32_t x) {
    int32_t y = 10;
    for (const Field& f : fields) {
      t.items.push_back({WC_STATIC, f.label, -1, SS_LEFT, RECT{x, y + 2, x + 56, y + 10}, 0});
      if (f.list)
        t.items.push_back({WC_COMBOBOX, "", f.id, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
                           RECT{x + 58, y, x + 124, y + 60}, 0});
      else
        t.items.push_back({WC_EDIT, "", f.id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{x + 58, y, x + 110, y + 12}, 0});
      y += 18;
    }
  };
  column(kLeftColumn, 7);
  column(kRightColumn, 138);
  return t;
}

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kDirectionItems[] = {"0 - 縦方向", "1 - 横方向"};
constexpr const char* kTypeItems[] = {"0 - 線目盛りのみ", "1 - 線目盛り＋ベースライン", "2 - 丸目盛りのみ"};
constexpr const char* kPositionItems[] = {"0 - 目盛りの左／上側", "1 - 目盛りの右／下側"};

}  // namespace

CDyScalePropPage::CDyScalePropPage()
    : CPanelPropPage(PageTemplate(), kDyScalePageClsid, kDyScaleHelp, HelpContextOf) {}

void CDyScalePropPage::OnInitDialog() {
  FillList(kScaleDirectionList, kDirectionItems);
  FillList(kScaleTypeList, kTypeItems);
  FillList(kShowPositionList, kPositionItems);
}

// Alphabetical as the page was first generated; the last three were added later.
void CDyScalePropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kAuxScaleNumEdit, m_auxScaleNum, "AuxScaleNum");
  DDX_Text(dx, kAuxScaleNumEdit, m_auxScaleNum);
  DDP_Text(dx, kBaseValueEdit, m_baseValue, "BaseValue");
  DDX_Text(dx, kBaseValueEdit, m_baseValue);
  DDP_Text(dx, kFloatFigureEdit, m_floatFigure, "FloatFigure");
  DDX_Text(dx, kFloatFigureEdit, m_floatFigure);
  DDP_Text(dx, kIntegerFigureEdit, m_integerFigure, "IntegerFigure");
  DDX_Text(dx, kIntegerFigureEdit, m_integerFigure);
  DDP_Text(dx, kScaleDirectionList, m_scaleDirection, "ScaleDirection");
  DDX_CBIndex(dx, kScaleDirectionList, m_scaleDirection);
  DDP_Text(dx, kScaleNumEdit, m_scaleNum, "ScaleNum");
  DDX_Text(dx, kScaleNumEdit, m_scaleNum);
  DDP_Text(dx, kScaleTypeList, m_scaleType, "ScaleType");
  DDX_CBIndex(dx, kScaleTypeList, m_scaleType);
  DDP_Text(dx, kScaleWidthEdit, m_scaleWidth, "ScaleWidth");
  DDX_Text(dx, kScaleWidthEdit, m_scaleWidth);
  DDP_Text(dx, kShowPositionList, m_showPosition, "ShowPosition");
  DDX_CBIndex(dx, kShowPositionList, m_showPosition);
  DDP_Text(dx, kShowStepEdit, m_showStep, "ShowStep");
  DDX_Text(dx, kShowStepEdit, m_showStep);
  DDP_Text(dx, kValueIncEdit, m_valueInc, "ValueInc");
  DDX_Text(dx, kValueIncEdit, m_valueInc);
  DDP_Text(dx, kScaleLengthEdit, m_scaleLength, "ScaleLength");
  DDX_Text(dx, kScaleLengthEdit, m_scaleLength);
  DDP_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth, "ScaleLineWidth");
  DDX_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth);
  DDP_Text(dx, kShowMarginEdit, m_showMargin, "ShowMargin");
  DDX_Text(dx, kShowMarginEdit, m_showMargin);
  DDP_PostProcessing(dx);
}

uint32_t CDyScalePropPage::HelpContextOf(int32_t id) {
  for (std::span<const Field> column : {std::span<const Field>(kLeftColumn), std::span<const Field>(kRightColumn)})
    for (const Field& f : column)
      if (f.id == id) return f.help;
  return kDyScaleHelp;
}
