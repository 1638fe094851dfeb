#include "com/registry_transaction.h"

#include "com/error_info.h"

namespace {
thread_local RegistryTransaction* t_open = nullptr;
}  // namespace

RegistryTransaction::RegistryTransaction() : outer_(t_open) { t_open = this; }

RegistryTransaction::~RegistryTransaction() {
  if (t_open == this) t_open = outer_;
}

HRESULT RegistryTransaction::Commit() {
  if (closed_) return E_UNEXPECTED;
  closed_ = true;
  if (t_open == this) t_open = outer_;
  std::vector<RegistryChange> changes = std::move(changes_);
  if (outer_) {
    for (auto& change : changes) outer_->changes_.push_back(std::move(change));
    return S_OK;
  }
  if (changes.empty()) return S_OK;
  try {
    RegistryFile::Default().Update([&](RegistryData& reg) {
      for (const auto& change : changes) change(reg);
    });
    return S_OK;
  } catch (const RegistryError& e) {
    SetErrorDescription(e.what());
    return REGDB_E_WRITEREGDB;
  }
}

HRESULT ApplyRegistryChange(RegistryChange change, HRESULT failure) {
  if (t_open) {
    t_open->changes_.push_back(std::move(change));
    return S_OK;
  }
  try {
    RegistryFile::Default().Update(change);
    return S_OK;
  } catch (const RegistryError& e) {
    SetErrorDescription(e.what());
    return failure;
  }
}
