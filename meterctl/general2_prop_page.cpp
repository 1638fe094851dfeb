#include "general2_prop_page.h"

#include "ctlmodule/page_fields.h"
#include "teskar_identity.h"

namespace {

using P = CDyGeneral2PropPage;

constexpr PageGroup kGroups[] = {
    {"目盛り(&S)", RECT{7, 4, 210, 88}},
    {"ラベル(&L)", RECT{7, 92, 210, 162}},
    {"ベルト(&B)", RECT{7, 166, 210, 212}},
};

// In tab order. Left column: labels at 13, fields from 62 or 70 to 116;
// right column: labels at 122, fields 170..204. Every label field opens the labels' help,
// the title and unit fields too.
constexpr PageField kFields[] = {
    {P::kScaleDivisionEdit, FieldKind::Edit, "ScaleDivision", 13, 70, 116, 16, kHelpScaleDivision},
    {P::kAuxScaleDivisionEdit, FieldKind::Edit, "AuxScaleDivision", 13, 70, 116, 30, kHelpScaleDivision},
    {P::kScaleLengthEdit, FieldKind::Edit, "ScaleLength", 13, 70, 116, 44, kHelpScaleLength},
    {P::kScaleLineWidthEdit, FieldKind::Edit, "ScaleLineWidth", 13, 70, 116, 58, kHelpScaleLineWidth},
    {P::kShowScaleValueCheck, FieldKind::Check, "ShowScaleValue", 13, 13, 116, 72, kHelpShowScaleValue},
    {P::kIntegerFigureEdit, FieldKind::Edit, "IntegerFigure", 122, 170, 204, 16, kHelpFigures},
    {P::kFloatFigureEdit, FieldKind::Edit, "FloatFigure", 122, 170, 204, 30, kHelpFigures},
    {P::kMinLabelEdit, FieldKind::Edit, "MinLabel", 13, 62, 116, 104, kHelpLabels},
    {P::kMiddleLabelEdit, FieldKind::Edit, "MiddleLabel", 13, 62, 116, 118, kHelpLabels},
    {P::kMaxLabelEdit, FieldKind::Edit, "MaxLabel", 13, 62, 116, 132, kHelpLabels},
    {P::kLoLimitLabelEdit, FieldKind::Edit, "LoLimitLabel", 13, 62, 116, 146, kHelpLabels},
    {P::kHiLimitLabelEdit, FieldKind::Edit, "HiLimitLabel", 122, 170, 204, 104, kHelpLabels},
    {P::kTitleLabelEdit, FieldKind::Edit, "TitleLabel", 122, 170, 204, 118, kHelpLabels},
    {P::kUnitLabelEdit, FieldKind::Edit, "UnitLabel", 122, 170, 204, 132, kHelpLabels},
    {P::kBeltSizeEdit, FieldKind::Edit, "BeltSize", 13, 70, 116, 178, kHelpBeltSize},
    {P::kShowLoBeltCheck, FieldKind::Check, "ShowLoBelt", 13, 13, 70, 196, kHelpShowBelts},
    {P::kShowMiddleBeltCheck, FieldKind::Check, "ShowMiddleBelt", 72, 72, 138, 196, kHelpShowBelts},
    {P::kShowHiBeltCheck, FieldKind::Check, "ShowHiBelt", 140, 140, 204, 196, kHelpShowBelts},
};

}  // namespace

CDyGeneral2PropPage::CDyGeneral2PropPage()
    : CModulePropPage(BuildPageTemplate(SIZE{217, 219}, kGroups, kFields), "全般2", kTeskarPage2Clsid, "Teskar.hlp",
                      kTeskarHelp, HelpContextOf) {}

void CDyGeneral2PropPage::OnInitDialog() { FillPageLists(GetSafeHwnd(), kFields); }

// The order in which changed properties reach the control when the page applies.
void CDyGeneral2PropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kAuxScaleDivisionEdit, m_auxScaleDivision, "AuxScaleDivision");
  DDX_Text(dx, kAuxScaleDivisionEdit, m_auxScaleDivision);
  DDP_Text(dx, kBeltSizeEdit, m_beltSize, "BeltSize");
  DDX_Text(dx, kBeltSizeEdit, m_beltSize);
  DDP_Text(dx, kFloatFigureEdit, m_floatFigure, "FloatFigure");
  DDX_Text(dx, kFloatFigureEdit, m_floatFigure);
  DDP_Text(dx, kHiLimitLabelEdit, m_hiLimitLabel, "HiLimitLabel");
  DDX_Text(dx, kHiLimitLabelEdit, m_hiLimitLabel);
  DDP_Text(dx, kIntegerFigureEdit, m_integerFigure, "IntegerFigure");
  DDX_Text(dx, kIntegerFigureEdit, m_integerFigure);
  DDP_Text(dx, kLoLimitLabelEdit, m_loLimitLabel, "LoLimitLabel");
  DDX_Text(dx, kLoLimitLabelEdit, m_loLimitLabel);
  DDP_Text(dx, kMaxLabelEdit, m_maxLabel, "MaxLabel");
  DDX_Text(dx, kMaxLabelEdit, m_maxLabel);
  DDP_Text(dx, kMiddleLabelEdit, m_middleLabel, "MiddleLabel");
  DDX_Text(dx, kMiddleLabelEdit, m_middleLabel);
  DDP_Text(dx, kMinLabelEdit, m_minLabel, "MinLabel");
  DDX_Text(dx, kMinLabelEdit, m_minLabel);
  DDP_Text(dx, kScaleDivisionEdit, m_scaleDivision, "ScaleDivision");
  DDX_Text(dx, kScaleDivisionEdit, m_scaleDivision);
  DDP_Text(dx, kScaleLengthEdit, m_scaleLength, "ScaleLength");
  DDX_Text(dx, kScaleLengthEdit, m_scaleLength);
  DDP_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth, "ScaleLineWidth");
  DDX_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth);
  DDP_Check(dx, kShowHiBeltCheck, m_showHiBelt, "ShowHiBelt");
  DDX_Check(dx, kShowHiBeltCheck, m_showHiBelt);
  DDP_Check(dx, kShowLoBeltCheck, m_showLoBelt, "ShowLoBelt");
  DDX_Check(dx, kShowLoBeltCheck, m_showLoBelt);
  DDP_Check(dx, kShowMiddleBeltCheck, m_showMiddleBelt, "ShowMiddleBelt");
  DDX_Check(dx, kShowMiddleBeltCheck, m_showMiddleBelt);
  DDP_Check(dx, kShowScaleValueCheck, m_showScaleValue, "ShowScaleValue");
  DDX_Check(dx, kShowScaleValueCheck, m_showScaleValue);
  DDP_Text(dx, kTitleLabelEdit, m_titleLabel, "TitleLabel");
  DDX_Text(dx, kTitleLabelEdit, m_titleLabel);
  DDP_Text(dx, kUnitLabelEdit, m_unitLabel, "UnitLabel");
  DDX_Text(dx, kUnitLabelEdit, m_unitLabel);
  DDP_PostProcessing(dx);
}

uint32_t CDyGeneral2PropPage::HelpContextOf(int32_t id) { return PageFieldHelp(kFields, id, kTeskarHelp); }
