#pragma once
// Each module's type library identity and version. The persisted streams of a
// module's controls carry the same version, major * 65536 + minor.
#include <cstdint>

#include "com/guid.h"

namespace ctlmodule {

struct ModuleVersion {
  GUID libraryGuid;
  uint16_t major;
  uint16_t minor;
  constexpr uint32_t StreamVersion() const { return uint32_t{major} << 16 | minor; }
};

// NivaroLib 1.1: the panel instrument controls.
inline constexpr ModuleVersion kNivaro{MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1};
// TeskarLib 1.0: the extended meter.
inline constexpr ModuleVersion kTeskar{MakeGuid("{725EB248-106E-11D0-A949-0040051A7A82}"), 1, 0};

}  // namespace ctlmodule
