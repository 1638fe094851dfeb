#include "ctl/module_state.h"

namespace {
// Every call runs on the one user-interface thread, so the state in effect is
// a plain pointer (no thread-local storage, which would pin a module in memory).
ModuleState* g_current = nullptr;
}  // namespace

ModuleState& AfxGetStaticModuleState() {
  static ModuleState state;
  return state;
}

ModuleState* AfxGetModuleState() { return g_current ? g_current : &AfxGetStaticModuleState(); }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState(); }

std::string AfxLoadString(uint32_t id) {
  const auto& strings = AfxGetModuleState()->strings;
  auto it = strings.find(id);
  return it == strings.end() ? std::string() : it->second;
}

ModuleStateScope::ModuleStateScope(ModuleState& state) : previous_(g_current) { g_current = &state; }
ModuleStateScope::~ModuleStateScope() { g_current = previous_; }
