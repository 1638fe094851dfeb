/*
 * Turns a class identifier into an object: the class's registry entry names a module file, which
 * is opened once per path and kept in a process-wide table, and its DllGetClassObject hands out
 * the class object. CoCreateInstance asks that class object, as a factory, for an instance.
 * CoFreeUnusedLibraries closes each cached module whose DllCanUnloadNow answers S_OK. One mutex
 * guards the table.
 */
#include "com/activation.h"

#include <map>
#include <mutex>

#include "com/module.h"
#include "com/module_file.h"
#include "com/registration.h"
#include "explain.h"

namespace {

struct LoadedModule {
  void* handle;
  DllGetClassObjectFn getClassObject;
  DllCanUnloadNowFn canUnloadNow;
};

std::mutex g_mutex;
std::map<std::string, LoadedModule>& Modules() {
  static auto* modules = new std::map<std::string, LoadedModule>;  // lives until exit, never torn down under a module
  return *modules;
}

// The table is keyed by the path exactly as registered. A later call with the same path returns
// the cached entry without opening the file again.
HRESULT LoadModule(const std::string& path, LoadedModule** out, std::string* why) {
  std::lock_guard lock(g_mutex);
  auto it = Modules().find(path);
  if (it == Modules().end()) {
    void* handle = nullptr;
    HRESULT hr = OpenModuleFile(path, &handle, why);
    if (FAILED(hr)) return hr;
    LoadedModule module{handle, reinterpret_cast<DllGetClassObjectFn>(FindEntryPoint(handle, "DllGetClassObject")),
                        reinterpret_cast<DllCanUnloadNowFn>(FindEntryPoint(handle, "DllCanUnloadNow"))};
    // A module lacking either entry point is closed and not cached, so the next request for it
    // opens the file again and fails the same way.
    if (!module.getClassObject || !module.canUnloadNow) {
      CloseModuleFile(handle);
      return Explain(CO_E_ERRORINDLL, why,
                     "module file " + path + " lacks the DllGetClassObject or DllCanUnloadNow entry point");
    }
    it = Modules().emplace(path, module).first;
  }
  *out = &it->second;
  return S_OK;
}

}  // namespace

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** out, std::string* why) {
  if (!out) return E_POINTER;
  *out = nullptr;
  RegisteredClass registered;
  HRESULT hr = GetRegisteredClass(clsid, &registered, why);
  if (FAILED(hr)) return hr;
  // A class key without an InprocServer32 default value reads back as an empty module path.
  if (registered.modulePath.empty())
    return Explain(REGDB_E_CLASSNOTREG, why, "class " + GuidToString(clsid) + " names no module file");
  LoadedModule* module = nullptr;
  hr = LoadModule(registered.modulePath, &module, why);
  if (FAILED(hr)) return hr;
  hr = module->getClassObject(clsid, iid, out);
  if (FAILED(hr))
    return Explain(hr, why,
                   "module " + registered.modulePath + " refuses the class object for " + GuidToString(clsid) + ": " +
                       DescribeHResult(hr));
  return hr;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** out, std::string* why) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Aggregation is refused before the registry is read, so no module is loaded for such a request.
  if (outer) return CLASS_E_NOAGGREGATION;
  ComPtr<IClassFactory> factory;
  HRESULT hr = CoGetClassObject(clsid, IID_IClassFactory, factory.PutVoid(), why);
  if (FAILED(hr)) return hr;
  hr = factory->CreateInstance(nullptr, iid, out);
  if (FAILED(hr))
    return Explain(hr, why, "class " + GuidToString(clsid) + " could not create an instance: " + DescribeHResult(hr));
  return hr;
}

void CoFreeUnusedLibraries() {
  std::lock_guard lock(g_mutex);
  for (auto it = Modules().begin(); it != Modules().end();) {
    // Each module's DllCanUnloadNow runs while the table's mutex is held.
    if (it->second.canUnloadNow() == S_OK) {
      CloseModuleFile(it->second.handle);
      it = Modules().erase(it);
    } else {
      ++it;
    }
  }
}

size_t LoadedModuleCount() {
  std::lock_guard lock(g_mutex);
  return Modules().size();
}
