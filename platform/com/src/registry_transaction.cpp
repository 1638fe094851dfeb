/*
 * Queues registry changes while a transaction is open on the current thread and otherwise writes
 * each one at once. Transactions nest per thread through t_open and outer_. Committing an inner
 * one moves its changes into the enclosing one, and only the outermost commit applies them all in
 * one locked update. A failed write stores its reason in a per-thread slot that
 * TakeRegistryWriteFailure reads and clears.
 */
#include "com/registry_transaction.h"

#include <utility>

#include "com/error_info.h"

namespace {

thread_local RegistryTransaction* t_open = nullptr;
thread_local std::optional<std::string> t_writeFailure;

// One locked update of the file; false with the reason kept for the caller.
bool Update(const RegistryChange& change) {
  try {
    RegistryFile::Default().Update(change);
    return true;
  } catch (const RegistryError& e) {
    SetErrorDescription(e.what());
    t_writeFailure = e.what();
    return false;
  }
}

}  // namespace

// Clears the slot as it reads it, so each failure is reported once.
std::optional<std::string> TakeRegistryWriteFailure() { return std::exchange(t_writeFailure, std::nullopt); }

// The new transaction becomes the innermost one on this thread; the one it replaces is restored
// when it closes.
RegistryTransaction::RegistryTransaction() : outer_(t_open) { t_open = this; }

RegistryTransaction::~RegistryTransaction() {
  if (t_open == this) t_open = outer_;
}

HRESULT RegistryTransaction::Commit() {
  // A second Commit fails, so changes are never applied twice.
  if (closed_) return E_UNEXPECTED;
  closed_ = true;
  if (t_open == this) t_open = outer_;
  std::vector<RegistryChange> changes = std::move(changes_);
  if (outer_) {
    for (auto& change : changes) outer_->changes_.push_back(std::move(change));
    return S_OK;
  }
  // With nothing queued, the file is not locked at all.
  if (changes.empty()) return S_OK;
  return Update([&](RegistryData& reg) {
    for (const auto& change : changes) change(reg);
  })
             ? S_OK
             : REGDB_E_WRITEREGDB;
}

HRESULT ApplyRegistryChange(RegistryChange change, HRESULT failure) {
  if (t_open) {
    t_open->changes_.push_back(std::move(change));
    return S_OK;
  }
  return Update(change) ? S_OK : failure;
}
