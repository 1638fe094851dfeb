#include "teskar_prop_page.h"

#include "ctlmodule/page_fields.h"
#include "teskar_identity.h"
#include "width_budget.h"

namespace {

using P = CTeskarPropPage;

constexpr const char* kFrameTypeItems[] = {"0 - 平面", "1 - 窪み", "2 - 浮き", "3 - 凹型", "4 - 凸型"};
constexpr const char* kMeterTypeItems[] = {"0 - 角型", "1 - 丸型"};
constexpr const char* kNeedleTypeItems[] = {"0 - 棒", "1 - 三角"};
constexpr const char* kPictureModeItems[] = {
    "0 - ズーム",     "1 - センタリング",     "2 - タイリング",     "3 - 左上合わせ",     "4 - 右下合わせ",
    "5 - 拡大ズーム", "6 - 拡大センタリング", "7 - 拡大タイリング", "8 - 拡大左上合わせ", "9 - 拡大右下合わせ"};
// Index = MousePointer2: the last item, index 16, stands for MousePointer 99.
constexpr const char* kPointerItems[] = {
    "0 - 既定値",          "1 - 矢印",         "2 - ｸﾛｽ",          "3 - I ビーム",      "4 - ｱｲｺﾝ",
    "5 - ｻｲｽﾞ（上下左右）", "6 - ｻｲｽﾞ（右上-左下）", "7 - ｻｲｽﾞ（上下）", "8 - ｻｲｽﾞ（左上-右下）", "9 - ｻｲｽﾞ（左右）",
    "10 - 上矢印",         "11 - 砂時計",      "12 - 禁止",        "13 - 矢印と砂時計", "14 - 矢印と疑問符",
    "15 - ｻｲｽﾞ（全方向）",  "99 - ﾕｰｻﾞｰ定義"};

constexpr PageGroup kGroups[] = {
    {"フレーム(&F)", RECT{7, 4, 130, 76}},
    {"指針(&N)", RECT{7, 96, 130, 184}},
    {"レベル(&L)", RECT{136, 4, 257, 124}},
    {"ジョイント(&J)", RECT{136, 130, 257, 176}},
};

// In tab order. Left column: labels at 13, fields 72..124; right column:
// labels at 142, fields 196..251.
constexpr PageField kFields[] = {
    {P::kFrameTypeList, FieldKind::List, "FrameType", 13, 72, 124, 16, kHelpFrameType, kFrameTypeItems},
    {P::kBevelOuterWidthEdit, FieldKind::Edit, "BevelOuterWidth", 13, 72, 124, 32, kHelpFrameWidths},
    {P::kBevelInnerWidthEdit, FieldKind::Edit, "BevelInnerWidth", 13, 72, 124, 46, kHelpFrameWidths},
    {P::kBorderWidthEdit, FieldKind::Edit, "BorderWidth", 13, 72, 124, 60, kHelpFrameWidths},
    {P::kMeterTypeList, FieldKind::List, "Meter&Type", 7, 72, 124, 80, kHelpMeterType, kMeterTypeItems},
    {P::kNeedleTypeList, FieldKind::List, "NeedleType", 13, 72, 124, 108, kHelpNeedleType, kNeedleTypeItems},
    {P::kNeedleLengthEdit, FieldKind::Edit, "NeedleLength", 13, 72, 124, 124, kHelpNeedleLength},
    {P::kNeedleWidthEdit, FieldKind::Edit, "NeedleWidth", 13, 72, 124, 138, kHelpNeedleWidth},
    {P::kMinPositionEdit, FieldKind::Edit, "MinPosition", 13, 72, 124, 152, kHelpPositions},
    {P::kMaxPositionEdit, FieldKind::Edit, "MaxPosition", 13, 72, 124, 166, kHelpPositions},
    {P::kLevelEdit, FieldKind::Edit, "Level", 142, 196, 251, 16, kHelpLevel},
    {P::kMinEdit, FieldKind::Edit, "Min", 142, 196, 251, 30, kHelpRange},
    {P::kMaxEdit, FieldKind::Edit, "Max", 142, 196, 251, 44, kHelpRange},
    {P::kLoLimitEdit, FieldKind::Edit, "LoLimit", 142, 196, 251, 58, kHelpLimits},
    {P::kLessThanLoCheck, FieldKind::Check, "LessThanLo", 142, 142, 251, 72, kHelpLimitFlags},
    {P::kHiLimitEdit, FieldKind::Edit, "HiLimit", 142, 196, 251, 86, kHelpLimits},
    {P::kGreaterThanHiCheck, FieldKind::Check, "GreaterThanHi", 142, 142, 251, 100, kHelpLimitFlags},
    {P::kJointSizeEdit, FieldKind::Edit, "JointSize", 142, 196, 251, 142, kHelpJointSize},
    {P::kJointBevelWidthEdit, FieldKind::Edit, "JointBevelWidth", 142, 196, 251, 156, kHelpJointBevelWidth},
    {P::kPanelPictureModeList, FieldKind::List, "&PanelPictureMode", 7, 80, 257, 194, kHelpPanelPictureMode,
     kPictureModeItems},
    {P::kMousePointerList, FieldKind::List, "&MousePointer", 7, 80, 257, 214, kHelpMousePointer, kPointerItems},
};

}  // namespace

