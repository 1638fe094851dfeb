#pragma once
// The meter's first page ("全般"): frame, dial kind, needle, level values and
// limits, joint, picture mode and mouse pointer. The three frame widths are
// read last and checked against their shared budget before anything is
// applied.
#include "ctlmodule/module_prop_page.h"
#include "teskar_page_control_ids.h"

namespace teskar {

class CTeskarPropPage final : public ctlmodule::CModulePropPage, public TeskarPageControlIds {
 public:
  CTeskarPropPage();
};

}  // namespace teskar
