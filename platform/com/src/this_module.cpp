// Part of com_module: compiled into every module and host, so that the
// address it looks up lies in the caller's own file.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include "com/module.h"

std::string ThisModulePath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&ThisModulePath), &info) == 0 || !info.dli_fname) return {};
  char resolved[PATH_MAX];
  if (::realpath(info.dli_fname, resolved)) return resolved;
  return info.dli_fname;
}
