#include "module_file.h"

#include <dlfcn.h>

#include "base/regular_file.h"
#include "com/module.h"

HRESULT Explain(HRESULT hr, std::string* why, const std::string& text) {
  if (why) *why = text;
  return hr;
}

HRESULT OpenModuleFile(const std::string& path, void** handle, std::string* why) {
  *handle = nullptr;
  // A bare name would make dlopen search the library path: only a full path names a file.
  if (path.empty() || path.front() != '/')
    return Explain(CO_E_DLLNOTFOUND, why, "registered module path \"" + path + "\" is not absolute");
  // A directory or a device is no module file; the words say which it is.
  std::string problem;
  if (StatusOfPath(path, &problem) != RegularFile::Status::kOpen)
    return Explain(CO_E_DLLNOTFOUND, why, "module file " + path + " " + problem);
  *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!*handle) {
    const char* error = ::dlerror();
    return Explain(CO_E_ERRORINDLL, why, "module file " + path + " cannot be loaded: " + (error ? error : "?"));
  }
  return S_OK;
}

void* FindEntryPoint(void* handle, const char* name) { return ::dlsym(handle, name); }
