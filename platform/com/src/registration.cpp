/*
 * Writes and removes control and property-page class registrations through ApplyRegistryChange,
 * and reads them back from a snapshot of the default registry file. It also turns ProgIDs and GUID
 * strings into CLSIDs. Arguments are checked before any change is handed on, so bad input returns
 * E_INVALIDARG with an error description and nothing is written. Reads catch RegistryError and
 * return REGDB_E_READREGDB, with the message in why.
 */
#include "com/registration.h"

#include <cstdlib>

#include "com/error_info.h"
#include "com/registry.h"
#include "com/registry_transaction.h"
#include "explain.h"

namespace {

// A ProgID becomes a key at the registry's root, so it must look like one
// ("Module.Class.1"): a dot, no separators or blanks, and never a GUID or one
// of the root's own keys ("CLSID" has no dot).
bool ValidProgId(std::string_view id) {
  // The empty check comes first so that front() is never read on an empty id, and the length is
  // capped at 39 characters.
  if (id.empty() || id.size() > 39 || id.front() == '{' || id.find('.') == std::string_view::npos) return false;
  for (char c : id)
    if (c == '\\' || c == ' ' || static_cast<unsigned char>(c) < 0x21) return false;
  return true;
}

// These registration calls take no why string, so the reason goes into the error description
// instead.
HRESULT Refuse(const std::string& why) {
  SetErrorDescription(why);
  return E_INVALIDARG;
}

}  // namespace

std::string ClassKey(const CLSID& clsid) { return "CLSID\\" + GuidToString(clsid); }

HRESULT RegisterControlClass(const ControlClassInfo& info) {
  if (!ValidProgId(info.progId))
    return Refuse("class " + GuidToString(info.clsid) + ": \"" + info.progId + "\" is not a ProgID");
  if (info.modulePath.empty()) return Refuse("class " + GuidToString(info.clsid) + " names no module file");
  std::string key = ClassKey(info.clsid);
  std::string clsidText = GuidToString(info.clsid);
  // The change runs later when a transaction is open: it keeps its own copies.
  return ApplyRegistryChange(
      [info, key, clsidText](RegistryData& reg) {
        reg.DeleteTree(key);  // nothing of an older registration lingers
        reg.SetValue(key, "", info.userTypeName);
        reg.SetValue(key + "\\InprocServer32", "", info.modulePath);
        reg.SetValue(key + "\\InprocServer32", "ThreadingModel", "Apartment");
        reg.SetValue(key + "\\ProgID", "", info.progId);
        reg.CreateKey(key + "\\Control");
        if (info.insertable) reg.CreateKey(key + "\\Insertable");
        reg.SetValue(key + "\\MiscStatus", "", "0");
        // Stored as decimal text, which GetRegisteredClass reads back with strtoul in base 10.
        reg.SetValue(key + "\\MiscStatus\\1", "", std::to_string(info.miscStatus));
        // Module path, comma, resource number, for example "/opt/m.so, 3".
        reg.SetValue(key + "\\ToolboxBitmap32", "", info.modulePath + ", " + std::to_string(info.toolboxBitmapId));
        reg.SetValue(key + "\\TypeLib", "", GuidToString(info.typeLib));
        reg.SetValue(key + "\\Version", "",
                     std::to_string(info.majorVersion) + "." + std::to_string(info.minorVersion));
        // The ProgID key is replaced whole as well, so a ProgID that named another class now names
        // this one.
        reg.DeleteTree(info.progId);
        reg.SetValue(info.progId, "", info.userTypeName);
        reg.SetValue(info.progId + "\\CLSID", "", clsidText);
      },
      REGDB_E_WRITEREGDB);
}

// A property page has no ProgID, so only the module path is checked, and only four entries are
// written.
HRESULT RegisterPropertyPageClass(const CLSID& clsid, std::string_view registryName, std::string_view modulePath) {
  if (modulePath.empty()) return Refuse("class " + GuidToString(clsid) + " names no module file");
  std::string key = ClassKey(clsid);
  return ApplyRegistryChange(
      [key, name = std::string(registryName), module = std::string(modulePath)](RegistryData& reg) {
        reg.DeleteTree(key);
        reg.SetValue(key, "", name);
        reg.SetValue(key + "\\InprocServer32", "", module);
        reg.SetValue(key + "\\InprocServer32", "ThreadingModel", "Apartment");
      },
      REGDB_E_WRITEREGDB);
}

