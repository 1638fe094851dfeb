#include "dymeter_prop_page.h"

#include "base/codepage.h"
#include "dymeter_identity.h"
#include "panelctl/frame_type.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDyMeterPropPage;

// Every field of the page in dialog order: its column (0 frame and values,
// 1 dial, scale and needle, 2 texts), its row, the property it edits (which
// is also its label) and its help context.
struct Field {
  int32_t id;
  const char* property;
  bool list;
  int32_t column, row;
  uint32_t help;
};
constexpr Field kFields[] = {
    {P::kFrameTypeList, "FrameType", true, 0, 0, kDyMeterHelpFrame},
    {P::kBevelWidthEdit, "BevelWidth", false, 0, 1, kDyMeterHelpFrame},
    {P::kBorderWidthEdit, "BorderWidth", false, 0, 2, kDyMeterHelpFrame},
    {P::kMinEdit, "Min", false, 0, 3, kDyMeterHelpValues},
    {P::kMaxEdit, "Max", false, 0, 4, kDyMeterHelpValues},
    {P::kLoLimitEdit, "LoLimit", false, 0, 5, kDyMeterHelpValues},
    {P::kHiLimitEdit, "HiLimit", false, 0, 6, kDyMeterHelpValues},
    {P::kValueEdit, "Value", false, 0, 7, kDyMeterHelpValues},
    {P::kMeterTypeList, "MeterType", true, 1, 0, kDyMeterHelpDial},
    {P::kScaleDivisionEdit, "ScaleDivision", false, 1, 1, kDyMeterHelpScale},
    {P::kMinPositionEdit, "MinPosition", false, 1, 2, kDyMeterHelpDial},
    {P::kMaxPositionEdit, "MaxPosition", false, 1, 3, kDyMeterHelpDial},
    {P::kScaleSizeEdit, "ScaleSize", false, 1, 4, kDyMeterHelpScale},
    {P::kJointSizeEdit, "JointSize", false, 1, 5, kDyMeterHelpNeedle},
    {P::kNeedleWidthEdit, "NeedleWidth", false, 1, 6, kDyMeterHelpNeedle},
    {P::kScaleLineWidthEdit, "ScaleLineWidth", false, 1, 7, kDyMeterHelpScale},
    {P::kMinLabelEdit, "MinLabel", false, 2, 0, kDyMeterHelpLabels},
    {P::kMaxLabelEdit, "MaxLabel", false, 2, 1, kDyMeterHelpLabels},
    {P::kMiddleLabelEdit, "MiddleLabel", false, 2, 2, kDyMeterHelpLabels},
    {P::kLimitLabelEdit, "LimitLabel", false, 2, 3, kDyMeterHelpLabels},
    {P::kTitleLabelEdit, "TitleLabel", false, 2, 4, kDyMeterHelpLabels},
    {P::kUnitLabelEdit, "UnitLabel", false, 2, 5, kDyMeterHelpLabels},
};

// Column origins in dialog units: label x, field x, field right.
struct Column {
  int32_t labelX, fieldX, fieldRight;
};
constexpr Column kColumns[] = {{7, 50, 96}, {103, 160, 197}, {204, 250, 297}};

DialogTemplate PageTemplate() {
  DialogTemplate t = PanelPageTemplate(RECT{0, 0, 304, 167});
  for (const Field& f : kFields) {
    const Column& c = kColumns[f.column];
    const int32_t y = 8 + 18 * f.row;
    t.items.push_back({WC_STATIC, f.property, -1, SS_LEFT, RECT{c.labelX, y + 2, c.fieldX - 2, y + 10}, 0});
    if (f.list)
      t.items.push_back({WC_COMBOBOX, "", f.id, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
                         RECT{c.fieldX, y, c.fieldRight, y + 60}, 0});
    else
      t.items.push_back({WC_EDIT, "", f.id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                         RECT{c.fieldX, y, c.fieldRight, y + 12}, 0});
  }
  return t;
}

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kMeterTypeItems[] = {"0 - 計器型", "1 - 丸型"};

}  // namespace

