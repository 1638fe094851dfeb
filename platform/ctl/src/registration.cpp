/*
 * Wraps the component layer's registration calls for controls, property pages and type libraries,
 * turning their HRESULTs into bool. Names come from the module's string table by resource id, and
 * paths default to the module holding this code.
 */
#include "ctl/registration.h"

#include <filesystem>

#include "com/module.h"
#include "com/registration.h"
#include "com/typelib.h"

namespace {
// A null instance or an id missing from the table gives an empty string, which is then registered
// as given.
std::string StringOf(HINSTANCE instance, uint32_t id) {
  if (!instance) return {};
  auto it = instance->strings.find(id);
  return it == instance->strings.end() ? std::string() : it->second;
}
}  // namespace

bool AfxOleRegisterControlClass(HINSTANCE instance, const CLSID& clsid, std::string_view progId,
                                uint32_t userTypeNameId, int toolboxBitmapId, bool insertable, uint32_t miscStatus,
                                const GUID& libraryGuid, uint16_t majorVersion, uint16_t minorVersion) {
  ControlClassInfo info;
  info.clsid = clsid;
  info.progId = progId;
  info.userTypeName = StringOf(instance, userTypeNameId);
  info.modulePath = ThisModulePath();
  info.toolboxBitmapId = toolboxBitmapId;
  info.insertable = insertable;
  info.miscStatus = miscStatus;
  info.typeLib = libraryGuid;
  info.majorVersion = majorVersion;
  info.minorVersion = minorVersion;
  return SUCCEEDED(RegisterControlClass(info));
}

bool AfxOleRegisterPropertyPageClass(HINSTANCE instance, const CLSID& clsid, uint32_t registryNameId) {
  return SUCCEEDED(RegisterPropertyPageClass(clsid, StringOf(instance, registryNameId), ThisModulePath()));
}

bool AfxOleUnregisterClass(const CLSID& clsid, std::string_view progId) {
  return SUCCEEDED(UnregisterClass(clsid, progId));
}

bool AfxOleRegisterTypeLib(HINSTANCE instance, const GUID& libraryGuid, const char* fileName, const char* helpDir) {
  // Registration goes ahead only when the instance carries a type library whose GUID matches the
  // one requested.
  if (!instance || !instance->library || instance->library().guid != libraryGuid) return false;
  std::string path = fileName ? std::string(fileName) : ThisModulePath();
  // Without a help directory, the folder containing the library file is used.
  std::string folder = helpDir ? std::string(helpDir) : std::filesystem::path(path).parent_path().string();
  return SUCCEEDED(RegisterTypeLib(instance->library(), path, folder));
}

bool AfxOleUnregisterTypeLib(const GUID& libraryGuid) {
  // Unlike registration, this takes the library from the module state rather than from an
  // instance, and unregisters it with its own version and locale.
  const ModuleState* state = AfxGetModuleState();
  const TypeLibraryDesc* lib = state->library ? &state->library() : nullptr;
  if (!lib || lib->guid != libraryGuid) return false;
  return SUCCEEDED(UnRegisterTypeLib(lib->guid, lib->majorVersion, lib->minorVersion, lib->lcid));
}
