#pragma once
// An automation object that notes every property a page reads or writes, in
// order, answering every read with the short 1 (or what `answer` gives): a
// page's exchange order.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "com/dispatch.h"

class RecordingObject final : public ComObject<IDispatch> {
 public:
  HRESULT GetTypeInfoCount(uint32_t* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, const Bstr* names, uint32_t count, LCID, DISPID* ids) override {
    for (uint32_t i = 0; i < count; ++i) {
      std::string name = names[i].ToUtf8();
      auto it = std::find(known.begin(), known.end(), name);
      if (it == known.end()) it = known.insert(known.end(), name);
      ids[i] = DISPID(it - known.begin() + 1);
    }
    return S_OK;
  }
  HRESULT Invoke(DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS*, Variant* result, EXCEPINFO*,
                 uint32_t*) override {
    const std::string& name = known[size_t(id - 1)];
    if (flags & DISPATCH_PROPERTYGET) {
      reads.push_back(name);
      if (result) *result = answer(name);
    } else {
      writes.push_back(name);
    }
    return S_OK;
  }
  std::vector<std::string> known, reads, writes;
  // What a read returns: a page reading a text property wants a string.
  std::function<Variant(const std::string& name)> answer = [](const std::string&) { return Variant(int16_t{1}); };
};
