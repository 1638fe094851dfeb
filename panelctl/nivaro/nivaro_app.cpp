#include "nivaro_app.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ctlmodule/control_factory.h"
#include "ctlmodule/module_library.h"
#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "dydigit_prop_page.h"
#include "dylamp_ctrl.h"
#include "dylamp_identity.h"
#include "dylamp_prop_page.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "dylevel_prop_page.h"
#include "dymeter_ctrl.h"
#include "dymeter_identity.h"
#include "dymeter_prop_page.h"
#include "dyrotary_ctrl.h"
#include "dyrotary_identity.h"
#include "dyrotary_prop_page.h"
#include "dyscale_ctrl.h"
#include "dyscale_identity.h"
#include "dyscale_prop_page.h"
#include "dyswitch_ctrl.h"
#include "dyswitch_identity.h"
#include "dyswitch_prop_page.h"
#include "panelctl/lamp/lamp_type.h"
#include "panelctl/level/level_type.h"
#include "meter_type.h"
#include "panelctl/frame_type.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/scale/scale_constants.h"
#include "panelctl/switch/switch_type.h"

namespace {

// What the library and the string resources hold of one control.
struct ModuleControl {
  const ControlClass& cls;
  const ControlTable& table;
  uint32_t helpContext;         // the control's own in Nivaro.hlp
  std::vector<EnumDesc> enums;  // the enumerations it adds to the library, before its interfaces
  const char* typeName;         // the user type name
  uint32_t pageNameId;          // string resource: "DyLevel Property Page"
  int32_t pageDialogId;         // its page; also the page's caption string
};

// In the order the library lists them.
std::vector<ModuleControl> ModuleControls() {
  return {
      {CDyLevelCtrl::Class(), CDyLevelCtrl::Table(), kDyLevelHelp, {LevelTypeConstantsDesc()}, "Dy ﾚﾍﾞﾙﾒｰﾀｺﾝﾄﾛｰﾙ",
       kDyLevelPageNameString, kDyLevelPageDialog},
      {CDyDigitCtrl::Class(), CDyDigitCtrl::Table(), kDyDigitHelp, {}, "Dy ﾃﾞｨｼﾞﾀﾙLEDｺﾝﾄﾛｰﾙ", kDyDigitPageNameString,
       kDyDigitPageDialog},
      {CDySwitchCtrl::Class(), CDySwitchCtrl::Table(), kDySwitchHelp, {SwitchTypeConstantsDesc()},
       "Dy ON/OFFｽｲｯﾁｺﾝﾄﾛｰﾙ", kDySwitchPageNameString, kDySwitchPageDialog},
      {CDyMeterCtrl::Class(), CDyMeterCtrl::Table(), kDyMeterHelp, {MeterTypeConstantsDesc()}, "Dy 計器型ﾒｰﾀｺﾝﾄﾛｰﾙ",
       kDyMeterPageNameString, kDyMeterPageDialog},
      {CDyRotaryCtrl::Class(), CDyRotaryCtrl::Table(), kDyRotaryHelp,
       {VolumeTypeConstantsDesc(), KnobTypeConstantsDesc()}, "Dy ﾛｰﾀﾘｰｽｲｯﾁｺﾝﾄﾛｰﾙ", kDyRotaryPageNameString,
       kDyRotaryPageDialog},
      {CDyLampCtrl::Class(), CDyLampCtrl::Table(), kDyLampHelp, {LampTypeConstantsDesc()}, "Dy ﾗﾝﾌﾟｺﾝﾄﾛｰﾙ",
       kDyLampPageNameString, kDyLampPageDialog},
      {CDyScaleCtrl::Class(), CDyScaleCtrl::Table(), kDyScaleHelp,
       {ScaleDirectionConstantsDesc(), ScaleTypeConstantsDesc(), ShowPositionConstantsDesc()}, "Dy 目盛りｺﾝﾄﾛｰﾙ",
       kDyScalePageNameString, kDyScalePageDialog},
  };
}

// The control's enumerations, its dispatch and event interfaces and its class.
void Describe(TypeLibraryDesc& lib, const ModuleControl& c) {
  lib.enums.insert(lib.enums.end(), c.enums.begin(), c.enums.end());
  DescribeControl(lib, c.cls, c.table, c.helpContext);
}

std::map<uint32_t, std::string> ModuleStrings() {
  std::map<uint32_t, std::string> strings{{kNivaroInvalidValueString, "プロパティの値が正しくありません"}};
  for (const ModuleControl& c : ModuleControls()) {
    strings[c.cls.userTypeNameId] = c.typeName;
    strings[c.pageNameId] = c.cls.name + " Property Page";
    strings[c.pageDialogId] = "全般";
  }
  return strings;
}

}  // namespace

const TypeLibraryDesc& NivaroLibrary() {
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib = ModuleLibrary("NivaroLib", kNivaro, kNivaroHelpFile, "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ");
    lib.enums = {FrameTypeConstantsDesc()};
    for (const ModuleControl& c : ModuleControls()) Describe(lib, c);
    return lib;
  }();
  return library;
}

CNivaroApp::CNivaroApp() : COleControlModule("", NivaroLibrary(), ModuleStrings()) {}

CNivaroApp theApp;

namespace {

// The class objects of one control and of its page.
template <class Ctrl, class Page>
struct ClassObjects {
  ClassObjects(const CLSID& pageClsid, std::string pageProgId, uint32_t pageNameId)
      : page{pageClsid, std::move(pageProgId), pageNameId} {}

  ControlFactory<Ctrl> control{Ctrl::Class()};
  const PageClass page;
  PageFactory pageFactory{page, CreateAndQuery<Page>};
};

ClassObjects<CDyLevelCtrl, CDyLevelPropPage> dyLevel(kDyLevelPageClsid, kDyLevelPageProgId, kDyLevelPageNameString);
ClassObjects<CDyDigitCtrl, CDyDigitPropPage> dyDigit(kDyDigitPageClsid, kDyDigitPageProgId, kDyDigitPageNameString);
ClassObjects<CDySwitchCtrl, CDySwitchPropPage> dySwitch(kDySwitchPageClsid, kDySwitchPageProgId,
                                                        kDySwitchPageNameString);
ClassObjects<CDyMeterCtrl, CDyMeterPropPage> dyMeter(kDyMeterPageClsid, kDyMeterPageProgId, kDyMeterPageNameString);
ClassObjects<CDyRotaryCtrl, CDyRotaryPropPage> dyRotary(kDyRotaryPageClsid, kDyRotaryPageProgId,
                                                        kDyRotaryPageNameString);
ClassObjects<CDyLampCtrl, CDyLampPropPage> dyLamp(kDyLampPageClsid, kDyLampPageProgId, kDyLampPageNameString);
ClassObjects<CDyScaleCtrl, CDyScalePropPage> dyScale(kDyScalePageClsid, kDyScalePageProgId, kDyScalePageNameString);

}  // namespace
