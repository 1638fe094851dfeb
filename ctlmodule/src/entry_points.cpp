// The entry points of a control module: each hands over to the module object
// (theApp), which runs the call under the module's state.
#include "com/module.h"
#include "ctl/control_module.h"

COM_EXPORT HRESULT DllRegisterServer() {
  COleControlModule* module = COleControlModule::Current();
  return module ? module->RegisterServer() : E_UNEXPECTED;
}

COM_EXPORT HRESULT DllUnregisterServer() {
  COleControlModule* module = COleControlModule::Current();
  return module ? module->UnregisterServer() : E_UNEXPECTED;
}

COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  COleControlModule* module = COleControlModule::Current();
  if (!module) return CLASS_E_CLASSNOTAVAILABLE;
  return module->GetClassObject(clsid, iid, out);
}

COM_EXPORT HRESULT DllCanUnloadNow() {
  COleControlModule* module = COleControlModule::Current();
  return module ? module->CanUnloadNow() : S_OK;
}

COM_EXPORT HRESULT DllGetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out) {
  COleControlModule* module = COleControlModule::Current();
  if (!module) return TYPE_E_ELEMENTNOTFOUND;
  return module->GetTypeLibrary(libid, out);
}
