#pragma once
// A module's class factories. Each is a static object of the module,
// constructed at load with its class identifier, creation function and
// ProgID, and linked into the module's factory list; a control's or page's
// factory class says how it registers (UpdateRegistry).
#include <span>
#include <string>

#include "com/object.h"

class COleObjectFactoryEx {
 public:
  using Creator = HRESULT (*)(const IID& iid, void** out);

  COleObjectFactoryEx(const CLSID& clsid, Creator create, bool multiInstance, std::string progId);
  virtual ~COleObjectFactoryEx();
  COleObjectFactoryEx(const COleObjectFactoryEx&) = delete;
  COleObjectFactoryEx& operator=(const COleObjectFactoryEx&) = delete;

  // register true: write the class's registration; false: remove it.
  virtual bool UpdateRegistry(bool registering) = 0;

  const CLSID& GetClassID() const { return clsid_; }
  const std::string& GetProgID() const { return progId_; }
  // A class object that creates instances under the module's state.
  HRESULT GetClassObject(const IID& iid, void** out);

  // This module's factories, in construction order.
  static std::span<COleObjectFactoryEx* const> Factories();
  // UpdateRegistry on every factory; false as soon as one fails.
  static bool UpdateRegistryAll(bool registering);
  // The class object of the factory for clsid; CLASS_E_CLASSNOTAVAILABLE when none.
  static HRESULT FindClassObject(const CLSID& clsid, const IID& iid, void** out);

 private:
  CLSID clsid_;
  Creator create_;
  std::string progId_;
};
