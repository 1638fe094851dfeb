#pragma once
// Building the rows of a control's table (see ctl/control_table.h):
//   MemberProperty   a data member exposed directly: a put stores the value
//                    and then always runs the notification (changed or not);
//   ValidatedProperty a get/set pair: a value the test refuses raises
//                    CTL_E_INVALIDPROPERTYVALUE with the row's help context and
//                    changes nothing; the current value does nothing at all;
//                    any other value is stored, repainted and marked modified;
//   GetSetProperty   a get/set pair whose set function the control writes
//                    itself (its own tests, side effects and errors);
//   Method           a custom method;
//   StockProperty, StockMethod  the framework's own.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ctl/control_table.h"
#include "ctl/ole_control.h"
#include "ctl/px.h"

namespace ctl_detail {

template <PropType P>
Variant ToVariant(const PropValue<P>& v) {
  if constexpr (P == PropType::Color) return Variant(static_cast<int32_t>(v));
  else if constexpr (P == PropType::Bool) return Variant(v != 0);
  else if constexpr (P == PropType::String) return Variant(Bstr::FromCp932(v));
  else if constexpr (P == PropType::Picture) {
    // The picture's dispatch interface with a reference for the caller; null when none.
    ComPtr<IPictureDisp> disp = v ? v.template As<IPictureDisp>() : ComPtr<IPictureDisp>();
    return Variant(static_cast<IDispatch*>(disp.Get()));
  } else return Variant(v);
}

// v already has the property's automation type.
template <PropType P>
PropValue<P> FromVariant(const Variant& v) {
  if constexpr (P == PropType::Short) return v.I2();
  else if constexpr (P == PropType::Long) return v.I4();
  else if constexpr (P == PropType::Color) return static_cast<OLE_COLOR>(v.I4());
  else if constexpr (P == PropType::Float) return v.R4();
  else if constexpr (P == PropType::Double) return v.R8();
  else if constexpr (P == PropType::Bool) return static_cast<BOOL>(v.Bool());  // automation TRUE stays -1
  else if constexpr (P == PropType::Picture) {
    // Null, or an object that is no picture, gives none.
    ComPtr<IPicture> picture;
    if (IDispatch* d = v.Dispatch()) d->QueryInterface(IID_IPicture, picture.PutVoid());
    return picture;
  } else return v.Str().ToCp932();
}

template <PropType P>
bool Exchange(CPropExchange& px, std::string_view name, PropValue<P>& value, const PropValue<P>& def) {
  if constexpr (P == PropType::Short) return PX_Short(px, name, value, def);
  else if constexpr (P == PropType::Long) return PX_Long(px, name, value, def);
  else if constexpr (P == PropType::Color) return PX_Color(px, name, value, def);
  else if constexpr (P == PropType::Float) return PX_Float(px, name, value, def);
  else if constexpr (P == PropType::Double) return PX_Double(px, name, value, def);
  else if constexpr (P == PropType::Bool) return PX_Bool(px, name, value, def);
  else if constexpr (P == PropType::Picture) return PX_Picture(px, name, value);  // resetting: an empty picture
  else return PX_String(px, name, value, def);
}

template <PropType P, class T>
ControlMember PropertyRow(std::string name, PropValue<P> T::*member, PropValue<P> defaultValue) {
  ControlMember row;
  row.kind = ControlMemberKind::CustomProperty;
  row.name = std::move(name);
  row.type = P;
  row.get = [member](COleControl& c) { return ToVariant<P>(static_cast<T&>(c).*member); };
  row.exchange = [member, defaultValue](CPropExchange& px, COleControl& c, const ControlMember& r) {
    return Exchange<P>(px, r.name, static_cast<T&>(c).*member, defaultValue);
  };
  return row;
}

}  // namespace ctl_detail

template <PropType P, class T>
ControlMember MemberProperty(std::string name, PropValue<P> T::*member, PropValue<P> defaultValue,
                             void (T::*notify)() = nullptr) {
  ControlMember row = ctl_detail::PropertyRow<P>(std::move(name), member, defaultValue);
  row.put = [member, notify](COleControl& c, const ControlMember&, const Variant& v) {
    T& t = static_cast<T&>(c);
    t.*member = ctl_detail::FromVariant<P>(v);
    if (notify) (t.*notify)();
  };
  return row;
}

template <PropType P, class T>
ControlMember ValidatedProperty(std::string name, PropValue<P> T::*member, PropValue<P> defaultValue, Accepts accepts) {
  static_assert(P != PropType::String, "a validated property tests a number");
  ControlMember row = ctl_detail::PropertyRow<P>(std::move(name), member, defaultValue);
  row.validated = true;
  row.put = [member, accepts](COleControl& c, const ControlMember& r, const Variant& v) {
    T& t = static_cast<T&>(c);
    PropValue<P> value = ctl_detail::FromVariant<P>(v);
    if (!accepts.test(c, static_cast<double>(value))) c.ThrowInvalidPropertyValue(r.helpContext);
    if (t.*member == value) return;
    t.*member = value;
    c.InvalidateControl();
    c.SetModifiedFlag();
  };
  return row;
}

// A get/set pair served by the control's own functions: the get returns the
// member, the put converts the value to the property's type and hands it to
// `set`, which tests, stores and raises errors as the property needs. With a
// stream position the member is persisted with its default.
template <PropType P, class T>
ControlMember GetSetProperty(std::string name, PropValue<P> T::*member, PropValue<P> defaultValue,
                             void (T::*set)(PropValue<P>)) {
  ControlMember row = ctl_detail::PropertyRow<P>(std::move(name), member, defaultValue);
  row.validated = true;
  row.put = [set](COleControl& c, const ControlMember&, const Variant& v) {
    (static_cast<T&>(c).*set)(ctl_detail::FromVariant<P>(v));
  };
  return row;
}

// A get/set pair with no member of its own (a view of another property):
// never persisted.
template <PropType P, class T>
ControlMember GetSetProperty(std::string name, PropValue<P> (T::*get)() const, void (T::*set)(PropValue<P>)) {
  ControlMember row;
  row.kind = ControlMemberKind::CustomProperty;
  row.name = std::move(name);
  row.type = P;
  row.validated = true;
  row.get = [get](COleControl& c) { return ctl_detail::ToVariant<P>((static_cast<T&>(c).*get)()); };
  row.put = [set](COleControl& c, const ControlMember&, const Variant& v) {
    (static_cast<T&>(c).*set)(ctl_detail::FromVariant<P>(v));
  };
  return row;
}

template <class T>
ControlMember Method(std::string name, VARTYPE resultType, std::vector<ParamDesc> params,
                     std::function<Variant(T&, std::span<Variant>)> body) {
  ControlMember row;
  row.kind = ControlMemberKind::CustomMethod;
  row.name = std::move(name);
  row.resultType = resultType;
  row.params = std::move(params);
  row.call = [body](COleControl& c, std::span<Variant> args) { return body(static_cast<T&>(c), args); };
  return row;
}

ControlMember StockProperty(Stock stock);
ControlMember StockMethod(Stock stock);
