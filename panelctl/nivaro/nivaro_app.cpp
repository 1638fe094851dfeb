#include "nivaro_app.h"

#include "ctlmodule/module_versions.h"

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
    lib.enums = {FrameTypeConstants()};
    return lib;
  }();
  return library;
}

CNivaroApp::CNivaroApp()
    : COleControlModule("", NivaroLibrary(), {{kInvalidPropertyValueString, "プロパティの値が正しくありません"}}) {}

CNivaroApp theApp;
