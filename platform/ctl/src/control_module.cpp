/*
 * Puts one module's name, string resources and type library builder into this binary's static
 * module state and serves the module-level entry points: registration, class objects, the unload
 * check and type library lookup. Each entry point except GetTypeLibrary enters the static state
 * for the call. g_module holds the module object that Current() returns. Registration runs the
 * library and every factory inside one registry transaction.
 */
#include "ctl/control_module.h"

#include "com/error_info.h"
#include "com/object.h"
#include "com/registry_transaction.h"
#include "ctl/object_factory.h"
#include "ctl/registration.h"

namespace {
COleControlModule* g_module = nullptr;
}  // namespace

COleControlModule::COleControlModule(std::string name, LibraryBuilder library, std::map<uint32_t, std::string> strings)
    : library_(library) {
  ModuleState& state = AfxGetStaticModuleState();
  state.name = std::move(name);
  state.strings = std::move(strings);
  state.library = library_;
  g_module = this;
}

COleControlModule::~COleControlModule() {
  // The pointer is cleared only if it still names this object, so destroying an older module after
  // a newer one was built leaves the newer one current.
  if (g_module == this) g_module = nullptr;
  AfxGetStaticModuleState().library = nullptr;
}

COleControlModule* COleControlModule::Current() { return g_module; }

HRESULT COleControlModule::RegisterServer() { return UpdateRegistry(true); }

HRESULT COleControlModule::UnregisterServer() { return UpdateRegistry(false); }

HRESULT COleControlModule::UpdateRegistry(bool registering) {
  ModuleStateScope scope(AfxGetStaticModuleState());
  TakeErrorDescription();  // what is left from before is not about this
  // The library's and every class's changes land together or not at all.
  RegistryTransaction transaction;
  const GUID& libraryGuid = library_().guid;
  bool library =
      registering ? AfxOleRegisterTypeLib(AfxGetInstanceHandle(), libraryGuid) : AfxOleUnregisterTypeLib(libraryGuid);
  if (!library) {
    // The lower call's description is appended after the library and module names, giving
    // "...could not be registered: <why>".
    std::string why = TakeErrorDescription();
    SetErrorDescription("type library " + GuidToString(libraryGuid) + " of module " + AfxGetModuleState()->name +
                        (registering ? " could not be registered" : " could not be unregistered") +
                        (why.empty() ? "" : ": " + why));
    return SELFREG_E_TYPELIB;
  }
  // Returning here skips Commit, so the library change made above is never committed.
  if (!COleObjectFactoryEx::UpdateRegistryAll(registering)) return SELFREG_E_CLASS;
  // Nothing was written yet: a file that cannot be written fails at the first step.
  return SUCCEEDED(transaction.Commit()) ? S_OK : SELFREG_E_TYPELIB;
}

HRESULT COleControlModule::GetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  // Entering the static state lets factory lookup and instance creation see this module's strings
  // and library.
  ModuleStateScope scope(AfxGetStaticModuleState());
  return COleObjectFactoryEx::FindClassObject(clsid, iid, out);
}

HRESULT COleControlModule::CanUnloadNow() {
  ModuleStateScope scope(AfxGetStaticModuleState());
  return ModuleCanUnloadNow();
}

HRESULT COleControlModule::GetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out) {
  if (!out) return E_POINTER;
  const TypeLibraryDesc& library = library_();
  *out = libid == library.guid ? &library : nullptr;
  return *out ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}