CDyMeterPropPage::CDyMeterPropPage()
    : CPanelPropPage(PageTemplate(), kDyMeterPageClsid, kDyMeterHelp, HelpContextOf) {}

void CDyMeterPropPage::OnInitDialog() {
  FillList(kFrameTypeList, kFrameTypeListItems);
  FillList(kMeterTypeList, kMeterTypeItems);
}

// The generated order: alphabetical up to Value, then the properties the
// control gained later.
void CDyMeterPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kBorderWidthEdit, m_borderWidth, "BorderWidth");
  DDX_Text(dx, kBorderWidthEdit, m_borderWidth);
  DDP_Text(dx, kFrameTypeList, m_frameType, "FrameType");
  DDX_CBIndex(dx, kFrameTypeList, m_frameType);
  DDP_Text(dx, kHiLimitEdit, m_hiLimit, "HiLimit");
  DDX_Text(dx, kHiLimitEdit, m_hiLimit);
  DDP_Text(dx, kLimitLabelEdit, m_limitLabel, "LimitLabel");
  DDX_Text(dx, kLimitLabelEdit, m_limitLabel);
  DDP_Text(dx, kLoLimitEdit, m_loLimit, "LoLimit");
  DDX_Text(dx, kLoLimitEdit, m_loLimit);
  DDP_Text(dx, kMaxEdit, m_max, "Max");
  DDX_Text(dx, kMaxEdit, m_max);
  DDP_Text(dx, kMaxLabelEdit, m_maxLabel, "MaxLabel");
  DDX_Text(dx, kMaxLabelEdit, m_maxLabel);
  DDP_Text(dx, kMaxPositionEdit, m_maxPosition, "MaxPosition");
  DDX_Text(dx, kMaxPositionEdit, m_maxPosition);
  DDP_Text(dx, kMiddleLabelEdit, m_middleLabel, "MiddleLabel");
  DDX_Text(dx, kMiddleLabelEdit, m_middleLabel);
  DDP_Text(dx, kMinEdit, m_min, "Min");
  DDX_Text(dx, kMinEdit, m_min);
  DDP_Text(dx, kMinLabelEdit, m_minLabel, "MinLabel");
  DDX_Text(dx, kMinLabelEdit, m_minLabel);
  DDP_Text(dx, kMinPositionEdit, m_minPosition, "MinPosition");
  DDX_Text(dx, kMinPositionEdit, m_minPosition);
  DDP_Text(dx, kScaleDivisionEdit, m_scaleDivision, "ScaleDivision");
  DDX_Text(dx, kScaleDivisionEdit, m_scaleDivision);
  DDP_Text(dx, kTitleLabelEdit, m_titleLabel, "TitleLabel");
  DDX_Text(dx, kTitleLabelEdit, m_titleLabel);
  DDP_Text(dx, kUnitLabelEdit, m_unitLabel, "UnitLabel");
  DDX_Text(dx, kUnitLabelEdit, m_unitLabel);
  DDP_Text(dx, kValueEdit, m_value, "Value");
  DDX_Text(dx, kValueEdit, m_value);
  DDP_Text(dx, kMeterTypeList, m_meterType, "MeterType");
  DDX_CBIndex(dx, kMeterTypeList, m_meterType);
  DDP_Text(dx, kJointSizeEdit, m_jointSize, "JointSize");
  DDX_Text(dx, kJointSizeEdit, m_jointSize);
  DDP_Text(dx, kScaleSizeEdit, m_scaleSize, "ScaleSize");
  DDX_Text(dx, kScaleSizeEdit, m_scaleSize);
  DDP_Text(dx, kNeedleWidthEdit, m_needleWidth, "NeedleWidth");
  DDX_Text(dx, kNeedleWidthEdit, m_needleWidth);
  DDP_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth, "ScaleLineWidth");
  DDX_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth);
  DDP_PostProcessing(dx);
}

uint32_t CDyMeterPropPage::HelpContextOf(int32_t id) {
  for (const Field& f : kFields)
    if (f.id == id) return f.help;
  return kDyMeterHelp;
}
