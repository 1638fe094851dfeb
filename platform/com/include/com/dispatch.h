#pragma once
// Late-bound calls: members are found by name (case-insensitive) or number
// (DISPID) and called with Variant arguments.
#include <cstdint>
#include <span>
#include <vector>

#include "com/variant.h"

struct ITypeInfo;

using DISPID = int32_t;
using LCID = uint32_t;

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr LCID LOCALE_NEUTRAL = 0x0000;
inline constexpr LCID LOCALE_ENGLISH_US = 0x0409;
inline constexpr LCID LOCALE_JAPANESE = 0x0411;

enum : uint16_t {
  DISPATCH_METHOD = 0x1,
  DISPATCH_PROPERTYGET = 0x2,
  DISPATCH_PROPERTYPUT = 0x4,
  DISPATCH_PROPERTYPUTREF = 0x8,
};

// Arguments of one call. As the calling convention has it, rgvarg holds the
// arguments in reverse order (the last argument first), and named arguments
// come first in it; a property put names its value DISPID_PROPERTYPUT.
struct DISPPARAMS {
  Variant* rgvarg = nullptr;
  DISPID* rgdispidNamedArgs = nullptr;
  uint32_t cArgs = 0;
  uint32_t cNamedArgs = 0;
};

// An automation error: what the caller shows and where help is found.
struct EXCEPINFO {
  uint16_t wCode = 0;
  Bstr bstrSource;
  Bstr bstrDescription;
  Bstr bstrHelpFile;
  uint32_t dwHelpContext = 0;
  HRESULT scode = S_OK;
};

inline constexpr IID IID_IDispatch = MakeGuid("{5583C214-9F90-4297-9C8C-3BE1420B5AD2}");

struct IDispatch : IUnknown {
  static constexpr const IID& kIid = IID_IDispatch;
  using Base = IUnknown;

  virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** out) = 0;
  // names[0] is the member, names[1..] its parameters; ids receives one DISPID each.
  virtual HRESULT GetIDsOfNames(const IID& riid, const Bstr* names, uint32_t count, LCID lcid, DISPID* ids) = 0;
  // On DISP_E_EXCEPTION, excepInfo (when given) holds the error; on a bad
  // argument, argErr (when given) holds its index in rgvarg.
  virtual HRESULT Invoke(DISPID id, const IID& riid, LCID lcid, uint16_t flags, DISPPARAMS* params, Variant* result,
                         EXCEPINFO* excepInfo, uint32_t* argErr) = 0;
};

// Calling side helpers: arguments in natural order, the reversal done here.
class DispatchCall {
 public:
  explicit DispatchCall(IDispatch* target) : target_(target) {}

  HRESULT GetId(std::u16string_view name, DISPID* id) const;
  HRESULT Get(DISPID id, Variant* result, EXCEPINFO* excepInfo = nullptr) const;
  HRESULT Put(DISPID id, const Variant& value, EXCEPINFO* excepInfo = nullptr) const;
  HRESULT Call(DISPID id, std::span<const Variant> args, Variant* result = nullptr, EXCEPINFO* excepInfo = nullptr,
               uint16_t flags = DISPATCH_METHOD) const;

  // By name: GetIDsOfNames, then the call.
  HRESULT Get(std::u16string_view name, Variant* result, EXCEPINFO* excepInfo = nullptr) const;
  HRESULT Put(std::u16string_view name, const Variant& value, EXCEPINFO* excepInfo = nullptr) const;
  HRESULT Call(std::u16string_view name, std::span<const Variant> args, Variant* result = nullptr,
               EXCEPINFO* excepInfo = nullptr) const;

 private:
  IDispatch* target_;
};
