#include "dyrotary_prop_page.h"

#include "base/codepage.h"
#include "dyrotary_identity.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {

using P = CDyRotaryPropPage;

// One field of the page, in tab order: its label (the property's name), its
// control and the help context of the property it edits.
struct Field {
  const char* label;
  int32_t id;
  uint32_t help;
};
constexpr Field kFields[] = {
    {"BevelWidth", P::kBevelWidthEdit, kDyRotaryHelpBevel},
    {"MinPosition", P::kMinPositionEdit, kDyRotaryHelpDial},
    {"MaxPosition", P::kMaxPositionEdit, kDyRotaryHelpDial},
    {"VolumeType", P::kVolumeTypeList, kDyRotaryHelpDial},
    {"Min", P::kMinEdit, kDyRotaryHelpValues},
    {"Max", P::kMaxEdit, kDyRotaryHelpValues},
    {"Value", P::kValueEdit, kDyRotaryHelpValues},
    {"RotationDivision", P::kRotationDivisionEdit, kDyRotaryHelpValues},
    {"RotationValue", P::kRotationValueEdit, kDyRotaryHelpValues},
    {"ScaleDivision", P::kScaleDivisionEdit, kDyRotaryHelpScale},
    {"AuxScaleDivision", P::kAuxScaleDivisionEdit, kDyRotaryHelpScale},
    {"ScaleLength", P::kScaleLengthEdit, kDyRotaryHelpScale},
    {"ScaleLineWidth", P::kScaleLineWidthEdit, kDyRotaryHelpScale},
    {"KnobType", P::kKnobTypeList, kDyRotaryHelpKnob},
    {"KnobSize", P::kKnobSizeEdit, kDyRotaryHelpKnob},
};
constexpr int kRowsPerColumn = 8;

bool IsList(int32_t id) { return id == P::kVolumeTypeList || id == P::kKnobTypeList; }

// Two columns of label/field rows, in tab order down the left column first.
DialogTemplate PageTemplate() {
  DialogTemplate t = PanelPageTemplate(RECT{0, 0, 260, 140});
  int row = 0;
  for (const Field& f : kFields) {
    const int32_t x = row < kRowsPerColumn ? 8 : 134;
    const int32_t y = 8 + (row % kRowsPerColumn) * 16;
    t.items.push_back({WC_STATIC, f.label, -1, SS_LEFT, RECT{x, y + 2, x + 62, y + 10}, 0});
    if (IsList(f.id))
      t.items.push_back({WC_COMBOBOX, "", f.id, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
                         RECT{x + 64, y, x + 118, y + 50}, 0});
    else
      t.items.push_back({WC_EDIT, "", f.id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                         RECT{x + 64, y, x + 118, y + 12}, 0});
    ++row;
  }
  return t;
}

// Each item begins with its value, so the sorted order keeps index = value.
constexpr const char* kVolumeTypeItems[] = {"0 - フリー", "1 - 段階付き"};
constexpr const char* kKnobTypeItems[] = {"0 - まる", "1 - 三角"};

}  // namespace

CDyRotaryPropPage::CDyRotaryPropPage()
    : CPanelPropPage(PageTemplate(), kDyRotaryPageClsid, kDyRotaryHelp, HelpContextOf) {}

void CDyRotaryPropPage::OnInitDialog() {
  FillList(kVolumeTypeList, kVolumeTypeItems);
  FillList(kKnobTypeList, kKnobTypeItems);
}

// RotationDivision goes before RotationValue: a new step is judged against
// the new division.
void CDyRotaryPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kAuxScaleDivisionEdit, m_auxScaleDivision, "AuxScaleDivision");
  DDX_Text(dx, kAuxScaleDivisionEdit, m_auxScaleDivision);
  DDP_Text(dx, kBevelWidthEdit, m_bevelWidth, "BevelWidth");
  DDX_Text(dx, kBevelWidthEdit, m_bevelWidth);
  DDP_Text(dx, kMaxEdit, m_max, "Max");
  DDX_Text(dx, kMaxEdit, m_max);
  DDP_Text(dx, kMinEdit, m_min, "Min");
  DDX_Text(dx, kMinEdit, m_min);
  DDP_Text(dx, kMinPositionEdit, m_minPosition, "MinPosition");
  DDX_Text(dx, kMinPositionEdit, m_minPosition);
  DDP_Text(dx, kMaxPositionEdit, m_maxPosition, "MaxPosition");
  DDX_Text(dx, kMaxPositionEdit, m_maxPosition);
  DDP_Text(dx, kRotationDivisionEdit, m_rotationDivision, "RotationDivision");
  DDX_Text(dx, kRotationDivisionEdit, m_rotationDivision);
  DDP_Text(dx, kRotationValueEdit, m_rotationValue, "RotationValue");
  DDX_Text(dx, kRotationValueEdit, m_rotationValue);
  DDP_Text(dx, kScaleDivisionEdit, m_scaleDivision, "ScaleDivision");
  DDX_Text(dx, kScaleDivisionEdit, m_scaleDivision);
  DDP_Text(dx, kValueEdit, m_value, "Value");
  DDX_Text(dx, kValueEdit, m_value);
  DDP_Text(dx, kScaleLengthEdit, m_scaleLength, "ScaleLength");
  DDX_Text(dx, kScaleLengthEdit, m_scaleLength);
  DDP_Text(dx, kKnobSizeEdit, m_knobSize, "KnobSize");
  DDX_Text(dx, kKnobSizeEdit, m_knobSize);
  DDP_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth, "ScaleLineWidth");
  DDX_Text(dx, kScaleLineWidthEdit, m_scaleLineWidth);
  DDP_Text(dx, kKnobTypeList, m_knobType, "KnobType");
  DDX_CBIndex(dx, kKnobTypeList, m_knobType);
  DDP_Text(dx, kVolumeTypeList, m_volumeType, "VolumeType");
  DDX_CBIndex(dx, kVolumeTypeList, m_volumeType);
  DDP_PostProcessing(dx);
}

uint32_t CDyRotaryPropPage::HelpContextOf(int32_t controlId) {
  for (const Field& f : kFields)
    if (f.id == controlId) return f.help;
  return kDyRotaryHelp;
}
