#include "nivaro_app.h"

#include "ctlmodule/control_factory.h"
#include "ctlmodule/module_versions.h"
#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "dydigit_prop_page.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "dylevel_prop_page.h"
#include "dymeter_ctrl.h"
#include "dymeter_identity.h"
#include "dymeter_prop_page.h"
#include "level_type.h"
// DySwitch
#include "dyswitch_ctrl.h"
#include "dyswitch_identity.h"
#include "dyswitch_prop_page.h"
#include "switch_type.h"
#include "meter_type.h"
#include "dyrotary_ctrl.h"
#include "dyrotary_identity.h"
#include "dyrotary_prop_page.h"
#include "level_type.h"
#include "panelctl/frame_type.h"
#include "panelctl/rotary/rotary_types.h"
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
    lib.enums = {FrameTypeConstantsDesc(), LevelTypeConstantsDesc()};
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
    // DySwitch
    lib.enums.push_back(SwitchTypeConstantsDesc());
    const ControlTable& dySwitch = CDySwitchCtrl::Table();
    lib.interfaces.push_back(
        dySwitch.DescribeDispatch("_DDySwitch", kDySwitchDispatchIid, "Dispatch interface for DySwitch Control"));
    lib.interfaces.push_back(
        dySwitch.DescribeEvents("_DDySwitchEvents", kDySwitchEventsIid, "Event interface for DySwitch Control"));
    lib.coclasses.push_back({"DySwitch", kDySwitchClsid, "DySwitch Control", kDySwitchHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDySwitchDispatchIid, kDySwitchEventsIid});
    // DyMeter
    lib.enums.push_back(MeterTypeConstantsDesc());
    const ControlTable& meter = CDyMeterCtrl::Table();
    lib.interfaces.push_back(
        meter.DescribeDispatch("_DDyMeter", kDyMeterDispatchIid, "Dispatch interface for DyMeter Control"));
    lib.interfaces.push_back(
        meter.DescribeEvents("_DDyMeterEvents", kDyMeterEventsIid, "Event interface for DyMeter Control"));
    lib.coclasses.push_back({"DyMeter", kDyMeterClsid, "DyMeter Control", kDyMeterHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDyMeterDispatchIid, kDyMeterEventsIid});
    // DyRotary.
    lib.enums.push_back(VolumeTypeConstantsDesc());
    lib.enums.push_back(KnobTypeConstantsDesc());
    const ControlTable& rotary = CDyRotaryCtrl::Table();
    lib.interfaces.push_back(
        rotary.DescribeDispatch("_DDyRotary", kDyRotaryDispatchIid, "Dispatch interface for DyRotary Control"));
    lib.interfaces.push_back(
        rotary.DescribeEvents("_DDyRotaryEvents", kDyRotaryEventsIid, "Event interface for DyRotary Control"));
    lib.coclasses.push_back({"DyRotary", kDyRotaryClsid, "DyRotary Control", kDyRotaryHelp,
                             TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, kDyRotaryDispatchIid, kDyRotaryEventsIid});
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
                         // DySwitch
                         {kDySwitchTypeNameString, "Dy ON/OFFｽｲｯﾁｺﾝﾄﾛｰﾙ"},
                         {kDySwitchPageNameString, "DySwitch Property Page"},
                         {kDySwitchPageDialog, "全般"},
                         {kDyMeterTypeNameString, "Dy 計器型ﾒｰﾀｺﾝﾄﾛｰﾙ"},
                         {kDyMeterPageNameString, "DyMeter Property Page"},
                         {kDyMeterPageDialog, "全般"},
                         {kDyRotaryTypeNameString, "Dy ﾛｰﾀﾘｰｽｲｯﾁｺﾝﾄﾛｰﾙ"},
                         {kDyRotaryPageNameString, "DyRotary Property Page"},
                         {kDyRotaryPageDialog, "全般"},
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
// DySwitch
ControlFactory<CDySwitchCtrl> dySwitchFactory(CDySwitchCtrl::Class());
const PageClass kDySwitchPage{kDySwitchPageClsid, kDySwitchPageProgId, kDySwitchPageNameString};
PageFactory dySwitchPageFactory(kDySwitchPage, CreateAndQuery<CDySwitchPropPage>);
ControlFactory<CDyMeterCtrl> dyMeterFactory(CDyMeterCtrl::Class());
const PageClass kDyMeterPage{kDyMeterPageClsid, kDyMeterPageProgId, kDyMeterPageNameString};
PageFactory dyMeterPageFactory(kDyMeterPage, CreateAndQuery<CDyMeterPropPage>);
ControlFactory<CDyRotaryCtrl> dyRotaryFactory(CDyRotaryCtrl::Class());
const PageClass kDyRotaryPage{kDyRotaryPageClsid, kDyRotaryPageProgId, kDyRotaryPageNameString};
PageFactory dyRotaryPageFactory(kDyRotaryPage, CreateAndQuery<CDyRotaryPropPage>);
// DyLamp
ControlFactory<CDyLampCtrl> dyLampFactory(CDyLampCtrl::Class());
const PageClass kDyLampPage{kDyLampPageClsid, kDyLampPageProgId, kDyLampPageNameString};
PageFactory dyLampPageFactory(kDyLampPage, CreateAndQuery<CDyLampPropPage>);
// DyScale
ControlFactory<CDyScaleCtrl> dyScaleFactory(CDyScaleCtrl::Class());
const PageClass kDyScalePage{kDyScalePageClsid, kDyScalePageProgId, kDyScalePageNameString};
PageFactory dyScalePageFactory(kDyScalePage, CreateAndQuery<CDyScalePropPage>);

}  // namespace
