// The test module's entry points: one class, one type library.
#include <filesystem>

#include "com/module.h"
#include "com/registration.h"
#include "com/typelib.h"
#include "gauge.h"

namespace {
ControlClassInfo GaugeRegistration() {
  ControlClassInfo info;
  info.clsid = kGaugeClsid;
  info.progId = kProgId;
  info.userTypeName = "Gauge Control";
  info.modulePath = ThisModulePath();
  info.toolboxBitmapId = 1;
  // 0x22191 is the OR of the six OLEMISC_ bits in ctl/control_class.h: 0x1 | 0x10 | 0x80 | 0x100 |
  // 0x2000 | 0x20000.
  info.miscStatus = 0x22191;
  info.typeLib = kLibraryGuid;
  info.majorVersion = 1;
  info.minorVersion = 1;
  return info;
}
}  // namespace

COM_EXPORT HRESULT DllRegisterServer() {
  std::string path = ThisModulePath();
  // The type library is registered before the class, and the module's directory is passed
  // alongside it; if the library fails, the class is never registered.
  if (FAILED(RegisterTypeLib(Gauge::Library(), path, std::filesystem::path(path).parent_path())))
    return SELFREG_E_TYPELIB;
  if (FAILED(RegisterControlClass(GaugeRegistration()))) return SELFREG_E_CLASS;
  return S_OK;
}

COM_EXPORT HRESULT DllUnregisterServer() {
  const auto& lib = Gauge::Library();
  // Unregisters using the identity the library description carries, so it matches what
  // registration used.
  if (FAILED(UnRegisterTypeLib(lib.guid, lib.majorVersion, lib.minorVersion, lib.lcid))) return SELFREG_E_TYPELIB;
  if (FAILED(UnregisterClass(kGaugeClsid, kProgId))) return SELFREG_E_CLASS;
  return S_OK;
}

COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (clsid != kGaugeClsid) return CLASS_E_CLASSNOTAVAILABLE;
  // Each call builds a new factory; QueryInterface either hands the caller its reference for iid
  // or fails.
  auto factory = MakeComObject<ClassFactory>(CreateAndQuery<Gauge>);
  if (!factory) return E_OUTOFMEMORY;
  return factory->QueryInterface(iid, out);
}

COM_EXPORT HRESULT DllCanUnloadNow() { return ModuleCanUnloadNow(); }

COM_EXPORT HRESULT DllGetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out) {
  if (!out) return E_POINTER;
  *out = libid == kLibraryGuid ? &Gauge::Library() : nullptr;
  return *out ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}
