/*
 * Serves IDispatch from a table of members, each with a description and get, put or call functions
 * taking an untyped self. Names are matched case-insensitively against UTF-16 copies built once in
 * the constructor. Invoke validates the DISPPARAMS, routes to a getter, PutProperty or CallMethod,
 * and coerces each argument to its declared type with VariantChangeType. Exceptions from members
 * become HRESULTs, filling EXCEPINFO where one is given.
 */
#include "com/dispatch_table.h"

#include <new>

#include "base/codepage.h"
#include "com/coerce.h"

DispatchException::DispatchException(HRESULT scode, Bstr description, uint32_t helpContext, Bstr helpFile,
                                     Bstr source) {
  info_.scode = scode;
  info_.bstrDescription = std::move(description);
  info_.dwHelpContext = helpContext;
  info_.bstrHelpFile = std::move(helpFile);
  info_.bstrSource = std::move(source);
}

DispatchTable::DispatchTable(std::vector<DispatchMember> members) : members_(std::move(members)) {
  // names_ runs parallel to members_: names_[i] is member i's name, which is the index Find(name)
  // relies on.
  for (const auto& m : members_) names_.push_back(Utf8ToUtf16(m.desc.name));
}

const DispatchMember* DispatchTable::Find(DISPID id) const {
  // The scan is linear; if dispids or names repeat, the first member listed wins.
  for (const auto& m : members_)
    if (m.desc.dispid == id) return &m;
  return nullptr;
}

const DispatchMember* DispatchTable::Find(std::u16string_view name) const {
  for (size_t i = 0; i < members_.size(); ++i)
    if (NamesEqual(names_[i], name)) return &members_[i];
  return nullptr;
}

HRESULT DispatchTable::GetIDsOfNames(const Bstr* names, uint32_t count, DISPID* ids) const {
  if (count == 0) return S_OK;
  if (!names || !ids) return E_POINTER;
  // The first name is the member and the rest are its parameters. Each parameter's id is its
  // position in desc.params.
  const DispatchMember* m = Find(names[0].str());
  ids[0] = m ? m->desc.dispid : DISPID_UNKNOWN;
  HRESULT hr = m ? S_OK : DISP_E_UNKNOWNNAME;
  for (uint32_t i = 1; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    if (m)
      for (size_t p = 0; p < m->desc.params.size(); ++p)
        if (NamesEqual(Utf8ToUtf16(m->desc.params[p].name), names[i].str())) ids[i] = static_cast<DISPID>(p);
    // An unknown name gets DISPID_UNKNOWN in its slot. The other slots are still filled, and the
    // call returns DISP_E_UNKNOWNNAME.
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT DispatchTable::Invoke(void* self, DISPID id, uint16_t flags, DISPPARAMS* params, Variant* result,
                              EXCEPINFO* excepInfo, uint32_t* argErr) const {
  DISPPARAMS none;
  // A null params is read through a local DISPPARAMS, so the checks below need no null test.
  DISPPARAMS& args = params ? *params : none;
  if (args.cArgs > 0 && !args.rgvarg) return E_INVALIDARG;
  if (args.cNamedArgs > args.cArgs) return E_INVALIDARG;
  const DispatchMember* m = Find(id);
  if (!m) return DISP_E_MEMBERNOTFOUND;
  try {
    bool isProperty = m->desc.kind != MemberKind::Method;
    // Puts are handled before the named-argument rule because a put carries DISPID_PROPERTYPUT as
    // a named argument.
    if (isProperty && (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)))
      return PutProperty(self, *m, args, argErr);
    if (args.cNamedArgs > 0) return DISP_E_NONAMEDARGS;
    if (isProperty) {
      // A get needs the get or method flag and a getter; a property with no getter reports member
      // not found.
      if (!(flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) || !m->get) return DISP_E_MEMBERNOTFOUND;
      if (args.cArgs != 0) return DISP_E_BADPARAMCOUNT;
      Variant value = m->get(self);
      if (result) *result = std::move(value);
      return S_OK;
    }
    // Methods also answer a property-get call, so a method's result can be read as a property.
    if (!(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))) return DISP_E_MEMBERNOTFOUND;
    return CallMethod(self, *m, args, result, argErr);
  } catch (const DispatchException& e) {
    if (excepInfo) *excepInfo = e.info();
    return DISP_E_EXCEPTION;
  } catch (const std::bad_alloc&) {
    // Allocation failure returns E_OUTOFMEMORY and leaves EXCEPINFO untouched.
    return E_OUTOFMEMORY;
  } catch (const std::exception& e) {
    // Nothing may unwind into the caller's module: report it as an error.
    if (excepInfo) *excepInfo = DispatchException(E_FAIL, Bstr::FromUtf8(e.what())).info();
    return DISP_E_EXCEPTION;
  }
}

