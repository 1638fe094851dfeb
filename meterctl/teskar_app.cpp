/*
 * Sets up the module. TeskarLibrary builds the type library description once and hands it to the
 * module object. The module object's constructor also registers the display strings of the
 * control, its two pages and the invalid-value message. The class factories below then serve the
 * control and both pages.
 */
#include "teskar_app.h"

#include "ctlmodule/control_factory.h"
#include "ctlmodule/module_library.h"
#include "teskar_constants.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"
#include "teskar_pages.h"

namespace teskar {

const TypeLibraryDesc& TeskarLibrary() {
  // Built on the first call only; every later call returns the same description.
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib =
        ctlmodule::ModuleLibrary("TeskarLib", ctlmodule::kTeskar, "teskar.hlp", "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙ");
    // The five enumerations are listed in the library's order before the control itself is
    // described.
    lib.enums = {TeskarFrameTypeConstants(), PictureModeConstants(), MousePointerConstantsDesc(), MeterTypeConstants(),
                 NeedleTypeConstants()};
    ctlmodule::DescribeControl(lib, CTeskarCtrl::Class(), CTeskarCtrl::Table(), kTeskarHelp);
    return lib;
  }();
  return library;
}

// Each pair joins a string identifier with the text shown for it: the type name, the two page
// names, the first page's caption, the error text and the second page's caption.
CTeskarApp::CTeskarApp()
    : COleControlModule("", TeskarLibrary,
                        {{kTeskarIdentity.typeNameString, kTeskarIdentity.typeName},
                         {kTeskarIdentity.page.nameString, "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙのﾌﾟﾛﾊﾟﾃｨﾍﾟｰｼﾞ"},
                         {kTeskarPage2.nameString, "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙのﾌﾟﾛﾊﾟﾃｨﾍﾟｰｼﾞ2"},
                         {kTeskarIdentity.page.dialog, "全般"},
                         {kTeskarInvalidValueString, "プロパティの値が正しくありません"},
                         {kTeskarPage2CaptionString, "全般2"}}) {}

CTeskarApp theApp;

namespace {

// The module's class objects: the control and its two pages.
ctlmodule::ControlFactory<CTeskarCtrl> teskarFactory(CTeskarCtrl::Class());
// Each page factory pairs a page's identity with the function that creates that page.
ctlmodule::PageFactory teskarPageFactory(kTeskarIdentity.page, CreateTeskarPage);
ctlmodule::PageFactory teskarPage2Factory(kTeskarPage2, CreateGeneral2Page);

}  // namespace

}  // namespace teskar
