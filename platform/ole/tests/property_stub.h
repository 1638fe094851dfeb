#pragma once
// A control stand-in for page and frame tests: named properties with types,
// type information listing them, an optional refusal per property, and a
// journal of every put in the order it came.
#include <functional>
#include <string>
#include <vector>

#include "com/coerce.h"
#include "com/dispatch.h"
#include "com/object.h"
#include "com/typelib.h"

namespace ole_test {

inline constexpr IID kStubDispatchIid = MakeGuid("{A4C1D2E3-5B6F-4A70-8C91-0D2E3F405162}");

class PropertyStub final : public ComObject<IDispatch> {
 public:
  struct Property {
    std::string name;
    VARTYPE type;
    Variant value;
    // A description to refuse a value with; empty accepts it.
    std::function<std::string(const Variant&)> refuse;
    std::string typeName;  // what the type information names beyond the VARTYPE
  };

  // DISPIDs are 1, 2, ... in the order added.
  PropertyStub& Add(std::string name, VARTYPE type, Variant value,
                    std::function<std::string(const Variant&)> refuse = nullptr) {
    properties.push_back(Property{std::move(name), type, std::move(value), std::move(refuse), {}});
    return *this;
  }
  // A colour: a 32-bit integer the type information calls OLE_COLOR.
  PropertyStub& AddColor(std::string name, uint32_t value,
                         std::function<std::string(const Variant&)> refuse = nullptr) {
    return Add(std::move(name), VT_I4, Variant(static_cast<int32_t>(value)), std::move(refuse))
        .Typed(kOleColorTypeName);
  }
  // Names the type of the property added last ("IFontDisp", an enumeration).
  PropertyStub& Typed(std::string_view typeName) {
    properties.back().typeName = typeName;
    return *this;
  }
  const Variant& Value(std::string_view name) const { return Find(name)->value; }

  HRESULT GetTypeInfoCount(uint32_t* count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT GetTypeInfo(uint32_t index, LCID, ITypeInfo** out) override {
    if (index != 0) return DISP_E_BADINDEX;
    InterfaceDesc iface{"_DStub", kStubDispatchIid, "", 0, TYPEFLAG_FDISPATCHABLE, {}};
    for (size_t i = 0; i < properties.size(); ++i) {
      MemberDesc m;
      m.name = properties[i].name;
      m.dispid = static_cast<DISPID>(i + 1);
      m.type = properties[i].type;
      m.typeName = properties[i].typeName;
      iface.members.push_back(m);
    }
    TypeLibraryDesc lib;
    lib.name = "StubLib";
    lib.guid = MakeGuid("{A4C1D2E3-5B6F-4A70-8C91-0D2E3F405163}");
    lib.interfaces.push_back(std::move(iface));
    return CreateTypeLib(std::move(lib))->GetTypeInfoOfGuid(kStubDispatchIid, out);
  }
  HRESULT GetIDsOfNames(const IID&, const Bstr* names, uint32_t count, LCID, DISPID* ids) override {
    if (count < 1) return E_INVALIDARG;
    const Property* p = Find(names[0].ToUtf8());
    ids[0] = p ? static_cast<DISPID>(p - properties.data() + 1) : DISPID_UNKNOWN;
    return p ? S_OK : DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS* params, Variant* result, EXCEPINFO* error,
                 uint32_t*) override {
    if (id < 1 || static_cast<size_t>(id) > properties.size()) return DISP_E_MEMBERNOTFOUND;
    Property& p = properties[static_cast<size_t>(id - 1)];
    if (flags & DISPATCH_PROPERTYGET) {
      if (result) *result = p.value;
      return S_OK;
    }
    if (!(flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) || !params || params->cArgs != 1)
      return DISP_E_BADPARAMCOUNT;
    Variant typed;
    if (HRESULT hr = VariantChangeType(&typed, params->rgvarg[0], 0, p.type); FAILED(hr)) return hr;
    if (p.refuse) {
      if (std::string why = p.refuse(typed); !why.empty()) {
        if (error) *error = EXCEPINFO{0, {}, Bstr::FromUtf8(why), {}, 0, static_cast<HRESULT>(0x800A017C)};
        return DISP_E_EXCEPTION;
      }
    }
    puts.push_back(p.name);
    p.value = typed;
    return S_OK;
  }

  std::vector<Property> properties;
  std::vector<std::string> puts;  // names, in the order written

 private:
  const Property* Find(std::string_view name) const {
    for (const Property& p : properties)
      if (p.name == name) return &p;
    return nullptr;
  }
};

}  // namespace ole_test
