#pragma once
// Dispatch from a table: an object lists its members once (name, DISPID,
// type, help, and the functions behind them) and gets GetIDsOfNames, Invoke
// and its type information from that one list.
#include <exception>
#include <functional>
#include <span>
#include <vector>

#include "com/type_description.h"

// Thrown by a member's function to raise an automation error; the table turns
// it into DISP_E_EXCEPTION with this EXCEPINFO for the caller.
class DispatchException : public std::exception {
 public:
  DispatchException(HRESULT scode, Bstr description, uint32_t helpContext = 0, Bstr helpFile = {}, Bstr source = {});
  const EXCEPINFO& info() const { return info_; }
  const char* what() const noexcept override { return "automation error"; }

 private:
  EXCEPINFO info_;
};

// One member. The functions receive the object the table serves as void*;
// PropertyMember and friends below hide that cast.
struct DispatchMember {
  MemberDesc desc;
  std::function<Variant(void* self)> get;
  // value is already converted to desc.type
  std::function<void(void* self, const Variant& value)> put;
  // args in declaration order; by-value arguments converted to their
  // parameter type, by-reference ones passed as the caller gave them
  std::function<Variant(void* self, std::span<Variant> args)> call;
};

class DispatchTable {
 public:
  explicit DispatchTable(std::vector<DispatchMember> members);

  const DispatchMember* Find(DISPID id) const;
  const DispatchMember* Find(std::u16string_view name) const;

  // names[0] is a member; further names are its parameters.
  HRESULT GetIDsOfNames(const Bstr* names, uint32_t count, DISPID* ids) const;
  // self must point at the very class the members were declared for (the T of
  // PropertyMember<T>): pass static_cast<T*>(this), never a base class pointer.
  HRESULT Invoke(void* self, DISPID id, uint16_t flags, DISPPARAMS* params, Variant* result, EXCEPINFO* excepInfo,
                 uint32_t* argErr) const;

  // The interface's type information, from the same table.
  InterfaceDesc Describe(std::string name, const IID& iid, std::string helpString = {}, uint32_t helpContext = 0) const;

  std::span<const DispatchMember> members() const { return members_; }

 private:
  HRESULT PutProperty(void* self, const DispatchMember& m, DISPPARAMS& params, uint32_t* argErr) const;
  HRESULT CallMethod(void* self, const DispatchMember& m, DISPPARAMS& params, Variant* result, uint32_t* argErr) const;

  std::vector<DispatchMember> members_;
  std::vector<std::u16string> names_;  // members_' names, converted once for lookups
};

// --- typed helpers --------------------------------------------------------

// Reading a value already converted to the member's type into a C++ variable.
// An int32_t read from VT_BOOL keeps the automation TRUE (-1).
void ReadCoerced(const Variant& v, int16_t& out);
void ReadCoerced(const Variant& v, int32_t& out);
void ReadCoerced(const Variant& v, uint32_t& out);  // a colour travels as VT_I4
void ReadCoerced(const Variant& v, float& out);
void ReadCoerced(const Variant& v, double& out);
void ReadCoerced(const Variant& v, bool& out);
void ReadCoerced(const Variant& v, Bstr& out);
Variant MakeVariant(int16_t v, VARTYPE vt);
Variant MakeVariant(int32_t v, VARTYPE vt);
Variant MakeVariant(uint32_t v, VARTYPE vt);
Variant MakeVariant(float v, VARTYPE vt);
Variant MakeVariant(double v, VARTYPE vt);
Variant MakeVariant(bool v, VARTYPE vt);
Variant MakeVariant(const Bstr& v, VARTYPE vt);

// A property served by two functions of T (either may be empty).
template <class T>
DispatchMember PropertyMember(MemberDesc desc, std::function<Variant(T&)> get,
                              std::function<void(T&, const Variant&)> put) {
  DispatchMember m{std::move(desc), nullptr, nullptr, nullptr};
  if (get) m.get = [get](void* self) { return get(*static_cast<T*>(self)); };
  if (put) m.put = [put](void* self, const Variant& v) { put(*static_cast<T*>(self), v); };
  if (!put) m.desc.kind = MemberKind::ReadOnlyProperty;
  return m;
}

// A data member exposed directly; notify (if any) runs after every put,
// changed or not.
template <class T, class M>
DispatchMember MemberProperty(MemberDesc desc, M T::*member, void (T::*notify)() = nullptr) {
  VARTYPE vt = desc.type;
  desc.kind = MemberKind::Property;
  return PropertyMember<T>(
      std::move(desc), [member, vt](T& t) { return MakeVariant(t.*member, vt); },
      [member, notify](T& t, const Variant& v) {
        ReadCoerced(v, t.*member);
        if (notify) (t.*notify)();
      });
}

template <class T>
DispatchMember MethodMember(MemberDesc desc, std::function<Variant(T&, std::span<Variant>)> call) {
  desc.kind = MemberKind::Method;
  return DispatchMember{std::move(desc), nullptr, nullptr,
                        [call](void* self, std::span<Variant> args) { return call(*static_cast<T*>(self), args); }};
}
