#include "com/module_file.h"

#include <dlfcn.h>

#include "base/regular_file.h"
#include "com/shared_object_check.h"
#include "explain.h"

HRESULT OpenModuleFile(const std::string& path, void** handle, std::string* why) {
  *handle = nullptr;
  // A bare name would make dlopen search the library path: only a full path names a file.
  if (path.empty() || path.front() != '/')
    return Explain(CO_E_DLLNOTFOUND, why, "registered module path \"" + path + "\" is not absolute");
  // A directory or a device is no module file; the words say which it is. The
  // open never waits, not even on a FIFO.
  RegularFile file = RegularFile::Open(path);
  if (!file.open()) return Explain(CO_E_DLLNOTFOUND, why, "module file " + path + " " + file.Problem());
  if (std::string problem = SharedObjectFileProblem(file.fd()); !problem.empty())
    return Explain(CO_E_ERRORINDLL, why, "module file " + path + " " + problem);
  // A window remains: a file cut after the check and before (or while) the
  // loader maps it still faults, and so does one cut while it stays loaded
  // (its pages are read from the file as they are first touched); files are
  // replaced whole (written aside and renamed) to stay clear of both. Loading
  // through the checked descriptor (/proc/self/fd/N) would not close it
  // either, and would lose the module's identity: the loader would know it by
  // that name, which names another file once the descriptor is reused, and the
  // module would find its own path (ThisModulePath) gone.
  *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!*handle) {
    const char* error = ::dlerror();
    return Explain(CO_E_ERRORINDLL, why, "module file " + path + " cannot be loaded: " + (error ? error : "?"));
  }
  return S_OK;
}

void* FindEntryPoint(void* handle, const char* name) { return ::dlsym(handle, name); }

void CloseModuleFile(void* handle) { ::dlclose(handle); }
