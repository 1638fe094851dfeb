#pragma once
// The Teskar module object and its type library, TeskarLib 1.0.
#include "com/type_description.h"
#include "ctl/control_module.h"

namespace teskar {

class CTeskarApp final : public COleControlModule {
 public:
  CTeskarApp();
};

const TypeLibraryDesc& TeskarLibrary();

}  // namespace teskar
