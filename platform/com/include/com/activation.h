#pragma once
// Creating objects of registered classes. The registry names the module file
// of a class; the module is loaded on first use (dlopen) and stays loaded
// until CoFreeUnusedLibraries finds that nothing of it is alive.
//
// Errors, each with a sentence in *why when asked for:
//   REGDB_E_CLASSNOTREG        the class is not in the registry
//   REGDB_E_READREGDB          the registry file is damaged or unreadable
//   CO_E_DLLNOTFOUND           the registered module file is not there
//   CO_E_ERRORINDLL            the file is cut short, foreign or no ELF shared
//                              object, does not load, or lacks DllGetClassObject
//   CLASS_E_CLASSNOTAVAILABLE  the module does not serve the class
#include <string>

#include "com/com_ptr.h"

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** out, std::string* why = nullptr);
// outer must be null: aggregation is not supported (CLASS_E_NOAGGREGATION).
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** out, std::string* why = nullptr);

template <class T>
HRESULT CoCreateInstance(const CLSID& clsid, ComPtr<T>* out, std::string* why = nullptr) {
  return CoCreateInstance(clsid, nullptr, T::kIid, out->PutVoid(), why);
}

// Unloads every loaded module whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();
// How many modules this process has loaded through the registry.
size_t LoadedModuleCount();
