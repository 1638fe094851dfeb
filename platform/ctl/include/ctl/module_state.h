#pragma once
// The state a module's code runs under: its name, its string resources and
// its type library. Every entry point switches to its module's state for the
// duration of the call (ModuleStateScope) and restores the caller's on every
// exit. The framework is linked into each module on its own, so "this
// module's state" is simply this binary's.
#include <cstdint>
#include <map>
#include <string>

struct TypeLibraryDesc;

struct ModuleState {
  std::string name;                         // "Nivaro"
  std::map<uint32_t, std::string> strings;  // string resources, UTF-8
  // The type library the module file carries, built on its first call (not when the module loads).
  const TypeLibraryDesc& (*library)() = nullptr;
};

// A module instance handle: the module's state.
using HINSTANCE = const ModuleState*;

ModuleState& AfxGetStaticModuleState();  // this binary's
ModuleState* AfxGetModuleState();        // the one in effect now
HINSTANCE AfxGetInstanceHandle();
// A string resource of the state in effect; empty when there is none.
std::string AfxLoadString(uint32_t id);

class ModuleStateScope {
 public:
  explicit ModuleStateScope(ModuleState& state);
  ~ModuleStateScope();
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;

 private:
  ModuleState* previous_;
};
