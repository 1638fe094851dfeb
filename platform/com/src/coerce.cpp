/*
 * Converts a Variant to a requested VARTYPE in the manner of the Automation call of the same name.
 * The entry point dereferences the source and returns a value of the same type as it is. Otherwise
 * it routes the value: objects go through their default value property, text is parsed to a
 * double, and numbers, Booleans and empty go through NumberTo. The result reaches dest only on
 * success, so a failed conversion leaves dest as it was.
 */
#include "com/coerce.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "com/com_ptr.h"
#include "com/dispatch.h"

namespace {

// VT_EMPTY counts as numeric because NumberOf reads it as 0, so empty converts to 0, False or "".
constexpr bool IsNumeric(VARTYPE vt) {
  return vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8 || vt == VT_BOOL || vt == VT_EMPTY;
}

double NumberOf(const Variant& v) {
  switch (v.vt()) {
    case VT_I2: return v.I2();
    case VT_I4: return v.I4();
    case VT_R4: return v.R4();
    case VT_R8: return v.R8();
    // True reads as -1, the numeric value of VARIANT_TRUE, so True converted to I4 gives -1.
    case VT_BOOL: return v.Bool() != VARIANT_FALSE ? -1.0 : 0.0;
    default: return 0.0;
  }
}

// These kinds already hold whole numbers, so NumberTo truncates them instead of rounding.
bool IsIntegral(VARTYPE vt) { return vt == VT_I2 || vt == VT_I4 || vt == VT_BOOL || vt == VT_EMPTY; }

// Nearest integer with ties to even; nullopt when it leaves [lo, hi].
std::optional<int32_t> RoundToRange(double x, int32_t lo, int32_t hi) {
  if (!std::isfinite(x)) return std::nullopt;
  // Ties go to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75) = 4, and
  // -2.5 gives -2. Values off a tie use std::round, which agrees with round-to-even there.
  double rounded = x - std::floor(x) == 0.5 ? 2.0 * std::round(x / 2.0) : std::round(x);
  // The range is checked before conversion, so TruncToInt never sees a value outside int32.
  if (rounded < lo || rounded > hi) return std::nullopt;
  return TruncToInt(rounded);  // exact: rounded is integral and in range
}

std::string FormatNumber(const Variant& v) {
  char text[40];
  switch (v.vt()) {
    // Seven and fifteen significant digits suit float and double. The default branch handles I2
    // and I4 and prints them with no fraction.
    case VT_R4: std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v.R4())); break;
    case VT_R8: std::snprintf(text, sizeof text, "%.15g", v.R8()); break;
    case VT_BOOL: return v.Bool() != VARIANT_FALSE ? "True" : "False";
    case VT_EMPTY: return "";
    default: std::snprintf(text, sizeof text, "%.0f", NumberOf(v)); break;
  }
  return text;
}

// DISP_E_TYPEMISMATCH for text that is no number, DISP_E_OVERFLOW for a
// number beyond a double ("1e400" would otherwise read as infinity).
HRESULT ParseNumber(const Bstr& text, double* out) {
  std::string utf8 = text.ToUtf8();
  const char* begin = utf8.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  if (*begin == '\0') return DISP_E_TYPEMISMATCH;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(begin, &end);
  // strtod can also set ERANGE on underflow, but then returns a finite value. Only an infinite
  // result counts as overflow, so "1e-400" parses as a tiny number.
  bool overflow = errno == ERANGE && std::isinf(value);
  while (*end == ' ' || *end == '\t') ++end;
  // Trailing text is checked before overflow, so "1e400x" is a type mismatch and not an overflow.
  if (*end != '\0') return DISP_E_TYPEMISMATCH;
  if (overflow) return DISP_E_OVERFLOW;
  *out = value;
  return S_OK;
}

// A number of the source's kind from text: integers for integral targets may
// still come from "2.5" and are rounded like any float.
HRESULT TextAsNumber(const Bstr& text, VARTYPE target, Variant* out) {
  // Only a Boolean target accepts the words True and False, in any case. For other targets "True"
  // fails strtod and is a type mismatch.
  if (target == VT_BOOL) {
    if (NamesEqual(text.str(), u"True")) return *out = Variant(true), S_OK;
    if (NamesEqual(text.str(), u"False")) return *out = Variant(false), S_OK;
  }
  double number = 0;
  HRESULT hr = ParseNumber(text, &number);
  // The parsed double is not an integral kind, so NumberTo rounds it: "2.5" to I4 gives 2, and
  // "3.5" gives 4.
  if (SUCCEEDED(hr)) *out = Variant(number);
  return hr;
}

