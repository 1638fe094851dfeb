/*
 * One process-wide atomic counts live objects and server locks; the module may unload only when it
 * is zero. ClassFactory refuses aggregation and passes creation on to create_.
 */
#include "com/object.h"

namespace {
std::atomic<long> g_liveObjectsAndLocks{0};
}

std::atomic<long>& ModuleLockCounter() { return g_liveObjectsAndLocks; }
void ModuleAddRef() { ++g_liveObjectsAndLocks; }
void ModuleRelease() { --g_liveObjectsAndLocks; }
long ModuleLockCount() { return g_liveObjectsAndLocks.load(); }
HRESULT ModuleCanUnloadNow() { return ModuleLockCount() == 0 ? S_OK : S_FALSE; }

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  return create_(iid, out);
}

HRESULT ClassFactory::LockServer(bool lock) {
  // A lock with no matching unlock keeps the count above zero and blocks unloading.
  lock ? ModuleAddRef() : ModuleRelease();
  return S_OK;
}
