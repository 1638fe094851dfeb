#pragma once
// Who a control is: the identifiers, names and resource numbers of the
// control and of its own property page, one constant a control.
#include <cstdint>

#include "com/guid.h"
#include "ctl/control_class.h"

namespace ctlmodule {

struct PageIdentity {
  CLSID clsid;
  const char* progId;   // handed to the page's class object only, never registered
  uint32_t nameString;  // string resource of its registry name: "DyLevel Property Page"
  int32_t dialog;       // its dialog resource
};

struct ControlIdentity {
  const char* name;  // "DyLevel": its class in the type library
  CLSID clsid;
  IID dispatchIid;
  IID eventsIid;
  const char* progId;       // "NIVARO.DyLevelCtrl.1"
  uint32_t typeNameString;  // string resource of its user type name
  const char* typeName;     // that name
  int toolboxBitmap;
  int aboutDialog;
  const char* aboutVersion;  // "1.11": "DyLevel Control Version 1.11"
  PageIdentity page;         // its own property page
};

// The class fields the identity gives, its own page the only one listed
// (a module adds the rest: misc status, the standard pages, help and library).
inline ControlClass IdentifiedClass(const ControlIdentity& identity) {
  ControlClass cls;
  cls.name = identity.name;
  cls.clsid = identity.clsid;
  cls.progId = identity.progId;
  cls.dispatchIid = identity.dispatchIid;
  cls.eventsIid = identity.eventsIid;
  cls.userTypeNameId = identity.typeNameString;
  cls.toolboxBitmapId = identity.toolboxBitmap;
  cls.propertyPages = {identity.page.clsid};
  cls.aboutDialogId = identity.aboutDialog;
  cls.aboutVersion = identity.aboutVersion;
  return cls;
}

}  // namespace ctlmodule