HRESULT NumberTo(Variant* dest, const Variant& src, VARTYPE vt) {
  double x = NumberOf(src);
  switch (vt) {
    case VT_EMPTY: *dest = Variant(); return S_OK;
    // Any nonzero value becomes true.
    case VT_BOOL: *dest = Variant(x != 0.0 || std::isnan(x)); return S_OK;
    case VT_I2:
    case VT_I4: {
      auto lo = vt == VT_I2 ? INT16_MIN : INT32_MIN;
      auto hi = vt == VT_I2 ? INT16_MAX : INT32_MAX;
      // Integral sources are truncated and others are rounded, but both are range-checked. An I4
      // of 40000 converted to I2 overflows.
      auto n = IsIntegral(src.vt()) ? std::optional<int32_t>(TruncToInt(x)) : RoundToRange(x, lo, hi);
      if (!n || *n < lo || *n > hi) return DISP_E_OVERFLOW;
      *dest = vt == VT_I2 ? Variant(static_cast<int16_t>(*n)) : Variant(*n);
      return S_OK;
    }
    case VT_R4:
      // Infinities and NaN pass through to float. Only finite values beyond FLT_MAX overflow.
      if (std::isfinite(x) && std::fabs(x) > FLT_MAX) return DISP_E_OVERFLOW;
      *dest = Variant(static_cast<float>(x));
      return S_OK;
    case VT_R8: *dest = Variant(x); return S_OK;
    // FormatNumber renders Booleans as "True"/"False" and empty as an empty string.
    case VT_BSTR: *dest = Variant(Bstr::FromUtf8(FormatNumber(src))); return S_OK;
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT ObjectTo(Variant* dest, const Variant& src, VARTYPE vt) {
  // The object is viewed as IUnknown whichever kind holds it. A null object is accepted only for a
  // VT_UNKNOWN target.
  IUnknown* object = src.vt() == VT_DISPATCH ? src.Dispatch() : src.Unknown();
  if (vt == VT_UNKNOWN) {
    *dest = Variant(object);
    return S_OK;
  }
  if (!object) return DISP_E_TYPEMISMATCH;
  ComPtr<IDispatch> dispatch;
  // Every other target needs IDispatch. VT_DISPATCH gets that interface itself; other targets read
  // the default (DISPID_VALUE) property.
  if (FAILED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid()))) return DISP_E_TYPEMISMATCH;
  if (vt == VT_DISPATCH) {
    *dest = Variant(dispatch.Get());
    return S_OK;
  }
  Variant value;
  DISPPARAMS none;
  HRESULT hr =
      dispatch->Invoke(DISPID_VALUE, GUID_NULL, LOCALE_NEUTRAL, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
  // An object-valued default property is refused, so the conversion recurses at most one level.
  if (value.vt() == VT_DISPATCH || value.vt() == VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
  return VariantChangeType(dest, value, 0, vt);
}

}  // namespace

HRESULT VariantChangeType(Variant* dest, const Variant& source, uint16_t flags, VARTYPE vt) {
  if (!dest) return E_POINTER;
  // By-reference targets are refused. By-reference sources are followed through Dereferenced.
  if (vt & VT_BYREF) return DISP_E_BADVARTYPE;
  Variant src = source.Dereferenced();
  if (src.vt() == vt) {
    *dest = src;
    return S_OK;
  }
  Variant result;
  HRESULT hr;
  if (src.vt() == VT_DISPATCH || src.vt() == VT_UNKNOWN) {
    hr = ObjectTo(&result, src, vt);
  } else if (vt == VT_DISPATCH || vt == VT_UNKNOWN || vt == VT_ERROR || src.vt() == VT_ERROR) {
    hr = DISP_E_TYPEMISMATCH;
  } else if (src.vt() == VT_BSTR) {
    Variant number;
    hr = TextAsNumber(src.Str(), vt, &number);
    if (SUCCEEDED(hr)) hr = NumberTo(&result, number, vt);
  } else if (IsNumeric(src.vt())) {
    hr = NumberTo(&result, src, vt);
  } else {
    // Source kinds not routed above are reported as bad types.
    hr = DISP_E_BADVARTYPE;
  }
  if (SUCCEEDED(hr)) *dest = std::move(result);
  return hr;
}
