#pragma once
// The module object (theApp of a control module): names the module, its
// string resources and its type library, and carries out the four entry
// points, each under the module's state.
#include <cstdint>
#include <map>
#include <string>

#include "com/type_description.h"
#include "ctl/module_state.h"

class COleControlModule {
 public:
  // Becomes this binary's module object.
  COleControlModule(std::string name, const TypeLibraryDesc& library, std::map<uint32_t, std::string> strings);
  virtual ~COleControlModule();
  COleControlModule(const COleControlModule&) = delete;
  COleControlModule& operator=(const COleControlModule&) = delete;

  static COleControlModule* Current();  // null in a binary without one

  // Start-up and exit of the module; the base does nothing more.
  virtual bool InitInstance() { return true; }
  virtual int ExitInstance() { return 0; }

  const TypeLibraryDesc& Library() const { return library_; }

  // The type library, then every class (UpdateRegistry(true) on each factory):
  // SELFREG_E_TYPELIB when the library fails (no class is touched then),
  // SELFREG_E_CLASS when a class fails, else S_OK.
  HRESULT RegisterServer();
  // The same steps, unregistering.
  HRESULT UnregisterServer();
  HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out);
  HRESULT CanUnloadNow();
  HRESULT GetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out);

 private:
  const TypeLibraryDesc& library_;
};
