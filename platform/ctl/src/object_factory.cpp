/*
 * Keeps a process-wide list of class factories: each COleObjectFactoryEx adds itself when
 * constructed and removes itself when destroyed. Lookups, registry updates and class-object
 * requests walk that list in construction order. A class-object request builds a new ClassFactory
 * whose creator runs the stored function under the module's static state.
 */
#include "ctl/object_factory.h"

#include <algorithm>
#include <vector>

#include "com/error_info.h"
#include "ctl/module_state.h"

namespace {
std::vector<COleObjectFactoryEx*>& FactoryList() {
  static std::vector<COleObjectFactoryEx*> list;
  return list;
}
}  // namespace

COleObjectFactoryEx::COleObjectFactoryEx(const CLSID& clsid, Creator create, bool, std::string progId)
    : clsid_(clsid), create_(create), progId_(std::move(progId)) {
  FactoryList().push_back(this);
}

COleObjectFactoryEx::~COleObjectFactoryEx() {
  auto& list = FactoryList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

HRESULT COleObjectFactoryEx::GetClassObject(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  Creator create = create_;
  auto factory = MakeComObject<ClassFactory>([create](const IID& riid, void** object) {
    ModuleStateScope scope(AfxGetStaticModuleState());
    return create(riid, object);
  });
  if (!factory) return E_OUTOFMEMORY;
  return factory->QueryInterface(iid, out);
}

std::span<COleObjectFactoryEx* const> COleObjectFactoryEx::Factories() { return FactoryList(); }

// Stops at the first factory that fails. Its error description is replaced by one naming the
// class, with the factory's own reason kept after a colon.
bool COleObjectFactoryEx::UpdateRegistryAll(bool registering) {
  for (COleObjectFactoryEx* factory : FactoryList()) {
    if (factory->UpdateRegistry(registering)) continue;
    std::string why = TakeErrorDescription();
    SetErrorDescription("class " + GuidToString(factory->GetClassID()) +
                        (registering ? " could not be registered" : " could not be unregistered") +
                        (why.empty() ? "" : ": " + why));
    return false;
  }
  return true;
}

HRESULT COleObjectFactoryEx::FindClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (COleObjectFactoryEx* factory : FactoryList())
    if (factory->GetClassID() == clsid) return factory->GetClassObject(iid, out);
  return CLASS_E_CLASSNOTAVAILABLE;
}
