#pragma once
// A component whose state persists to a stream: the class id it answers and
// Load, which is the object's LoadFrom without the reason for a failure.
#include "com/stream.h"

namespace ole {

template <class Object, const CLSID& kClassId, class Base>
class StreamPersistedObject : public Base {
 public:
  HRESULT GetClassID(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = kClassId;
    return S_OK;
  }
  HRESULT Load(IStream* stream) override { return static_cast<Object*>(this)->LoadFrom(stream, nullptr); }
};

}  // namespace ole
