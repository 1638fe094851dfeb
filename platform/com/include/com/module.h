#pragma once
// What a module (a shared library serving classes) exports, by name and with
// C linkage. Define them in the module with COM_EXPORT:
//   COM_EXPORT HRESULT DllRegisterServer() { ... }
// A module links the component library statically with hidden symbols (see
// instruments_com_module in CMake), so these are its only exports.
#include <string>

#include "com/guid.h"
#include "com/hresult.h"

struct TypeLibraryDesc;

#define COM_EXPORT extern "C" __attribute__((visibility("default")))

COM_EXPORT HRESULT DllRegisterServer();
COM_EXPORT HRESULT DllUnregisterServer();
// The class object for clsid (CLASS_E_CLASSNOTAVAILABLE for a class the module does not serve).
COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** out);
// S_OK when nothing of the module is alive (see ModuleCanUnloadNow), else S_FALSE.
COM_EXPORT HRESULT DllCanUnloadNow();
// The description of a type library the module carries (TYPE_E_ELEMENTNOTFOUND
// for another GUID). The pointer stays valid while the module is loaded.
COM_EXPORT HRESULT DllGetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out);

using DllRegisterServerFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const CLSID&, const IID&, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllGetTypeLibraryFn = HRESULT (*)(const GUID&, const TypeLibraryDesc**);

// The absolute, canonical path of the binary that holds this copy of the
// component library: a module's own file when called from a module. This is
// the path a module registers for itself.
std::string ThisModulePath();
