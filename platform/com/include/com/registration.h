#pragma once
// What self-registration writes, and how hosts read it back. Layout (keys
// under the registry root; values are the key's default unless named):
//   CLSID\{clsid}                       = user type name
//   CLSID\{clsid}\InprocServer32        = module file; ThreadingModel = Apartment
//   CLSID\{clsid}\ProgID                = ProgID            (controls only)
//   CLSID\{clsid}\Control                                   (controls only, no value)
//   CLSID\{clsid}\Insertable                                (when insertable)
//   CLSID\{clsid}\MiscStatus            = "0"; MiscStatus\1 = status, decimal
//   CLSID\{clsid}\ToolboxBitmap32       = "module file, bitmap id"
//   CLSID\{clsid}\TypeLib               = {library guid}
//   CLSID\{clsid}\Version               = "major.minor"
//   ProgID                              = user type name
//   ProgID\CLSID                        = {clsid}
// Every call is one locked, atomic update of the registry file, or one queued
// change of the thread's open RegistryTransaction (registry_transaction.h).
// A failure leaves its reason as the thread's error description (error_info.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "com/guid.h"
#include "com/hresult.h"

struct ControlClassInfo {
  CLSID clsid;
  std::string progId;
  std::string userTypeName;
  std::string modulePath;  // absolute; a module passes ThisModulePath()
  int toolboxBitmapId = 0;
  bool insertable = false;
  uint32_t miscStatus = 0;
  GUID typeLib;
  uint16_t majorVersion = 1;
  uint16_t minorVersion = 0;
};

// REGDB_E_WRITEREGDB when the registry cannot be read or written, E_INVALIDARG for bad input.
HRESULT RegisterControlClass(const ControlClassInfo& info);
// A property page: its class key with the registry name, and its module. No ProgID.
HRESULT RegisterPropertyPageClass(const CLSID& clsid, std::string_view registryName, std::string_view modulePath);
// Removes CLSID\{clsid} and, when progId is not empty, the ProgID's key
// (only while it still names this class). Removing what is absent succeeds.
HRESULT UnregisterClass(const CLSID& clsid, std::string_view progId);

// Host side. CO_E_CLASSSTRING for an unknown ProgID, REGDB_E_READREGDB for a damaged registry.
HRESULT CLSIDFromProgID(std::string_view progId, CLSID* clsid, std::string* why = nullptr);
// A braced GUID, or else a ProgID.
HRESULT CLSIDFromString(std::string_view text, CLSID* clsid, std::string* why = nullptr);

struct RegisteredClass {
  CLSID clsid;
  std::string userTypeName;
  std::string modulePath;
  std::string progId;
  bool control = false;
  uint32_t miscStatus = 0;
  std::string toolboxBitmap;
  GUID typeLib;
  std::string version;
};
// REGDB_E_CLASSNOTREG when the class has no key, REGDB_E_READREGDB for a damaged registry.
HRESULT GetRegisteredClass(const CLSID& clsid, RegisteredClass* out, std::string* why = nullptr);

std::string ClassKey(const CLSID& clsid);
