// regsvr MODULE      registers a module (calls its DllRegisterServer)
// regsvr -u MODULE   unregisters it (DllUnregisterServer)
// The registry is the one the module itself writes: $OCX_REGISTRY, or the
// per-user default. Exit status 0 on success, 1 when the call fails (with the
// reason the module left: file, operation, system error), 2 when the module
// cannot be called at all.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "com/error_info.h"
#include "com/hresult.h"
#include "com/module.h"
#include "com/registry.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: regsvr [-u] MODULE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool unregister = argc == 3 && std::strcmp(argv[1], "-u") == 0;
  if (argc != (unregister ? 3 : 2) || argv[argc - 1][0] == '-') return Usage();

  // dlopen searches the library path for a bare name: always hand it a full path.
  std::error_code ec;
  std::filesystem::path module = std::filesystem::absolute(argv[argc - 1], ec);
  if (ec || !std::filesystem::is_regular_file(module, ec)) {
    std::fprintf(stderr, "regsvr: %s: no such module file\n", argv[argc - 1]);
    return 2;
  }

  // A damaged registry is reported here, by name, before the module touches it.
  RegistryFile registry = RegistryFile::Default();
  try {
    registry.Read();
  } catch (const RegistryError& e) {
    std::fprintf(stderr, "regsvr: %s\n", e.what());
    return 2;
  }

  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "regsvr: cannot load %s: %s\n", module.c_str(), ::dlerror());
    return 2;
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  auto call = reinterpret_cast<DllRegisterServerFn>(::dlsym(handle, entry));
  if (!call) {
    std::fprintf(stderr, "regsvr: %s has no %s entry point\n", module.c_str(), entry);
    ::dlclose(handle);
    return 2;
  }
  TakeErrorDescription();
  HRESULT hr = call();
  std::string why = TakeErrorDescription();
  ::dlclose(handle);
  if (SUCCEEDED(hr)) {
    std::printf("%s succeeded in %s: %s\n", entry, module.c_str(), DescribeHResult(hr).c_str());
  } else {
    // The code's name only: its stock meaning speaks of registering even when unregistering.
    std::printf("%s failed in %s: %s %s\n", entry, module.c_str(), HResultHex(hr).c_str(), HResultName(hr));
    std::printf("regsvr: %s\n", why.empty() ? "the module gives no reason" : why.c_str());
  }
  std::printf("registry: %s\n", registry.path().c_str());
  return SUCCEEDED(hr) ? 0 : 1;
}
