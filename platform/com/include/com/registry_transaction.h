#pragma once
// One module's self-registration as one update of the registry file.
//
// While a RegistryTransaction is open on a thread, the registration calls made
// on that thread (RegisterControlClass, RegisterPropertyPageClass,
// UnregisterClass, RegisterTypeLib, UnRegisterTypeLib) still check their input
// but queue their change instead of writing it. Commit takes the registry
// lock once, reads the file afresh, applies every queued change in order and
// replaces the file. A transaction left without Commit writes nothing, so a
// registration that fails halfway leaves the file as it was.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "com/hresult.h"
#include "com/registry.h"

using RegistryChange = std::function<void(RegistryData&)>;

class RegistryTransaction {
 public:
  RegistryTransaction();
  ~RegistryTransaction();
  RegistryTransaction(const RegistryTransaction&) = delete;
  RegistryTransaction& operator=(const RegistryTransaction&) = delete;

  // S_OK, or REGDB_E_WRITEREGDB with the reason as the thread's error
  // description. A transaction opened inside another hands its changes to
  // the outer one, which writes them.
  HRESULT Commit();

 private:
  friend HRESULT ApplyRegistryChange(RegistryChange change, HRESULT failure);
  std::vector<RegistryChange> changes_;
  RegistryTransaction* outer_;
  bool closed_ = false;
};

// The registration calls' one way to the file: queued in the thread's open
// transaction, else applied now as one locked update. A failed update returns
// `failure` and leaves the reason (file, operation, system error) as the
// thread's error description. A change must own what it refers to: it may
// run after its caller has returned.
HRESULT ApplyRegistryChange(RegistryChange change, HRESULT failure);

// Why the thread's last write of the registry file failed (the lock file, a
// full disk, a file-size limit), taken once; nullopt when none failed since
// it was last taken. A module's registration answers with its own code
// (SELFREG_E_TYPELIB, SELFREG_E_CLASS) whatever the cause, and its reason may
// be wrapped in its own words: this tells a caller that the registry was the cause.
std::optional<std::string> TakeRegistryWriteFailure();
