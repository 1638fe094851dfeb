#include "nivaro_app.h"

#include "ctlmodule/control_factory.h"
#include "ctlmodule/module_versions.h"
#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "dydigit_prop_page.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "dylevel_prop_page.h"
#include "level_type.h"
// DyLamp
#include "dylamp_ctrl.h"
#include "dylamp_identity.h"
#include "dylamp_prop_page.h"
#include "lamp_type.h"
// DyScale
#include "dyscale_ctrl.h"
#include "dyscale_identity.h"
#include "dyscale_prop_page.h"
#include "panelctl/scale/scale_constants.h"

namespace {

// String resources shared by the module's controls.
constexpr uint32_t kInvalidPropertyValueString = 107;

EnumDesc FrameTypeConstants() {
  return {"FrameTypeConstants", "", 0,
          {{"ftNone", 0, "なし"}, {"ftSunk", 1, "窪み"}, {"ftRaised", 2, "浮き"}, {"ftGroove", 3, "凹型"},
           {"ftBank", 4, "凸型"}}};
}

}  // namespace

const TypeLibraryDesc& NivaroLibrary() {
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib;
    lib.name = "NivaroLib";
    lib.guid = kNivaro.libraryGuid;
    lib.majorVersion = kNivaro.major;
    lib.minorVersion = kNivaro.minor;
    lib.lcid = LOCALE_ENGLISH_US;
    lib.flags = LIBFLAG_FCONTROL;
    lib.helpFile = "Nivaro.hlp";
    lib.helpString = "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ";
    lib.enums = {FrameTypeConstants(), LevelTypeConstantsDesc()};
    const ControlTable& level = CDyLevelCtrl::Table();
    lib.interfaces.push_back(
        level.DescribeDispatch("_DDyLevel", kDyLevelDispatchIid, "Dispatch interface for DyLevel Control"));
    lib.interfaces.push_back(
        level.DescribeEvents("_DDyLevelEvents", kDyLevelEventsIid, "Event interface for DyLevel Control"));
    lib.coclasses.push_back({"DyLevel", kDyLevelClsid, "DyLevel Control", kDyLevelHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDyLevelDispatchIid, kDyLevelEventsIid});
    const ControlTable& digit = CDyDigitCtrl::Table();
    lib.interfaces.push_back(
        digit.DescribeDispatch("_DDyDigit", kDyDigitDispatchIid, "Dispatch interface for DyDigit Control"));
    lib.interfaces.push_back(
        digit.DescribeEvents("_DDyDigitEvents", kDyDigitEventsIid, "Event interface for DyDigit Control"));
    lib.coclasses.push_back({"DyDigit", kDyDigitClsid, "DyDigit Control", kDyDigitHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDyDigitDispatchIid, kDyDigitEventsIid});
    // DyLamp
    lib.enums.push_back(LampTypeConstantsDesc());
    const ControlTable& lamp = CDyLampCtrl::Table();
    lib.interfaces.push_back(
        lamp.DescribeDispatch("_DDyLamp", kDyLampDispatchIid, "Dispatch interface for DyLamp Control"));
    lib.interfaces.push_back(
        lamp.DescribeEvents("_DDyLampEvents", kDyLampEventsIid, "Event interface for DyLamp Control"));
    lib.coclasses.push_back({"DyLamp", kDyLampClsid, "DyLamp Control", kDyLampHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDyLampDispatchIid, kDyLampEventsIid});
    // DyScale
    lib.enums.push_back(ScaleDirectionConstantsDesc());
    lib.enums.push_back(ScaleTypeConstantsDesc());
    lib.enums.push_back(ShowPositionConstantsDesc());
    const ControlTable& scale = CDyScaleCtrl::Table();
    lib.interfaces.push_back(
        scale.DescribeDispatch("_DDyScale", kDyScaleDispatchIid, "Dispatch interface for DyScale Control"));
    lib.interfaces.push_back(
        scale.DescribeEvents("_DDyScaleEvents", kDyScaleEventsIid, "Event interface for DyScale Control"));
    lib.coclasses.push_back({"DyScale", kDyScaleClsid, "DyScale Control", kDyScaleHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDyScaleDispatchIid, kDyScaleEventsIid});
    return lib;
  }();
  return library;
}

CNivaroApp::CNivaroApp()
    : COleControlModule("", NivaroLibrary(),
                        {{kInvalidPropertyValueString, "プロパティの値が正しくありません"},
                         {kDyLevelTypeNameString, "Dy ﾚﾍﾞﾙﾒｰﾀｺﾝﾄﾛｰﾙ"},
                         {kDyLevelPageNameString, "DyLevel Property Page"},
                         {kDyLevelPageDialog, "全般"},
                         {kDyDigitTypeNameString, "Dy ﾃﾞｨｼﾞﾀﾙLEDｺﾝﾄﾛｰﾙ"},
                         {kDyDigitPageNameString, "DyDigit Property Page"},
                         {kDyDigitPageDialog, "全般"},
                         // DyLamp
                         {kDyLampTypeNameString, "Dy ﾗﾝﾌﾟｺﾝﾄﾛｰﾙ"},
                         {kDyLampPageNameString, "DyLamp Property Page"},
                         {kDyLampPageDialog, "全般"},
                         // DyScale
                         {kDyScaleTypeNameString, "Dy 目盛りｺﾝﾄﾛｰﾙ"},
                         {kDyScalePageNameString, "DyScale Property Page"},
                         {kDyScalePageDialog, "全般"}}) {}

CNivaroApp theApp;

namespace {

// The module's class objects, one per control and one per page.
ControlFactory<CDyLevelCtrl> dyLevelFactory(CDyLevelCtrl::Class());
const PageClass kDyLevelPage{kDyLevelPageClsid, kDyLevelPageProgId, kDyLevelPageNameString};
PageFactory dyLevelPageFactory(kDyLevelPage, CreateAndQuery<CDyLevelPropPage>);
ControlFactory<CDyDigitCtrl> dyDigitFactory(CDyDigitCtrl::Class());
const PageClass kDyDigitPage{kDyDigitPageClsid, kDyDigitPageProgId, kDyDigitPageNameString};
PageFactory dyDigitPageFactory(kDyDigitPage, CreateAndQuery<CDyDigitPropPage>);
// DyLamp
ControlFactory<CDyLampCtrl> dyLampFactory(CDyLampCtrl::Class());
const PageClass kDyLampPage{kDyLampPageClsid, kDyLampPageProgId, kDyLampPageNameString};
PageFactory dyLampPageFactory(kDyLampPage, CreateAndQuery<CDyLampPropPage>);
// DyScale
ControlFactory<CDyScaleCtrl> dyScaleFactory(CDyScaleCtrl::Class());
const PageClass kDyScalePage{kDyScalePageClsid, kDyScalePageProgId, kDyScalePageNameString};
PageFactory dyScalePageFactory(kDyScalePage, CreateAndQuery<CDyScalePropPage>);

}  // namespace
