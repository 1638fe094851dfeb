#include "nivaro_app.h"

#include "ctlmodule/control_factory.h"
#include "ctlmodule/module_versions.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "dylevel_prop_page.h"
#include "level_type.h"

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
    return lib;
  }();
  return library;
}

CNivaroApp::CNivaroApp()
    : COleControlModule("", NivaroLibrary(),
                        {{kInvalidPropertyValueString, "プロパティの値が正しくありません"},
                         {kDyLevelTypeNameString, "Dy ﾚﾍﾞﾙﾒｰﾀｺﾝﾄﾛｰﾙ"},
                         {kDyLevelPageNameString, "DyLevel Property Page"},
                         {kDyLevelPageDialog, "全般"}}) {}

CNivaroApp theApp;

namespace {

// The module's class objects, one per control and one per page.
ControlFactory<CDyLevelCtrl> dyLevelFactory(CDyLevelCtrl::Class());
const PageClass kDyLevelPage{kDyLevelPageClsid, kDyLevelPageProgId, kDyLevelPageNameString};
PageFactory dyLevelPageFactory(kDyLevelPage, CreateAndQuery<CDyLevelPropPage>);

}  // namespace
