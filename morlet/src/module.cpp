// The module's entry points: one control class, registered by regsvr.
#include "com/module.h"
#include "com/registration.h"
#include "morlet_control.h"

namespace {

// The label carries no type library of its own; its class key names this one.
constexpr GUID kMorletLibrary = MakeGuid("{44551F48-54A5-11CF-996F-444553540000}");

ControlClassInfo MorletRegistration() {
  ControlClassInfo info;
  info.clsid = morlet::kMorletClsid;
  info.progId = morlet::kMorletProgId;
  info.userTypeName = "Morlet Control";
  info.modulePath = ThisModulePath();
  info.toolboxBitmapId = 1;
  info.miscStatus = 0x20181;  // activates when visible, inside-out, sets client site first
  info.typeLib = kMorletLibrary;
  return info;
}

}  // namespace

COM_EXPORT HRESULT DllRegisterServer() {
  return FAILED(RegisterControlClass(MorletRegistration())) ? SELFREG_E_CLASS : S_OK;
}

COM_EXPORT HRESULT DllUnregisterServer() {
  return FAILED(UnregisterClass(morlet::kMorletClsid, morlet::kMorletProgId)) ? SELFREG_E_CLASS : S_OK;
}

COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (clsid != morlet::kMorletClsid) return CLASS_E_CLASSNOTAVAILABLE;
  auto factory = MakeComObject<ClassFactory>(CreateAndQuery<morlet::MorletControl>);
  if (!factory) return E_OUTOFMEMORY;
  return factory->QueryInterface(iid, out);
}

COM_EXPORT HRESULT DllCanUnloadNow() { return ModuleCanUnloadNow(); }

COM_EXPORT HRESULT DllGetTypeLibrary(const GUID&, const TypeLibraryDesc** out) {
  if (out) *out = nullptr;
  return TYPE_E_ELEMENTNOTFOUND;
}