HRESULT UnregisterClass(const CLSID& clsid, std::string_view progId) {
  if (!progId.empty() && !ValidProgId(progId))
    return Refuse("class " + GuidToString(clsid) + ": \"" + std::string(progId) + "\" is not a ProgID");
  return ApplyRegistryChange(
      [clsid, id = std::string(progId)](RegistryData& reg) {
        // The class key always goes. The ProgID key goes only while its CLSID still names this
        // class, so a ProgID since taken over by another class stays.
        reg.DeleteTree(ClassKey(clsid));
        if (id.empty()) return;
        auto named = reg.GetValue(id + "\\CLSID");
        if (named && GuidFromString(*named) == clsid) reg.DeleteTree(id);
      },
      REGDB_E_WRITEREGDB);
}

HRESULT CLSIDFromProgID(std::string_view progId, CLSID* clsid, std::string* why) {
  if (!clsid) return E_POINTER;
  if (!ValidProgId(progId)) return Explain(CO_E_CLASSSTRING, why, "\"" + std::string(progId) + "\" is not a ProgID");
  try {
    // A missing registry file gives an empty snapshot, so the ProgID is simply reported as
    // unregistered.
    auto text = RegistryFile::Default().Snapshot()->GetValue(std::string(progId) + "\\CLSID");
    // A stored value that is not a GUID counts the same as a missing one.
    auto guid = text ? GuidFromString(*text) : std::nullopt;
    if (!guid) return Explain(CO_E_CLASSSTRING, why, "ProgID " + std::string(progId) + " is not registered");
    *clsid = *guid;
    return S_OK;
  } catch (const RegistryError& e) {
    return Explain(REGDB_E_READREGDB, why, e.what());
  }
}

HRESULT CLSIDFromString(std::string_view text, CLSID* clsid, std::string* why) {
  if (!clsid) return E_POINTER;
  // Text starting with '{' is parsed only as a GUID and is never looked up, just as ValidProgId
  // refuses a leading '{'.
  if (!text.empty() && text.front() == '{') {
    auto guid = GuidFromString(text);
    if (!guid) return Explain(CO_E_CLASSSTRING, why, "\"" + std::string(text) + "\" is not a class identifier");
    *clsid = *guid;
    return S_OK;
  }
  return CLSIDFromProgID(text, clsid, why);
}

HRESULT GetRegisteredClass(const CLSID& clsid, RegisteredClass* out, std::string* why) {
  if (!out) return E_POINTER;
  try {
    // Holding this pointer keeps one snapshot for every read below, so all fields come from the
    // same version of the file even if it is replaced meanwhile.
    std::shared_ptr<const RegistryData> snapshot = RegistryFile::Default().Snapshot();
    const RegistryData& reg = *snapshot;
    std::string key = ClassKey(clsid);
    if (!reg.HasKey(key))
      return Explain(REGDB_E_CLASSNOTREG, why, "class " + GuidToString(clsid) + " is not registered");
    RegisteredClass c;
    c.clsid = clsid;
    c.userTypeName = reg.GetValue(key).value_or("");
    c.modulePath = reg.GetValue(key + "\\InprocServer32").value_or("");
    c.progId = reg.GetValue(key + "\\ProgID").value_or("");
    c.control = reg.HasKey(key + "\\Control");
    // A missing or non-numeric value gives 0, and strtoul's result is narrowed to 32 bits.
    c.miscStatus =
        static_cast<uint32_t>(std::strtoul(reg.GetValue(key + "\\MiscStatus\\1").value_or("0").c_str(), nullptr, 10));
    c.toolboxBitmap = reg.GetValue(key + "\\ToolboxBitmap32").value_or("");
    // A missing or malformed TypeLib becomes GUID_NULL.
    c.typeLib = GuidFromString(reg.GetValue(key + "\\TypeLib").value_or("")).value_or(GUID_NULL);
    c.version = reg.GetValue(key + "\\Version").value_or("");
    *out = std::move(c);
    return S_OK;
  } catch (const RegistryError& e) {
    return Explain(REGDB_E_READREGDB, why, e.what());
  }
}
