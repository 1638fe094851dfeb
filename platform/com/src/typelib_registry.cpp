/*
 * Finds, loads, registers and unregisters type libraries under
 * TypeLib\<libid>\<major>.<minor>\<locale>\win32, with versions and locales written in lowercase
 * hex. LoadRegTypeLib chooses a version and locale from a registry snapshot, opens the named
 * module, gets the description from its DllGetTypeLibrary and copies it before closing the module.
 * RegisterTypeLib and UnRegisterTypeLib hand their edits to ApplyRegistryChange, so each edit
 * joins an open transaction or is written at once.
 */
#include <cstdio>
#include <optional>

#include "com/error_info.h"
#include "com/module.h"
#include "com/module_file.h"
#include "com/registry.h"
#include "com/registry_transaction.h"
#include "com/typelib.h"
#include "explain.h"

namespace {

std::string LibraryKey(const GUID& libid) { return "TypeLib\\" + GuidToString(libid); }

std::string Hex(unsigned value) {
  char text[16];
  // %x gives lowercase hex with no leading zeros, so 10 becomes "a" and 0x409 becomes "409".
  std::snprintf(text, sizeof text, "%x", value);
  return text;
}

std::string VersionKey(uint16_t major, uint16_t minor) { return Hex(major) + "." + Hex(minor); }

std::optional<std::pair<unsigned, unsigned>> ParseVersion(const std::string& text) {
  unsigned major = 0, minor = 0;
  int used = 0;
  // %n records how many characters were used, so trailing text such as "1.0 beta" is rejected
  // rather than read as 1.0.
  if (std::sscanf(text.c_str(), "%x.%x%n", &major, &minor, &used) != 2 || used != int(text.size())) return std::nullopt;
  return std::make_pair(major, minor);
}

// The registered module file for the library, per the matching rules in typelib.h.
HRESULT FindLibraryModule(const RegistryData& reg, const GUID& libid, uint16_t major, uint16_t minor, LCID lcid,
                          std::string* path, std::string* why) {
  std::string libKey = LibraryKey(libid);
  std::optional<std::string> best;
  unsigned bestMinor = 0;
  for (const auto& name : reg.SubKeys(libKey)) {
    auto v = ParseVersion(name);
    // The major version must match and the minor must be at least the one asked; the highest such
    // minor wins, so a request for 1.2 with 1.0, 1.3 and 1.a registered picks 1.a (minor 10).
    if (!v || v->first != major || v->second < minor) continue;
    if (!best || v->second > bestMinor) best = name, bestMinor = v->second;
  }
  if (!best)
    return Explain(TYPE_E_LIBNOTREGISTERED, why,
                   "type library " + GuidToString(libid) + " " + VersionKey(major, minor) + " is not registered");
  std::string versionKey = libKey + "\\" + *best;
  std::vector<std::string> locales;
  // Only locales that name a win32 module are candidates.
  for (const auto& name : reg.SubKeys(versionKey))
    if (reg.HasKey(versionKey + "\\" + name + "\\win32")) locales.push_back(name);
  std::optional<std::string> chosen;
  // Preference runs from the exact locale, then the neutral "0", then the first candidate listed;
  // for example, lcid 0x409 looks for "409" first.
  for (const std::string& wanted : {Hex(lcid), std::string("0")})
    for (const auto& name : locales)
      if (!chosen && name == wanted) chosen = name;
  if (!chosen && !locales.empty()) chosen = locales.front();
  auto file = chosen ? reg.GetValue(versionKey + "\\" + *chosen + "\\win32") : std::nullopt;
  if (!file)
    return Explain(TYPE_E_LIBNOTREGISTERED, why, "type library " + GuidToString(libid) + " names no module file");
  *path = *file;
  return S_OK;
}

}  // namespace

