// regsvr MODULE      registers a module (calls its DllRegisterServer)
// regsvr -u MODULE   unregisters it (DllUnregisterServer)
// The registry is the one the module itself writes: $OCX_REGISTRY, or the
// per-user default. Exit status 0 on success, 1 when the call fails (with the
// reason the module left: file, operation, system error; a registry that
// cannot be written is named as the cause whatever code the module returns),
// 2 when the module cannot be called at all (not there, cut short, foreign, or
// without the entry point).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/regular_file.h"
#include "base/replace_file.h"
#include "com/error_info.h"
#include "com/hresult.h"
#include "com/module.h"
#include "com/module_file.h"
#include "com/registry.h"
#include "com/registry_transaction.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: regsvr [-u] MODULE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool unregister = argc == 3 && std::strcmp(argv[1], "-u") == 0;
  if (argc != (unregister ? 3 : 2) || argv[argc - 1][0] == '-') return Usage();

  ReportFileSizeLimitAsWriteError();

  // dlopen searches the library path for a bare name: always hand it a full path.
  const char* named = argv[argc - 1];
  std::error_code ec;
  std::filesystem::path module = std::filesystem::absolute(named, ec);
  std::string problem;
  RegularFile::Status status = ec ? RegularFile::Status::kMissing : StatusOfPath(module.string(), &problem);
  if (status == RegularFile::Status::kMissing) {
    std::fprintf(stderr, "regsvr: %s: no such module file\n", named);
    return 2;
  }
  if (status != RegularFile::Status::kOpen) {
    std::fprintf(stderr, "regsvr: %s %s, not a module file\n", named, problem.c_str());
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

  // Loaded as the component layer loads it: a file cut short or built for
  // another machine is refused with its cause, never mapped.
  void* handle = nullptr;
  std::string loadProblem;
  if (FAILED(OpenModuleFile(module.string(), &handle, &loadProblem))) {
    std::fprintf(stderr, "regsvr: %s\n", loadProblem.c_str());
    return 2;
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  auto call = reinterpret_cast<DllRegisterServerFn>(FindEntryPoint(handle, entry));
  if (!call) {
    std::fprintf(stderr, "regsvr: %s has no %s entry point\n", module.c_str(), entry);
    CloseModuleFile(handle);
    return 2;
  }
  TakeErrorDescription();
  TakeRegistryWriteFailure();
  HRESULT hr = call();
  std::string why = TakeErrorDescription();
  std::optional<std::string> writeFailure = TakeRegistryWriteFailure();
  CloseModuleFile(handle);
  if (SUCCEEDED(hr)) {
    std::printf("%s succeeded in %s: %s\n", entry, module.c_str(), DescribeHResult(hr).c_str());
  } else if (writeFailure) {
    // The module's code speaks of its type library or a class; the file was the cause.
    std::printf("%s failed in %s: the component registry could not be written (the module returns %s %s)\n", entry,
                module.c_str(), HResultHex(hr).c_str(), HResultName(hr));
    std::printf("regsvr: %s\n", writeFailure->c_str());
  } else {
    // The code's name only: its stock meaning speaks of registering even when unregistering.
    std::printf("%s failed in %s: %s %s\n", entry, module.c_str(), HResultHex(hr).c_str(), HResultName(hr));
    std::printf("regsvr: %s\n", why.empty() ? "the module gives no reason" : why.c_str());
  }
  std::printf("registry: %s\n", registry.path().c_str());
  return SUCCEEDED(hr) ? 0 : 1;
}
