#pragma once
// The automation value: a type tag and one value of that type, or a pointer
// to a caller's variable (VT_BYREF) through which a callee can write back.
// Copies add references to objects and duplicate strings; a by-reference
// value copies only the pointer and never owns the variable.
#include <cstdint>

#include "com/bstr.h"
#include "com/unknown.h"

struct IDispatch;

using VARTYPE = uint16_t;
using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum : VARTYPE {
  VT_EMPTY = 0,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,  // only with VT_BYREF: a pointer to another Variant
  VT_UNKNOWN = 13,
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0x0FFF,
};

class Variant {
 public:
  Variant() = default;
  explicit Variant(int16_t v) : vt_(VT_I2) { u_.i2 = v; }
  explicit Variant(int32_t v) : vt_(VT_I4) { u_.i4 = v; }
  explicit Variant(float v) : vt_(VT_R4) { u_.r4 = v; }
  explicit Variant(double v) : vt_(VT_R8) { u_.r8 = v; }
  explicit Variant(bool v) : vt_(VT_BOOL) { u_.boolean = v ? VARIANT_TRUE : VARIANT_FALSE; }
  explicit Variant(Bstr v) : vt_(VT_BSTR), bstr_(std::move(v)) {}
  explicit Variant(const char16_t* v) : Variant(Bstr(v)) {}
  Variant(const char*) = delete;   // would silently become a bool
  explicit Variant(IDispatch* v);  // adds a reference
  explicit Variant(IUnknown* v);   // adds a reference
  static Variant Error(HRESULT code);
  // VT_ERROR with DISP_E_PARAMNOTFOUND: how a caller leaves out an optional argument.
  static Variant Missing() { return Error(DISP_E_PARAMNOTFOUND); }

  // By-reference values: the callee reads and writes the caller's variable.
  static Variant ByRef(int16_t* p) { return Ref(VT_I2, p); }
  static Variant ByRef(int32_t* p) { return Ref(VT_I4, p); }
  static Variant ByRef(float* p) { return Ref(VT_R4, p); }
  static Variant ByRef(double* p) { return Ref(VT_R8, p); }
  static Variant ByRefBool(VARIANT_BOOL* p) { return Ref(VT_BOOL, p); }
  static Variant ByRef(Bstr* p) { return Ref(VT_BSTR, p); }
  static Variant ByRef(IDispatch** p) { return Ref(VT_DISPATCH, p); }
  static Variant ByRef(IUnknown** p) { return Ref(VT_UNKNOWN, p); }
  static Variant ByRef(Variant* p) { return Ref(VT_VARIANT, p); }

  Variant(const Variant& o);
  Variant(Variant&& o) noexcept;
  Variant& operator=(const Variant& o);
  Variant& operator=(Variant&& o) noexcept;
  ~Variant();

  void Clear();

  VARTYPE vt() const { return vt_; }
  bool IsByRef() const { return (vt_ & VT_BYREF) != 0; }
  VARTYPE BaseType() const { return vt_ & VT_TYPEMASK; }

  // Plain values; the caller checks vt() first.
  int16_t I2() const { return u_.i2; }
  int32_t I4() const { return u_.i4; }
  float R4() const { return u_.r4; }
  double R8() const { return u_.r8; }
  VARIANT_BOOL Bool() const { return u_.boolean; }
  HRESULT ErrorCode() const { return u_.scode; }
  const Bstr& Str() const { return bstr_; }
  IDispatch* Dispatch() const { return u_.dispatch; }  // no reference added
  IUnknown* Unknown() const { return u_.unknown; }     // no reference added

  // The target of a by-reference value, typed by the caller.
  template <class T>
  T* RefTarget() const {
    return static_cast<T*>(u_.ref);
  }

  // The value a by-reference Variant points at, as a plain Variant (a copy);
  // a plain Variant returns a copy of itself.
  Variant Dereferenced() const;
  // Writes v (already of the referenced type) through a by-reference value.
  HRESULT StoreThrough(const Variant& v) const;

  friend bool operator==(const Variant& a, const Variant& b);

 private:
  static Variant Ref(VARTYPE vt, void* p) {
    Variant r;
    r.vt_ = static_cast<VARTYPE>(vt | VT_BYREF);
    r.u_.ref = p;
    return r;
  }
  void CopyFrom(const Variant& o);

  VARTYPE vt_ = VT_EMPTY;
  union {
    int16_t i2;
    int32_t i4;
    float r4;
    double r8;
    VARIANT_BOOL boolean;
    HRESULT scode;
    IDispatch* dispatch;
    IUnknown* unknown;
    void* ref;
  } u_{};
  Bstr bstr_;  // the VT_BSTR value; kept outside the union because it owns memory
};

using VARIANT = Variant;
