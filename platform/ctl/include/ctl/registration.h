#pragma once
// The framework's registration calls, as class factories and DllRegisterServer
// use them. Each returns whether it succeeded. Texts come from the module's
// string resources by id; the module file is the module's own.
#include <cstdint>
#include <string_view>

#include "com/guid.h"
#include "ctl/module_state.h"

bool AfxOleRegisterControlClass(HINSTANCE instance, const CLSID& clsid, std::string_view progId,
                                uint32_t userTypeNameId, int toolboxBitmapId, bool insertable, uint32_t miscStatus,
                                const GUID& libraryGuid, uint16_t majorVersion, uint16_t minorVersion);
// A page is registered by class identifier only: no ProgID is written.
bool AfxOleRegisterPropertyPageClass(HINSTANCE instance, const CLSID& clsid, uint32_t registryNameId);
// progId empty: only the class key goes.
bool AfxOleUnregisterClass(const CLSID& clsid, std::string_view progId);
// The library the module carries (its state's). No file name: the module's
// own file; no help folder: the module's folder.
bool AfxOleRegisterTypeLib(HINSTANCE instance, const GUID& libraryGuid, const char* fileName = nullptr,
                           const char* helpDir = nullptr);
bool AfxOleUnregisterTypeLib(const GUID& libraryGuid);
