#pragma once
// The type library of a control module: its head (name, identity and
// version, English, a control library) and, for each control, the dispatch
// and event interfaces and the class named after it.
#include <cstdint>
#include <string>
#include <utility>

#include "com/type_description.h"
#include "ctl/control_class.h"
#include "ctl/control_table.h"
#include "ctlmodule/module_versions.h"

namespace ctlmodule {

inline TypeLibraryDesc ModuleLibrary(std::string name, const ModuleVersion& version, std::string helpFile,
                                     std::string helpString) {
  TypeLibraryDesc lib;
  lib.name = std::move(name);
  lib.guid = version.libraryGuid;
  lib.majorVersion = version.major;
  lib.minorVersion = version.minor;
  lib.lcid = LOCALE_ENGLISH_US;
  lib.flags = LIBFLAG_FCONTROL;
  lib.helpFile = std::move(helpFile);
  lib.helpString = std::move(helpString);
  return lib;
}

// "_DName" and "_DNameEvents", then the creatable control class "Name" at
// `helpContext` in the module's help file.
inline void DescribeControl(TypeLibraryDesc& lib, const ControlClass& cls, const ControlTable& table,
                            uint32_t helpContext) {
  const std::string& name = cls.name;
  lib.interfaces.push_back(
      table.DescribeDispatch("_D" + name, cls.dispatchIid, "Dispatch interface for " + name + " Control"));
  lib.interfaces.push_back(
      table.DescribeEvents("_D" + name + "Events", cls.eventsIid, "Event interface for " + name + " Control"));
  lib.coclasses.push_back({name, cls.clsid, name + " Control", helpContext, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
                           cls.dispatchIid, cls.eventsIid});
}

}  // namespace ctlmodule
