#pragma once
// The Nivaro module object and its type library, NivaroLib 1.1. The seven
// controls add their classes, interfaces and enumerations as they arrive.
#include "com/type_description.h"
#include "ctl/control_module.h"

namespace nivaro {

class CNivaroApp final : public COleControlModule {
 public:
  CNivaroApp();
};

const TypeLibraryDesc& NivaroLibrary();

}  // namespace nivaro
