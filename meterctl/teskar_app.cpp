#include "teskar_app.h"

#include "ctlmodule/control_factory.h"
#include "ctlmodule/module_library.h"
#include "teskar_constants.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"
#include "teskar_pages.h"

const TypeLibraryDesc& TeskarLibrary() {
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib = ModuleLibrary("TeskarLib", kTeskar, "teskar.hlp", "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙ");
    lib.enums = {TeskarFrameTypeConstants(), PictureModeConstants(), MousePointerConstantsDesc(),
                 MeterTypeConstants(), NeedleTypeConstants()};
    DescribeControl(lib, CTeskarCtrl::Class(), CTeskarCtrl::Table(), kTeskarHelp);
    return lib;
  }();
  return library;
}

CTeskarApp::CTeskarApp()
    : COleControlModule("", TeskarLibrary(),
                        {{kTeskarTypeNameString, "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙ"},
                         {kTeskarPageNameString, "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙのﾌﾟﾛﾊﾟﾃｨﾍﾟｰｼﾞ"},
                         {kTeskarPage2NameString, "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙのﾌﾟﾛﾊﾟﾃｨﾍﾟｰｼﾞ2"},
                         {kTeskarPageDialog, "全般"},
                         {kTeskarInvalidValueString, "プロパティの値が正しくありません"},
                         {kTeskarPage2CaptionString, "全般2"}}) {}

CTeskarApp theApp;

namespace {

// The module's class objects: the control and its two pages.
ControlFactory<CTeskarCtrl> teskarFactory(CTeskarCtrl::Class());
const PageClass kTeskarPage{kTeskarPageClsid, kTeskarPageProgId, kTeskarPageNameString};
PageFactory teskarPageFactory(kTeskarPage, CreateTeskarPage);
const PageClass kTeskarPage2{kTeskarPage2Clsid, kTeskarPage2ProgId, kTeskarPage2NameString};
PageFactory teskarPage2Factory(kTeskarPage2, CreateGeneral2Page);

}  // namespace
