#pragma once
// Building blocks for objects a module serves: reference counting,
// QueryInterface over a list of interfaces, and the module's count of live
// objects and locks that DllCanUnloadNow reports.
#include <atomic>
#include <functional>
#include <new>
#include <utility>

#include "com/com_ptr.h"

// The count of this binary's live objects and server locks. It lives in
// com_module, which every module and host links statically with hidden
// symbols, so each module has its own count.
std::atomic<long>& ModuleLockCounter();
void ModuleAddRef();
void ModuleRelease();
long ModuleLockCount();
// DllCanUnloadNow's answer: S_OK when nothing of the module is alive.
HRESULT ModuleCanUnloadNow();

// ComObject<IDispatch, IConnectionPointContainer> implements the IUnknown part
// of an object: one reference count, QueryInterface for each listed interface
// and the interfaces they extend. The first interface stands for IUnknown.
template <class First, class... Rest>
class ComObject : public First, public Rest... {
 public:
  // The object counts against the binary that constructs it, and releases
  // that same count, even when its destructor is compiled into another one
  // (a library's class made by a module).
  ComObject() : moduleCount_(ModuleLockCounter()) { ++moduleCount_; }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!Find<First, Rest...>(iid, out) && !QueryExtraInterface(iid, out)) return E_NOINTERFACE;
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++refs_; }
  uint32_t Release() override {
    uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComObject() { --moduleCount_; }
  // For interfaces not in the list (nested connection points and the like):
  // set *out to an interface whose AddRef reaches this object and return true.
  virtual bool QueryExtraInterface(const IID&, void**) { return false; }
  IUnknown* Identity() { return static_cast<First*>(this); }

 private:
  template <class I, class... More>
  bool Find(const IID& iid, void** out) {
    if (iid == IID_IUnknown || InterfaceAnswers<I>(iid)) {
      *out = static_cast<I*>(this);
      return true;
    }
    if constexpr (sizeof...(More) > 0) return Find<More...>(iid, out);
    return false;
  }

  std::atomic<uint32_t> refs_{1};
  std::atomic<long>& moduleCount_;
};

// Creates an object with its first reference owned by the returned pointer.
template <class T, class... Args>
ComPtr<T> MakeComObject(Args&&... args) {
  return ComPtr<T>::Attach(new (std::nothrow) T(std::forward<Args>(args)...));
}

// A class object that makes instances through a creation function.
class ClassFactory final : public ComObject<IClassFactory> {
 public:
  using Creator = std::function<HRESULT(const IID& iid, void** out)>;
  explicit ClassFactory(Creator create) : create_(std::move(create)) {}

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override;
  HRESULT LockServer(bool lock) override;

 private:
  Creator create_;
};

// The usual creation function: a new T, asked for iid.
template <class T>
HRESULT CreateAndQuery(const IID& iid, void** out) {
  ComPtr<T> object = MakeComObject<T>();
  if (!object) return E_OUTOFMEMORY;
  return object->QueryInterface(iid, out);
}
