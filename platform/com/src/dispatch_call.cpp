/*
 * Drives IDispatch calls on target_ with the neutral locale. Each name is resolved to a DISPID
 * through GetIDsOfNames, one name at a time, and then used for a property get, a property put or a
 * method call. The name-taking overloads return the lookup's failure without calling Invoke.
 */
#include "com/dispatch.h"

#include <algorithm>

HRESULT DispatchCall::GetId(std::u16string_view name, DISPID* id) const {
  Bstr bstr{std::u16string(name)};
  return target_->GetIDsOfNames(GUID_NULL, &bstr, 1, LOCALE_NEUTRAL, id);
}

HRESULT DispatchCall::Get(DISPID id, Variant* result, EXCEPINFO* excepInfo) const {
  DISPPARAMS none;
  return target_->Invoke(id, GUID_NULL, LOCALE_NEUTRAL, DISPATCH_PROPERTYGET, &none, result, excepInfo, nullptr);
}

HRESULT DispatchCall::Put(DISPID id, const Variant& value, EXCEPINFO* excepInfo) const {
  Variant arg = value;
  DISPID named = DISPID_PROPERTYPUT;
  // A property put must carry its single argument named DISPID_PROPERTYPUT. The local copy gives
  // Invoke a non-const Variant.
  DISPPARAMS params{&arg, &named, 1, 1};
  return target_->Invoke(id, GUID_NULL, LOCALE_NEUTRAL, DISPATCH_PROPERTYPUT, &params, nullptr, excepInfo, nullptr);
}

HRESULT DispatchCall::Call(DISPID id, std::span<const Variant> args, Variant* result, EXCEPINFO* excepInfo,
                           uint16_t flags) const {
  // Arguments are reversed because DISPPARAMS stores them last first: Call(id, {a, b}) passes
  // rgvarg {b, a}.
  std::vector<Variant> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<uint32_t>(reversed.size()), 0};
  return target_->Invoke(id, GUID_NULL, LOCALE_NEUTRAL, flags, &params, result, excepInfo, nullptr);
}

HRESULT DispatchCall::Get(std::u16string_view name, Variant* result, EXCEPINFO* excepInfo) const {
  DISPID id;
  HRESULT hr = GetId(name, &id);
  return FAILED(hr) ? hr : Get(id, result, excepInfo);
}

HRESULT DispatchCall::Put(std::u16string_view name, const Variant& value, EXCEPINFO* excepInfo) const {
  DISPID id;
  HRESULT hr = GetId(name, &id);
  return FAILED(hr) ? hr : Put(id, value, excepInfo);
}

HRESULT DispatchCall::Call(std::u16string_view name, std::span<const Variant> args, Variant* result,
                           EXCEPINFO* excepInfo) const {
  DISPID id;
  HRESULT hr = GetId(name, &id);
  // The flags of the DISPID overload are left at their default.
  return FAILED(hr) ? hr : Call(id, args, result, excepInfo);
}
