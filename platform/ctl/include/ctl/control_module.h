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
  // Builds the module's type library on its first use: a host that only creates
  // controls never needs it, and loading the module stays cheap.
  using LibraryBuilder = const TypeLibraryDesc& (*)();

  // Becomes this binary's module object.
  COleControlModule(std::string name, LibraryBuilder library, std::map<uint32_t, std::string> strings);
  virtual ~COleControlModule();
  COleControlModule(const COleControlModule&) = delete;
  COleControlModule& operator=(const COleControlModule&) = delete;

  static COleControlModule* Current();  // null in a binary without one

  // Start-up and exit of the module; the base does nothing more.
  virtual bool InitInstance() { return true; }
  virtual int ExitInstance() { return 0; }

  const TypeLibraryDesc& Library() const { return library_(); }

  // The type library, then every class (UpdateRegistry(true) on each factory),
  // as one update of the registry file: SELFREG_E_TYPELIB when the library
  // fails or the file cannot be written, SELFREG_E_CLASS when a class fails,
  // else S_OK. On failure the file is as it was, and the thread's error
  // description says why.
  HRESULT RegisterServer();
  // The same steps, unregistering.
  HRESULT UnregisterServer();
  HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out);
  HRESULT CanUnloadNow();
  HRESULT GetTypeLibrary(const GUID& libid, const TypeLibraryDesc** out);

 private:
  HRESULT UpdateRegistry(bool registering);

  LibraryBuilder library_;
};
