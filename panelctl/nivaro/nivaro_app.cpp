/*
 * Builds the Nivaro module's type library and string table, and creates the module object and the
 * class objects of its seven controls. NivaroLibrary assembles the library once, on its first
 * call. It starts with the frame-type enumeration, then takes each entry of ModuleControls in list
 * order, appending the entry's enumerations before DescribeControl adds its interfaces and class.
 * The module object is handed NivaroLibrary itself rather than its result, while ModuleStrings is
 * built at once from the control identities alone. Each control and its property page get a pair
 * of global class objects, defined after the module object.
 */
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
#include "meter_type.h"
#include "panelctl/frame_type.h"
#include "panelctl/lamp/lamp_type.h"
#include "panelctl/level/level_type.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/scale/scale_constants.h"
#include "panelctl/switch/switch_type.h"

namespace nivaro {

namespace {

// What the library holds of one control.
struct ModuleControl {
  // Held by reference, so the objects returned by Class() and Table() must live at least as long
  // as this entry; the vector from ModuleControls is only used during the library's one-time
  // build.
  const ControlClass& cls;
  const ControlTable& table;
  uint32_t helpContext;         // the control's own in Nivaro.hlp
  std::vector<EnumDesc> enums;  // the enumerations it adds to the library, before its interfaces
};

// In the order the library lists them.
std::vector<ModuleControl> ModuleControls() {
  // This order fixes the order of enumerations, interfaces and classes in the library. DyDigit
  // adds no enumeration, DyRotary adds two and DyScale three, each list appended in the order
  // written.
  return {
      {CDyLevelCtrl::Class(), CDyLevelCtrl::Table(), kDyLevelHelp, {LevelTypeConstantsDesc()}},
      {CDyDigitCtrl::Class(), CDyDigitCtrl::Table(), kDyDigitHelp, {}},
      {CDySwitchCtrl::Class(), CDySwitchCtrl::Table(), kDySwitchHelp, {SwitchTypeConstantsDesc()}},
      {CDyMeterCtrl::Class(), CDyMeterCtrl::Table(), kDyMeterHelp, {MeterTypeConstantsDesc()}},
      {CDyRotaryCtrl::Class(),
       CDyRotaryCtrl::Table(),
       kDyRotaryHelp,
       {VolumeTypeConstantsDesc(), KnobTypeConstantsDesc()}},
      {CDyLampCtrl::Class(), CDyLampCtrl::Table(), kDyLampHelp, {LampTypeConstantsDesc()}},
      {CDyScaleCtrl::Class(),
       CDyScaleCtrl::Table(),
       kDyScaleHelp,
       {ScaleDirectionConstantsDesc(), ScaleTypeConstantsDesc(), ShowPositionConstantsDesc()}},
  };
}

// The control's enumerations, its dispatch and event interfaces and its class.
void Describe(TypeLibraryDesc& lib, const ModuleControl& c) {
  // Appended, not assigned, so the frame-type enumeration and every earlier control's enumerations
  // stay ahead of these.
  lib.enums.insert(lib.enums.end(), c.enums.begin(), c.enums.end());
  // The control's own help context is passed through here, so each control's entries carry its
  // context rather than the module's.
  ctlmodule::DescribeControl(lib, c.cls, c.table, c.helpContext);
}

// From the identities alone: loading the module builds no control's class, table or enumerations.
std::map<uint32_t, std::string> ModuleStrings() {
  // Seeded with the module-wide invalid-value message, which the container tests see as the text
  // of error 0x800A017C.
  std::map<uint32_t, std::string> strings{{kNivaroInvalidValueString, "プロパティの値が正しくありません"}};
  for (const ctlmodule::ControlIdentity* identity :
       {&kDyLevelIdentity, &kDyDigitIdentity, &kDySwitchIdentity, &kDyMeterIdentity, &kDyRotaryIdentity,
        &kDyLampIdentity, &kDyScaleIdentity}) {
    // operator[] overwrites, so if two identities shared a string id, the later one in this list
    // would win.
    strings[identity->typeNameString] = identity->typeName;
    // The page name is the control's name followed by " Property Page"; the dialog id maps to the
    // caption that the container prints as the title of page 0.
    strings[identity->page.nameString] = std::string(identity->name) + " Property Page";
    strings[identity->page.dialog] = "全般";
  }
  return strings;
}

}  // namespace

const TypeLibraryDesc& NivaroLibrary() {
  // A function-local static: it is initialised once, on the first call, under the language's
  // thread-safe rule, and the same object is returned afterwards.
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib = ctlmodule::ModuleLibrary("NivaroLib", ctlmodule::kNivaro, kNivaroHelpFile, "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ");
    // Assigned rather than appended, so the frame-type enumeration comes first, ahead of every
    // control's own.
    lib.enums = {FrameTypeConstantsDesc()};
    for (const ModuleControl& c : ModuleControls()) Describe(lib, c);
    return lib;
  }();
  return library;
}

// Passes NivaroLibrary as a function to call later, while the string table is built now, during
// construction.
CNivaroApp::CNivaroApp() : COleControlModule("", NivaroLibrary, ModuleStrings()) {}

// The one module object, constructed during this file's static initialisation, before the class
// objects defined below it.
CNivaroApp theApp;

namespace {

// The class objects of one control and of its page.
template <class Ctrl, class Page>
struct ClassObjects {
  // The control factory is initialised before pageFactory because members initialise in
  // declaration order, whatever the initialiser list says; the page factory creates its page
  // through CreateAndQuery<Page>.
  explicit ClassObjects(const ctlmodule::ControlIdentity& identity)
      : pageFactory(identity.page, CreateAndQuery<Page>) {}

  ctlmodule::ControlFactory<Ctrl> control{Ctrl::Class()};
  ctlmodule::PageFactory pageFactory;
};

// One pair per control, each built from the identity whose page it registers; the seven pairs
// match the seven entries of ModuleControls.
ClassObjects<CDyLevelCtrl, CDyLevelPropPage> dyLevel(kDyLevelIdentity);
ClassObjects<CDyDigitCtrl, CDyDigitPropPage> dyDigit(kDyDigitIdentity);
ClassObjects<CDySwitchCtrl, CDySwitchPropPage> dySwitch(kDySwitchIdentity);
ClassObjects<CDyMeterCtrl, CDyMeterPropPage> dyMeter(kDyMeterIdentity);
ClassObjects<CDyRotaryCtrl, CDyRotaryPropPage> dyRotary(kDyRotaryIdentity);
ClassObjects<CDyLampCtrl, CDyLampPropPage> dyLamp(kDyLampIdentity);
ClassObjects<CDyScaleCtrl, CDyScalePropPage> dyScale(kDyScaleIdentity);

}  // namespace

}  // namespace nivaro
