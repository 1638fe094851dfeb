#pragma once
// Reference-counted interfaces asked for by identifier. Every interface is an
// abstract class that names its own identifier (kIid) and the interface it
// extends (Base), so QueryInterface can answer for the whole chain.
#include <cstdint>

#include "com/guid.h"
#include "com/hresult.h"

inline constexpr IID IID_IUnknown = MakeGuid("{29135223-5244-48A3-8BB0-4A7E2E5D8720}");
inline constexpr IID IID_IClassFactory = MakeGuid("{88BAE7A8-21D8-4E25-B1EE-292D5D5CA92A}");

struct IUnknown {
  static constexpr const IID& kIid = IID_IUnknown;

  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;  // objects are destroyed by Release, never by delete on an interface
};

struct IClassFactory : IUnknown {
  static constexpr const IID& kIid = IID_IClassFactory;
  using Base = IUnknown;

  // outer must be null: no class of ours supports aggregation.
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
  virtual HRESULT LockServer(bool lock) = 0;
};

// True when interface I is, or extends, the interface named by iid.
template <class I>
constexpr bool InterfaceAnswers(const IID& iid) {
  if (iid == I::kIid) return true;
  if constexpr (requires { typename I::Base; }) return InterfaceAnswers<typename I::Base>(iid);
  else return false;
}