CTeskarPropPage::CTeskarPropPage()
    : CModulePropPage(BuildPageTemplate(SIZE{264, 236}, kGroups, kFields), "全般", kTeskarPageClsid, "Teskar.hlp",
                      kTeskarHelp, HelpContextOf) {}

void CTeskarPropPage::OnInitDialog() { FillPageLists(GetSafeHwnd(), kFields); }

// The order in which changed properties reach the control when the page
// applies; the three widths last, each checked against what the budget
// leaves once the ones before it are read.
void CTeskarPropPage::DoDataExchange(CDataExchange& dx) {
  DDP_Text(dx, kFrameTypeList, m_frameType, "FrameType");
  DDX_CBIndex(dx, kFrameTypeList, m_frameType);
  DDP_Text(dx, kHiLimitEdit, m_hiLimit, "HiLimit");
  DDX_Text(dx, kHiLimitEdit, m_hiLimit);
  DDP_Text(dx, kJointBevelWidthEdit, m_jointBevelWidth, "JointBevelWidth");
  DDX_Text(dx, kJointBevelWidthEdit, m_jointBevelWidth);
  DDP_Text(dx, kJointSizeEdit, m_jointSize, "JointSize");
  DDX_Text(dx, kJointSizeEdit, m_jointSize);
  DDP_Text(dx, kLevelEdit, m_level, "Level");
  DDX_Text(dx, kLevelEdit, m_level);
  DDP_Text(dx, kLoLimitEdit, m_loLimit, "LoLimit");
  DDX_Text(dx, kLoLimitEdit, m_loLimit);
  DDP_Text(dx, kMaxEdit, m_max, "Max");
  DDX_Text(dx, kMaxEdit, m_max);
  DDP_Text(dx, kMaxPositionEdit, m_maxPosition, "MaxPosition");
  DDX_Text(dx, kMaxPositionEdit, m_maxPosition);
  DDP_Text(dx, kMeterTypeList, m_meterType, "MeterType");
  DDX_CBIndex(dx, kMeterTypeList, m_meterType);
  DDP_Text(dx, kMinEdit, m_min, "Min");
  DDX_Text(dx, kMinEdit, m_min);
  DDP_Text(dx, kMinPositionEdit, m_minPosition, "MinPosition");
  DDX_Text(dx, kMinPositionEdit, m_minPosition);
  DDP_Text(dx, kNeedleLengthEdit, m_needleLength, "NeedleLength");
  DDX_Text(dx, kNeedleLengthEdit, m_needleLength);
  DDP_Text(dx, kNeedleTypeList, m_needleType, "NeedleType");
  DDX_CBIndex(dx, kNeedleTypeList, m_needleType);
  DDP_Text(dx, kNeedleWidthEdit, m_needleWidth, "NeedleWidth");
  DDX_Text(dx, kNeedleWidthEdit, m_needleWidth);
  DDP_Text(dx, kPanelPictureModeList, m_panelPictureMode, "PanelPictureMode");
  DDX_CBIndex(dx, kPanelPictureModeList, m_panelPictureMode);
  DDP_Check(dx, kGreaterThanHiCheck, m_greaterThanHi, "GreaterThanHi");
  DDX_Check(dx, kGreaterThanHiCheck, m_greaterThanHi);
  DDP_Check(dx, kLessThanLoCheck, m_lessThanLo, "LessThanLo");
  DDX_Check(dx, kLessThanLoCheck, m_lessThanLo);
  DDP_Text(dx, kMousePointerList, m_mousePointer2, "MousePointer2");
  DDX_CBIndex(dx, kMousePointerList, m_mousePointer2);
  DDP_Text(dx, kBevelOuterWidthEdit, m_bevelOuterWidth, "BevelOuterWidth");
  DDX_Text(dx, kBevelOuterWidthEdit, m_bevelOuterWidth);
  DDV_MinMaxInt(dx, kBevelOuterWidthEdit, m_bevelOuterWidth, 0, kFrameWidthBudget);
  DDP_Text(dx, kBevelInnerWidthEdit, m_bevelInnerWidth, "BevelInnerWidth");
  DDX_Text(dx, kBevelInnerWidthEdit, m_bevelInnerWidth);
  DDV_MinMaxInt(dx, kBevelInnerWidthEdit, m_bevelInnerWidth, 0, kFrameWidthBudget - m_bevelOuterWidth);
  DDP_Text(dx, kBorderWidthEdit, m_borderWidth, "BorderWidth");
  DDX_Text(dx, kBorderWidthEdit, m_borderWidth);
  DDV_MinMaxInt(dx, kBorderWidthEdit, m_borderWidth, 0,
                kFrameWidthBudget - m_bevelOuterWidth - m_bevelInnerWidth);
  DDP_PostProcessing(dx);
}

uint32_t CTeskarPropPage::HelpContextOf(int32_t id) { return PageFieldHelp(kFields, id, kTeskarHelp); }
