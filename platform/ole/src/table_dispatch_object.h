#pragma once
// A component whose automation is one DispatchTable and which offers no type
// information: GetIDsOfNames and Invoke go to `Object::Table()`, and Invoke
// hands the table the object itself, as the table's members expect.
#include "com/dispatch_table.h"
#include "com/object.h"
#include "com/type_description.h"

namespace ole {

// The description of one member of such a table.
inline MemberDesc Describe(const char* name, DISPID id, VARTYPE type) {
  MemberDesc d;
  d.name = name;
  d.dispid = id;
  d.type = type;
  return d;
}

template <class Object, class... Interfaces>
class TableDispatchObject : public ComObject<Interfaces...> {
 public:
  HRESULT GetTypeInfoCount(uint32_t* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }

  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo** out) override {
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }

  HRESULT GetIDsOfNames(const IID&, const Bstr* names, uint32_t count, LCID, DISPID* ids) override {
    return Object::Table().GetIDsOfNames(names, count, ids);
  }

  HRESULT Invoke(DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS* params, Variant* result, EXCEPINFO* excepInfo,
                 uint32_t* argErr) override {
    return Object::Table().Invoke(static_cast<Object*>(this), id, flags, params, result, excepInfo, argErr);
  }
};

}  // namespace ole
