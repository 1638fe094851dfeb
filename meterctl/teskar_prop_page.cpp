/*
 * Describes the first property page entirely as constant tables that CModulePropPage interprets.
 * There are item lists for the drop-down fields, four group boxes, and a field table giving each
 * control id its kind, property name, placement, help context, items, optional label text and
 * optional range function. A separate order says how changed values reach the control. The three
 * frame-width edits take ranges computed from values already read, so that together they fit
 * within kFrameWidthBudget. The constructor only hands this table, the caption, the page class
 * identifier and the help file and context to the base.
 */
#include "teskar_prop_page.h"

#include "teskar_identity.h"
#include "width_budget.h"

using ctlmodule::Beside;
using ctlmodule::IntRange;
using ctlmodule::kNoItems;
using ctlmodule::PageValues;

namespace teskar {

namespace {

using P = CTeskarPropPage;
using enum ctlmodule::FieldKind;

// Each item begins with the value it selects, which equals its index: the list index is the
// FrameType, 0 to 4.
constexpr const char* kFrameTypeItems[] = {"0 - 平面", "1 - 窪み", "2 - 浮き", "3 - 凹型", "4 - 凸型"};
// Index 0 or 1 is the MeterType written to the control.
constexpr const char* kMeterTypeItems[] = {"0 - 角型", "1 - 丸型"};
// Index 0 or 1 is the NeedleType.
constexpr const char* kNeedleTypeItems[] = {"0 - 棒", "1 - 三角"};
// Ten modes, index 0 to 9 equal to PanelPictureMode. Items 5 to 9 repeat 0 to 4 with the enlarging
// variant.
constexpr const char* kPictureModeItems[] = {
    "0 - ズーム",     "1 - センタリング",     "2 - タイリング",     "3 - 左上合わせ",     "4 - 右下合わせ",
    "5 - 拡大ズーム", "6 - 拡大センタリング", "7 - 拡大タイリング", "8 - 拡大左上合わせ", "9 - 拡大右下合わせ"};
// Index = MousePointer2: the last item, index 16, stands for MousePointer 99.
constexpr const char* kPointerItems[] = {"0 - 既定値",
                                         "1 - 矢印",
                                         "2 - ｸﾛｽ",
                                         "3 - I ビーム",
                                         "4 - ｱｲｺﾝ",
                                         "5 - ｻｲｽﾞ（上下左右）",
                                         "6 - ｻｲｽﾞ（右上-左下）",
                                         "7 - ｻｲｽﾞ（上下）",
                                         "8 - ｻｲｽﾞ（左上-右下）",
                                         "9 - ｻｲｽﾞ（左右）",
                                         "10 - 上矢印",
                                         "11 - 砂時計",
                                         "12 - 禁止",
                                         "13 - 矢印と砂時計",
                                         "14 - 矢印と疑問符",
                                         "15 - ｻｲｽﾞ（全方向）",
                                         "99 - ﾕｰｻﾞｰ定義"};

// Rectangles are left, top, right, bottom. The frame group, 4 to 76, holds the rows at 16 to 60,
// and the needle group, 96 to 184, holds 108 to 166. The MeterType row at 80 and the two wide
// lists at 194 and 214 lie outside every group, which is why their labels start at 7 like the
// group boxes rather than at 13 or 142.
constexpr ctlmodule::PageGroup kGroups[] = {
    {"フレーム(&F)", RECT{7, 4, 130, 76}},
    {"指針(&N)", RECT{7, 96, 130, 184}},
    {"レベル(&L)", RECT{136, 4, 257, 124}},
    {"ジョイント(&J)", RECT{136, 130, 257, 176}},
};

// The three frame widths share one budget: each is checked against what
// the widths read before it leave.
IntRange OuterWidthRange(const PageValues&) { return {0, kFrameWidthBudget}; }
// The inner width may use only what the outer width leaves. With outer 4, the inner edit accepts 0
// up to the budget minus 4.
IntRange InnerWidthRange(const PageValues& values) {
  return {0, kFrameWidthBudget - values.Int(P::kBevelOuterWidthEdit)};
}
// Both earlier widths are subtracted. With outer 3 and inner 2, the border accepts 0 up to the
// budget minus 5. Reading order matters: these values must already be read, which is why the
// exchange order puts the border last.
IntRange BorderWidthRange(const PageValues& values) {
  return {0, kFrameWidthBudget - values.Int(P::kBevelOuterWidthEdit) - values.Int(P::kBevelInnerWidthEdit)};
}

// In tab order. Left column: labels at 13, fields 72..124; right column:
// labels at 142, fields 196..251.
constexpr ctlmodule::PageField kFields[] = {
    {P::kFrameTypeList, List, "FrameType", Beside(13, 72, 124, 16), kHelpFrameType, kFrameTypeItems},
    {P::kBevelOuterWidthEdit, IntEdit, "BevelOuterWidth", Beside(13, 72, 124, 32), kHelpFrameWidths, kNoItems, nullptr,
     OuterWidthRange},
    {P::kBevelInnerWidthEdit, IntEdit, "BevelInnerWidth", Beside(13, 72, 124, 46), kHelpFrameWidths, kNoItems, nullptr,
     InnerWidthRange},
    {P::kBorderWidthEdit, IntEdit, "BorderWidth", Beside(13, 72, 124, 60), kHelpFrameWidths, kNoItems, nullptr,
     BorderWidthRange},
    {P::kMeterTypeList, List, "MeterType", Beside(7, 72, 124, 80), kHelpMeterType, kMeterTypeItems, "Meter&Type"},
    {P::kNeedleTypeList, List, "NeedleType", Beside(13, 72, 124, 108), kHelpNeedleType, kNeedleTypeItems},
    {P::kNeedleLengthEdit, IntEdit, "NeedleLength", Beside(13, 72, 124, 124), kHelpNeedleLength},
    {P::kNeedleWidthEdit, IntEdit, "NeedleWidth", Beside(13, 72, 124, 138), kHelpNeedleWidth},
    {P::kMinPositionEdit, IntEdit, "MinPosition", Beside(13, 72, 124, 152), kHelpPositions},
    {P::kMaxPositionEdit, IntEdit, "MaxPosition", Beside(13, 72, 124, 166), kHelpPositions},
    {P::kLevelEdit, FloatEdit, "Level", Beside(142, 196, 251, 16), kHelpLevel},
    {P::kMinEdit, FloatEdit, "Min", Beside(142, 196, 251, 30), kHelpRange},
    {P::kMaxEdit, FloatEdit, "Max", Beside(142, 196, 251, 44), kHelpRange},
    {P::kLoLimitEdit, FloatEdit, "LoLimit", Beside(142, 196, 251, 58), kHelpLimits},
    {P::kLessThanLoCheck, Check, "LessThanLo", ctlmodule::CheckBoxAt(142, 72, 251), kHelpLimitFlags},
    {P::kHiLimitEdit, FloatEdit, "HiLimit", Beside(142, 196, 251, 86), kHelpLimits},
    {P::kGreaterThanHiCheck, Check, "GreaterThanHi", ctlmodule::CheckBoxAt(142, 100, 251), kHelpLimitFlags},
    {P::kJointSizeEdit, IntEdit, "JointSize", Beside(142, 196, 251, 142), kHelpJointSize},
    {P::kJointBevelWidthEdit, IntEdit, "JointBevelWidth", Beside(142, 196, 251, 156), kHelpJointBevelWidth},
    {P::kPanelPictureModeList, List, "PanelPictureMode", Beside(7, 80, 257, 194), kHelpPanelPictureMode,
     kPictureModeItems, "&PanelPictureMode"},
    {P::kMousePointerList, List, "MousePointer2", Beside(7, 80, 257, 214), kHelpMousePointer, kPointerItems,
     "&MousePointer"},
};

// The order in which changed properties reach the control when the page
// applies; the three widths last, each checked against what the budget
// leaves once the ones before it are read.
constexpr int32_t kExchangeOrder[] = {P::kFrameTypeList,
                                      P::kHiLimitEdit,
                                      P::kJointBevelWidthEdit,
                                      P::kJointSizeEdit,
                                      P::kLevelEdit,
                                      P::kLoLimitEdit,
                                      P::kMaxEdit,
                                      P::kMaxPositionEdit,
                                      P::kMeterTypeList,
                                      P::kMinEdit,
                                      P::kMinPositionEdit,
                                      P::kNeedleLengthEdit,
                                      P::kNeedleTypeList,
                                      P::kNeedleWidthEdit,
                                      P::kPanelPictureModeList,
                                      P::kGreaterThanHiCheck,
                                      P::kLessThanLoCheck,
                                      P::kMousePointerList,
                                      P::kBevelOuterWidthEdit,
                                      P::kBevelInnerWidthEdit,
                                      P::kBorderWidthEdit};

// Its lists are not sorted: their items are added in value order.
constexpr ctlmodule::PageTable kPage{SIZE{264, 236}, kFields, kExchangeOrder,
                                     ctlmodule::PageLook{.listStyle = CBS_DROPDOWNLIST | WS_TABSTOP, .listHeight = 80},
                                     kGroups};

}  // namespace

// The caption, the class identifier from kTeskarIdentity.page, the help file and kTeskarHelp apply
// to the page as a whole. Each field supplies its own help context from the table.
CTeskarPropPage::CTeskarPropPage()
    : ctlmodule::CModulePropPage(kPage, "全般", kTeskarIdentity.page.clsid, "Teskar.hlp", kTeskarHelp) {}

}  // namespace teskar
