/*
 * Builds the library's view of each enumeration: a name and a list of entries, each with a name, a
 * value and a help string. Each description is returned by value and built anew on every call. The
 * numeric ranges here are the ranges the control's setters accept.
 */
#include "teskar_constants.h"

namespace teskar {

// Values 0 to 4, the range SetFrameType accepts.
EnumDesc TeskarFrameTypeConstants() {
  return {"FrameTypeConstants",
          "",
          0,
          {{"ftNone", 0, "平面"},
           {"ftSunk", 1, "窪み"},
           {"ftRaised", 2, "浮き"},
           {"ftGroove", 3, "凹型"},
           {"ftBank", 4, "凸型"}}};
}

// Ten values, 0 to 9, the range SetPanelPictureMode accepts; each mode from 5 on is the Outer form
// of the mode five below it.
EnumDesc PictureModeConstants() {
  return {"PictureModeConstants",
          "",
          0,
          {{"pmZoom", 0, "ｽﾞｰﾑ"},
           {"pmCenter", 1, "ｾﾝﾀﾘﾝｸﾞ"},
           {"pmTile", 2, "ﾀｲﾘﾝｸﾞ"},
           {"pmLeftTop", 3, "左上合わせ"},
           {"pmRightBottom", 4, "右下合わせ"},
           {"pmZoomOuter", 5, "拡大ｽﾞｰﾑ"},
           {"pmCenterOuter", 6, "拡大ｾﾝﾀﾘﾝｸﾞ"},
           {"pmTileOuter", 7, "拡大ﾀｲﾘﾝｸﾞ"},
           {"pmLeftTopOuter", 8, "拡大左上合わせ"},
           {"pmRightBottomOuter", 9, "拡大右下合わせ"}}};
}

// Takes its values from MousePointerConstants, so the list runs 0 to 15 and then jumps to 99 for
// mpCustom, as IsPointerValue expects.
EnumDesc MousePointerConstantsDesc() {
  return {"MousePointerConstants",
          "",
          0,
          {{"mpDefault", mpDefault, "既定値"},
           {"mpArrow", mpArrow, "矢印"},
           {"mpCrosshair", mpCrosshair, "ｸﾛｽ"},
           {"mpIbeam", mpIbeam, "Iﾋﾞｰﾑ"},
           {"mpIconPointer", mpIconPointer, "ｱｲｺﾝ"},
           {"mpSizePointer", mpSizePointer, "ｻｲｽﾞ（上下左右）"},
           {"mpSizeNESW", mpSizeNESW, "ｻｲｽﾞ（右上-左下）"},
           {"mpSizeNS", mpSizeNS, "ｻｲｽﾞ（上下）"},
           {"mpSizeNWSE", mpSizeNWSE, "ｻｲｽﾞ（左上-右下）"},
           {"mpSizeWE", mpSizeWE, "ｻｲｽﾞ（左右）"},
           {"mpUpArrow", mpUpArrow, "上矢印"},
           {"mpHourglass", mpHourglass, "砂時計"},
           {"mpNoDrop", mpNoDrop, "禁止"},
           {"mpArrowHourglass", mpArrowHourglass, "矢印と砂時計"},
           {"mpArrowQuestion", mpArrowQuestion, "矢印と疑問符"},
           {"mpSizeAll", mpSizeAll, "ｻｲｽﾞ（全方向）"},
           {"mpCustom", mpCustom, "ﾕｰｻﾞ定義"}}};
}

// This list and NeedleTypeConstants below both hold only 0 and 1, the range SetMeterType and
// SetNeedleType accept.
EnumDesc MeterTypeConstants() {
  return {"MeterTypeConstants", "", 0, {{"mtRect", 0, "角型"}, {"mtEllipse", 1, "円型"}}};
}

EnumDesc NeedleTypeConstants() {
  return {"NeedleTypeConstants", "", 0, {{"ntLine", 0, "棒"}, {"ntTriangle", 1, "三角"}}};
}

}  // namespace teskar