HRESULT DispatchTable::PutProperty(void* self, const DispatchMember& m, DISPPARAMS& args, uint32_t* argErr) const {
  if (!m.put) return DISP_E_MEMBERNOTFOUND;
  if (args.cArgs != 1) return DISP_E_BADPARAMCOUNT;
  if (args.cNamedArgs != 1 || args.rgdispidNamedArgs == nullptr || args.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
    return DISP_E_PARAMNOTFOUND;
  Variant value;
  // The value is coerced to the property's declared type. On failure, argErr names argument 0, the
  // only one.
  HRESULT hr = VariantChangeType(&value, args.rgvarg[0], 0, m.desc.type);
  if (FAILED(hr)) {
    if (argErr) *argErr = 0;
    return hr;
  }
  m.put(self, value);
  return S_OK;
}

HRESULT DispatchTable::CallMethod(void* self, const DispatchMember& m, DISPPARAMS& args, Variant* result,
                                  uint32_t* argErr) const {
  const auto& params = m.desc.params;
  if (args.cArgs != params.size()) return DISP_E_BADPARAMCOUNT;
  std::vector<Variant> natural(params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    // rgvarg holds arguments last first, so natural parameter i is rgvarg[cArgs-1-i]: with three
    // arguments, parameter 0 is rgvarg[2].
    const Variant& given = args.rgvarg[args.cArgs - 1 - i];
    HRESULT hr = S_OK;
    if (params[i].type & VT_BYREF) {
      // A by-reference parameter must point at a variable of its own type.
      if (given.vt() == params[i].type) natural[i] = given;
      else hr = DISP_E_TYPEMISMATCH;
    } else {
      // By-value arguments are coerced, and the first one that fails stops the call before m.call
      // runs.
      hr = VariantChangeType(&natural[i], given, 0, params[i].type);
    }
    if (FAILED(hr)) {
      // The position is reported in rgvarg order, as the caller laid the arguments out.
      if (argErr) *argErr = static_cast<uint32_t>(args.cArgs - 1 - i);
      return hr;
    }
  }
  Variant value = m.call(self, natural);
  // A declared type of VT_EMPTY means no result: the returned Variant is dropped and *result is
  // left as it was.
  if (result && m.desc.type != VT_EMPTY) *result = std::move(value);
  return S_OK;
}

InterfaceDesc DispatchTable::Describe(std::string name, const IID& iid, std::string helpString,
                                      uint32_t helpContext) const {
  // Every member description is copied into the interface description in table order.
  InterfaceDesc d{std::move(name), iid, std::move(helpString), helpContext, TYPEFLAG_FDISPATCHABLE, {}};
  for (const auto& m : members_) d.members.push_back(m.desc);
  return d;
}

void ReadCoerced(const Variant& v, int16_t& out) { out = v.I2(); }
// A Boolean is read as its stored value, so True gives the VARIANT_TRUE value rather than 1.
void ReadCoerced(const Variant& v, int32_t& out) { out = v.vt() == VT_BOOL ? v.Bool() : v.I4(); }
// uint32 is carried in an I4 both ways, so 4294967295 is stored as -1 and reads back unchanged.
void ReadCoerced(const Variant& v, uint32_t& out) { out = static_cast<uint32_t>(v.I4()); }
void ReadCoerced(const Variant& v, float& out) { out = v.R4(); }
void ReadCoerced(const Variant& v, double& out) { out = v.R8(); }
void ReadCoerced(const Variant& v, bool& out) { out = v.Bool() != VARIANT_FALSE; }
void ReadCoerced(const Variant& v, Bstr& out) { out = v.Str(); }

Variant MakeVariant(int16_t v, VARTYPE) { return Variant(v); }
// With a Boolean declared type, any nonzero int32 becomes true.
Variant MakeVariant(int32_t v, VARTYPE vt) { return vt == VT_BOOL ? Variant(v != 0) : Variant(v); }
Variant MakeVariant(uint32_t v, VARTYPE) { return Variant(static_cast<int32_t>(v)); }
Variant MakeVariant(float v, VARTYPE) { return Variant(v); }
Variant MakeVariant(double v, VARTYPE) { return Variant(v); }
Variant MakeVariant(bool v, VARTYPE) { return Variant(v); }
Variant MakeVariant(const Bstr& v, VARTYPE) { return Variant(v); }
