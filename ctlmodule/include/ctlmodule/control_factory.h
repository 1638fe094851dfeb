#pragma once
// The two factory patterns of a control module. A control's factory
// registers the control class (ProgID, user type name, toolbox bitmap, misc
// status, type library and version) and unregisters class and ProgID. A
// page's factory registers the page by class identifier and registry name;
// its ProgID is handed over but never written.
#include "ctl/control_class.h"
#include "ctl/module_state.h"
#include "ctl/object_factory.h"
#include "ctl/registration.h"
#include "ctlmodule/control_identity.h"

namespace ctlmodule {

template <class T>
class ControlFactory final : public COleObjectFactoryEx {
 public:
  explicit ControlFactory(const ControlClass& cls)
      : COleObjectFactoryEx(cls.clsid, CreateAndQuery<T>, false, cls.progId), class_(cls) {}

  bool UpdateRegistry(bool registering) override {
    if (!registering) return AfxOleUnregisterClass(class_.clsid, class_.progId);
    return AfxOleRegisterControlClass(AfxGetInstanceHandle(), class_.clsid, class_.progId, class_.userTypeNameId,
                                      class_.toolboxBitmapId, false, class_.miscStatus, class_.libraryGuid,
                                      class_.majorVersion, class_.minorVersion);
  }

 private:
  const ControlClass& class_;
};

class PageFactory final : public COleObjectFactoryEx {
 public:
  PageFactory(const PageIdentity& page, Creator create)
      : COleObjectFactoryEx(page.clsid, create, false, page.progId), page_(page) {}

  bool UpdateRegistry(bool registering) override {
    if (!registering) return AfxOleUnregisterClass(page_.clsid, "");
    return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), page_.clsid, page_.nameString);
  }

 private:
  const PageIdentity& page_;
};

}  // namespace ctlmodule
