/*
 * Holds one automation value as a type tag, a union of scalars and pointers, and a separate Bstr
 * member. A Variant built or copied here as exact VT_DISPATCH or VT_UNKNOWN owns one reference,
 * and Clear releases it. A by-reference Variant only points at a caller's variable and owns
 * nothing. Dereferenced reads through that pointer into a by-value copy. StoreThrough writes a
 * value back and needs an exact type match. operator== compares the type first, then the value.
 */
#include "com/variant.h"

#include <utility>

#include "com/dispatch.h"

namespace {
// Replaces the reference an out slot owns with a new one to p.
template <class I>
void ReplaceInSlot(I** slot, I* p) {
  // AddRef comes before Release, so storing the pointer the slot already holds does not drop its
  // last reference in between.
  if (p) p->AddRef();
  if (*slot) (*slot)->Release();
  *slot = p;
}
}  // namespace

// Takes its own reference. A null pointer stays a null VT_DISPATCH value and is not turned into
// VT_EMPTY.
Variant::Variant(IDispatch* v) : vt_(VT_DISPATCH) {
  u_.dispatch = v;
  if (v) v->AddRef();
}

Variant::Variant(IUnknown* v) : vt_(VT_UNKNOWN) {
  u_.unknown = v;
  if (v) v->AddRef();
}

// The code is stored as data under VT_ERROR. Building this value does not make any call fail.
Variant Variant::Error(HRESULT code) {
  Variant r;
  r.vt_ = VT_ERROR;
  r.u_.scode = code;
  return r;
}

Variant::Variant(const Variant& o) { CopyFrom(o); }

Variant::Variant(Variant&& o) noexcept
    : vt_(std::exchange(o.vt_, VT_EMPTY)), u_(std::exchange(o.u_, {})), bstr_(std::move(o.bstr_)) {}

Variant& Variant::operator=(const Variant& o) {
  if (this != &o) {
    // Copying first and then moving in means that if the copy throws, this object keeps its old
    // value.
    Variant copy(o);
    *this = std::move(copy);
  }
  return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
  if (this != &o) {
    // Releases the interface this object holds before it takes over the source's.
    Clear();
    vt_ = std::exchange(o.vt_, VT_EMPTY);
    u_ = std::exchange(o.u_, {});
    bstr_ = std::move(o.bstr_);
  }
  return *this;
}

Variant::~Variant() { Clear(); }

void Variant::CopyFrom(const Variant& o) {
  vt_ = o.vt_;
  // The union is copied bit for bit. Only exact VT_DISPATCH and VT_UNKNOWN take a reference, so a
  // by-reference copy shares the caller's pointer and owns nothing.
  u_ = o.u_;
  bstr_ = o.bstr_;
  if (vt_ == VT_DISPATCH && u_.dispatch) u_.dispatch->AddRef();
  if (vt_ == VT_UNKNOWN && u_.unknown) u_.unknown->AddRef();
}

void Variant::Clear() {
  if (vt_ == VT_DISPATCH && u_.dispatch) u_.dispatch->Release();
  if (vt_ == VT_UNKNOWN && u_.unknown) u_.unknown->Release();
  vt_ = VT_EMPTY;
  u_ = {};
  // The string is reset too, whatever vt_ was, so a cleared Variant compares equal to a default
  // one.
  bstr_ = Bstr();
}

Variant Variant::Dereferenced() const {
  if (!IsByRef()) return *this;
  // A null reference, like any base type not listed below, gives VT_EMPTY.
  if (!u_.ref) return Variant();
  switch (BaseType()) {
    case VT_I2: return Variant(*RefTarget<int16_t>());
    case VT_I4: return Variant(*RefTarget<int32_t>());
    case VT_R4: return Variant(*RefTarget<float>());
    case VT_R8: return Variant(*RefTarget<double>());
    // Any nonzero VARIANT_BOOL reads as true.
    case VT_BOOL: return Variant(*RefTarget<VARIANT_BOOL>() != VARIANT_FALSE);
    case VT_BSTR: return Variant(*RefTarget<Bstr>());
    case VT_DISPATCH: return Variant(*RefTarget<IDispatch*>());
    case VT_UNKNOWN: return Variant(*RefTarget<IUnknown*>());
    case VT_ERROR: return Error(*RefTarget<HRESULT>());
    // A reference to a Variant is followed again, so a nested by-reference value is also read
    // through.
    case VT_VARIANT: return RefTarget<Variant>()->Dereferenced();
    default: return Variant();
  }
}

HRESULT Variant::StoreThrough(const Variant& v) const {
  if (!IsByRef() || !u_.ref) return E_INVALIDARG;
  VARTYPE target = BaseType();
  if (target == VT_VARIANT) {
    *RefTarget<Variant>() = v;
    return S_OK;
  }
  // There is no coercion here. Writing 4.0 through a VT_I2 reference fails with
  // DISP_E_TYPEMISMATCH and leaves the variable as it was.
  if (v.vt() != target) return DISP_E_TYPEMISMATCH;
  switch (target) {
    case VT_I2: *RefTarget<int16_t>() = v.I2(); break;
    case VT_I4: *RefTarget<int32_t>() = v.I4(); break;
    case VT_R4: *RefTarget<float>() = v.R4(); break;
    case VT_R8: *RefTarget<double>() = v.R8(); break;
    case VT_BOOL: *RefTarget<VARIANT_BOOL>() = v.Bool(); break;
    case VT_ERROR: *RefTarget<HRESULT>() = v.ErrorCode(); break;
    case VT_BSTR: *RefTarget<Bstr>() = v.Str(); break;
    // The slot owns one reference, as an out parameter would.
    case VT_DISPATCH: ReplaceInSlot(RefTarget<IDispatch*>(), v.Dispatch()); break;
    case VT_UNKNOWN: ReplaceInSlot(RefTarget<IUnknown*>(), v.Unknown()); break;
    default: return DISP_E_BADVARTYPE;
  }
  return S_OK;
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.vt_ != b.vt_) return false;
  // By-reference values compare by address, not by what they point to. Interface values compare by
  // pointer identity.
  if (a.IsByRef()) return a.u_.ref == b.u_.ref;
  switch (a.vt_) {
    case VT_EMPTY: return true;
    case VT_I2: return a.u_.i2 == b.u_.i2;
    case VT_I4: return a.u_.i4 == b.u_.i4;
    case VT_R4: return a.u_.r4 == b.u_.r4;
    case VT_R8: return a.u_.r8 == b.u_.r8;
    case VT_BOOL: return a.u_.boolean == b.u_.boolean;
    case VT_ERROR: return a.u_.scode == b.u_.scode;
    case VT_BSTR: return a.bstr_ == b.bstr_;
    case VT_DISPATCH: return a.u_.dispatch == b.u_.dispatch;
    default: return a.u_.unknown == b.u_.unknown;
  }
}
