#include "hosted_classes.h"

#include <algorithm>
#include <variant>

#include "com/activation.h"
#include "com/module.h"
#include "com/module_file.h"
#include "screens.h"

namespace scandemo {

namespace {

template <class Screen>
void CollectFrom(std::vector<CLSID>& classes) {
  // A screen object on its own holds only its definition: nothing loads.
  Screen screen;
  for (const forms::Item& item : screen.definition().items)
    if (const auto* control = std::get_if<forms::HostedControl>(&item))
      if (std::find(classes.begin(), classes.end(), control->clsid) == classes.end()) classes.push_back(control->clsid);
}

// Whether the module file serves the class, asked directly (a file that does
// not load, cut short say, serves nothing).
bool Serves(const std::string& module, const CLSID& clsid) {
  void* handle = nullptr;
  if (FAILED(OpenModuleFile(module, &handle, nullptr))) return false;
  bool serves = false;
  if (auto get = reinterpret_cast<DllGetClassObjectFn>(FindEntryPoint(handle, "DllGetClassObject"))) {
    IUnknown* factory = nullptr;
    serves = SUCCEEDED(get(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory))) && factory;
    if (factory) factory->Release();
  }
  CloseModuleFile(handle);
  return serves;
}

}  // namespace

std::vector<CLSID> HostedClasses() {
  std::vector<CLSID> classes;
  CollectFrom<Form6>(classes);
  CollectFrom<Form3>(classes);
  CollectFrom<Form2>(classes);
  CollectFrom<Form13>(classes);
  CollectFrom<Form7>(classes);
  CollectFrom<Form16>(classes);
  CollectFrom<Form15>(classes);
  CollectFrom<Form9>(classes);
  CollectFrom<Form1>(classes);
  CollectFrom<Form10>(classes);
  return classes;
}

std::vector<UnavailableClass> UnavailableClasses(const std::vector<CLSID>& classes,
                                                 const std::vector<std::string>& candidateModules) {
  std::vector<UnavailableClass> missing;
  for (const CLSID& clsid : classes) {
    ComPtr<IClassFactory> factory;
    std::string why;
    HRESULT hr = CoGetClassObject(clsid, IID_IClassFactory, factory.PutVoid(), &why);
    if (SUCCEEDED(hr)) continue;
    UnavailableClass entry{clsid, hr, why, {}};
    for (const std::string& module : candidateModules)
      if (Serves(module, clsid)) {
        entry.module = module;
        break;
      }
    missing.push_back(std::move(entry));
  }
  // A module loads with the first screen that hosts one of its controls, not
  // with the check: let go of what the check loaded.
  CoFreeUnusedLibraries();
  return missing;
}

std::string DescribeUnavailable(const std::vector<UnavailableClass>& missing) {
  // Every look-up failed the same way, and regsvr would fail on the same file.
  for (const UnavailableClass& m : missing)
    if (m.code == REGDB_E_READREGDB)
      return "halvor: cannot look up the control classes: " + m.why +
             "\nhalvor: the registry file must be repaired or removed before its modules can be registered again\n";
  std::string text;
  std::vector<std::string> modules;
  for (const UnavailableClass& m : missing) {
    text += "halvor: control class " + GuidToString(m.clsid) + " cannot be created: " + m.why + "\n";
    if (!m.module.empty() && std::find(modules.begin(), modules.end(), m.module) == modules.end())
      modules.push_back(m.module);
  }
  for (const std::string& module : modules) text += "halvor: register it with: regsvr " + module + "\n";
  for (const UnavailableClass& m : missing)
    if (m.module.empty())
      text += "halvor: register the module that serves " + GuidToString(m.clsid) + " with: regsvr MODULE\n";
  return text;
}

}  // namespace scandemo