HRESULT LoadRegTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID lcid, ITypeLib** out, std::string* why) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::string path;
  try {
    // Lookups run on a snapshot, and a registry error while reading is caught and reported as
    // TYPE_E_REGISTRYACCESS.
    HRESULT hr = FindLibraryModule(*RegistryFile::Default().Snapshot(), libid, major, minor, lcid, &path, why);
    if (FAILED(hr)) return hr;
  } catch (const RegistryError& e) {
    return Explain(TYPE_E_REGISTRYACCESS, why, e.what());
  }
  void* handle = nullptr;
  // OpenModuleFile's reason stays in why, but its code is replaced by TYPE_E_CANTLOADLIBRARY.
  if (FAILED(OpenModuleFile(path, &handle, why))) return TYPE_E_CANTLOADLIBRARY;
  auto get = reinterpret_cast<DllGetTypeLibraryFn>(FindEntryPoint(handle, "DllGetTypeLibrary"));
  const TypeLibraryDesc* desc = nullptr;
  HRESULT hr = get ? get(libid, &desc) : TYPE_E_CANTLOADLIBRARY;
  ComPtr<ITypeLib> lib;
  // desc points into the loaded module, so the copy must be made before CloseModuleFile.
  if (SUCCEEDED(hr) && desc) lib = CreateTypeLib(*desc);  // our own copy: the module may go
  CloseModuleFile(handle);
  // The outcome is judged only after the handle is closed, so every path after a successful open
  // closes it.
  if (!get) return Explain(TYPE_E_CANTLOADLIBRARY, why, "module " + path + " has no DllGetTypeLibrary");
  if (FAILED(hr) || !desc)
    return Explain(TYPE_E_CANTLOADLIBRARY, why, "module " + path + " does not describe " + GuidToString(libid));
  if (!lib) return E_OUTOFMEMORY;
  *out = lib.Detach();
  return S_OK;
}

HRESULT RegisterTypeLib(const TypeLibraryDesc& desc, const std::string& modulePath, const std::string& helpDir) {
  // A library without an identifier could not be found again, so it is refused before any change
  // is queued.
  if (desc.guid == GUID_NULL) {
    SetErrorDescription("type library " + desc.name + " has no library identifier");
    return E_INVALIDARG;
  }
  if (modulePath.empty()) {
    SetErrorDescription("type library " + desc.name + " names no module file");
    return E_INVALIDARG;
  }
  std::string versionKey = LibraryKey(desc.guid) + "\\" + VersionKey(desc.majorVersion, desc.minorVersion);
  // The change runs later when a transaction is open: it keeps its own copies.
  return ApplyRegistryChange(
      [versionKey, title = desc.helpString.empty() ? desc.name : desc.helpString, locale = Hex(desc.lcid),
       flags = std::to_string(desc.flags), modulePath, helpDir](RegistryData& reg) {
        // The title falls back to the library's name when it has no help string.
        reg.SetValue(versionKey, "", title);
        reg.SetValue(versionKey + "\\" + locale + "\\win32", "", modulePath);
        reg.SetValue(versionKey + "\\FLAGS", "", flags);
        reg.SetValue(versionKey + "\\HELPDIR", "", helpDir);
      },
      TYPE_E_REGISTRYACCESS);
}

HRESULT UnRegisterTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID lcid) {
  std::string libKey = LibraryKey(libid);
  std::string versionKey = libKey + "\\" + VersionKey(major, minor);
  return ApplyRegistryChange(
      [libKey, versionKey, locale = Hex(lcid)](RegistryData& reg) {
        // Only the given locale is removed; the version key goes once no locale with a win32
        // module remains, and the library key goes once it has no versions left.
        reg.DeleteTree(versionKey + "\\" + locale);
        bool localeLeft = false;
        for (const auto& name : reg.SubKeys(versionKey)) localeLeft |= reg.HasKey(versionKey + "\\" + name + "\\win32");
        if (!localeLeft) reg.DeleteTree(versionKey);
        if (reg.SubKeys(libKey).empty()) reg.DeleteTree(libKey);
      },
      TYPE_E_REGISTRYACCESS);
}
