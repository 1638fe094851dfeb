#include "ctl/control_module.h"

#include "com/object.h"
#include "ctl/object_factory.h"
#include "ctl/registration.h"

namespace {
COleControlModule* g_module = nullptr;
}  // namespace

COleControlModule::COleControlModule(std::string name, const TypeLibraryDesc& library,
                                     std::map<uint32_t, std::string> strings)
    : library_(library) {
  ModuleState& state = AfxGetStaticModuleState();
  state.name = std::move(name);
  state.strings = std::move(strings);
  state.library = &library_;
  g_module = this;
}

COleControlModule::~COleControlModule() {
  if (g_module == this) g_module = nullptr;
  AfxGetStaticModuleState().library = nullptr;
}

COleControlModule* COleControlModule::Current() { return g_module; }

HRESULT COleControlModule::RegisterServer() {
  ModuleStateScope scope(AfxGetStaticModuleState());
  if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), library_.guid)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactoryEx::UpdateRegistryAll(true)) return SELFREG_E_CLASS;
  return S_OK;
}

HRESULT COleControlModule::UnregisterServer() {
  ModuleStateScope scope(AfxGetStaticModuleState());
  if (!AfxOleUnregisterTypeLib(library_.guid)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactoryEx::UpdateRegistryAll(false)) return SELFREG_E_CLASS;
  return S_OK;
}

HRESULT COleControlModule::GetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  ModuleStateScope scope(AfxGetStaticModuleState());
  return COleObjectFactoryEx::FindClassObject(clsid, iid, out);
}

HRESULT COleControlModule::CanUnloadNow() {
  ModuleStateScope scope(AfxGetStaticModuleState());
  return ModuleCanUnloadNow();
}

HRESULT COleControlModule::GetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out) {
  if (!out) return E_POINTER;
  *out = libid == library_.guid ? &library_ : nullptr;
  return *out ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}
