/*
 * Exchanges single property values through a CPropExchange, one function per value type, each
 * serving saving, loading and resetting from the same call. Scalars travel as fixed-width
 * little-endian integers holding their bit pattern, booleans as one byte, strings as a length
 * prefix followed by their bytes, and fonts and pictures as whole saved objects. Resetting stores
 * the given default for scalars and strings without touching the stream. Each function returns
 * false after a failure, with the reason kept by the exchange.
 */
#include "ctl/px.h"

#include <bit>

namespace {

// Fixed-width little-endian values.
template <class U>
bool ExchangeBits(CPropExchange& px, std::string_view name, U& bits) {
  // Saving writes byte i as bits 8i to 8i+7, so a uint16_t of 0xFFFE goes out as FE FF. Loading
  // rebuilds the value in the same order.
  uint8_t bytes[sizeof(U)];
  if (px.IsSaving()) {
    for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    return px.Write(bytes, sizeof(U));
  }
  if (!px.Read(name, bytes, sizeof(U))) return false;
  U value = 0;
  // Casting to U before shifting keeps the shift in U's width. The caller's value is assigned only
  // after every byte has been read.
  for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(bytes[i]) << (8 * i);
  bits = value;
  return true;
}

// Resetting puts the default in and exchanges nothing.
template <class T, class D>
bool ResetToDefault(const CPropExchange& px, T& value, const D& defaultValue) {
  if (!px.IsResetting()) return false;
  value = defaultValue;
  return true;
}

// T travels as the unsigned integer U of the same width.
template <class U, class T>
bool ExchangeScalar(CPropExchange& px, std::string_view name, T& value, T defaultValue) {
  if (!px.ok()) return false;
  if (ResetToDefault(px, value, defaultValue)) return true;
  // bit_cast keeps the exact bits: an int16_t of -2 is stored as 0xFFFE, and a float keeps its
  // IEEE-754 pattern. Saving leaves value unchanged.
  U bits = std::bit_cast<U>(value);
  if (!ExchangeBits(px, name, bits)) return false;
  if (px.IsLoading()) value = std::bit_cast<T>(bits);
  return true;
}

bool ExchangeByte(CPropExchange& px, std::string_view name, uint8_t& b) { return ExchangeBits(px, name, b); }

}  // namespace

bool PX_Short(CPropExchange& px, std::string_view name, int16_t& value, int16_t defaultValue) {
  return ExchangeScalar<uint16_t>(px, name, value, defaultValue);
}
bool PX_Long(CPropExchange& px, std::string_view name, int32_t& value, int32_t defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_ULong(CPropExchange& px, std::string_view name, uint32_t& value, uint32_t defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_Color(CPropExchange& px, std::string_view name, OLE_COLOR& value, OLE_COLOR defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_Float(CPropExchange& px, std::string_view name, float& value, float defaultValue) {
  return ExchangeScalar<uint32_t>(px, name, value, defaultValue);
}
bool PX_Double(CPropExchange& px, std::string_view name, double& value, double defaultValue) {
  return ExchangeScalar<uint64_t>(px, name, value, defaultValue);
}

bool PX_Bool(CPropExchange& px, std::string_view name, BOOL& value, BOOL defaultValue) {
  if (!px.ok()) return false;
  if (ResetToDefault(px, value, defaultValue)) return true;
  // Only the low byte is stored: TRUE (1) is saved as 01, and an automation TRUE (-1) as FF.
  uint8_t b = static_cast<uint8_t>(value & 0xFF);
  if (!ExchangeByte(px, name, b)) return false;
  // 0xFF came from an automation TRUE: reading it back as -1 keeps a re-save identical.
  if (px.IsLoading()) value = b == 0 ? FALSE : b == 0xFF ? -1 : TRUE;
  return true;
}

bool PX_String(CPropExchange& px, std::string_view name, std::string& value, std::string_view defaultValue) {
  if (!px.ok()) return false;
  if (ResetToDefault(px, value, defaultValue)) return true;
  if (px.IsSaving()) {
    size_t n = value.size();
    // The limit is checked before any byte is written, so an overlong string leaves the stream as
    // it was.
    if (n > kMaxPersistedStringLength)
      return px.Fail(E_INVALIDARG, std::string(name) + " is " + std::to_string(n) +
                                       " bytes long; the stream holds strings of at most 65534 bytes");
    // Lengths under 255 take one byte. A length of 255 or more takes FF followed by two
    // little-endian length bytes, so a 300-byte string is prefixed FF 2C 01.
    if (n < 255) {
      uint8_t length = static_cast<uint8_t>(n);
      if (!px.Write(&length, 1)) return false;
    } else {
      uint8_t prefix[3] = {0xFF, uint8_t(n & 0xFF), uint8_t(n >> 8)};
      if (!px.Write(prefix, 3)) return false;
    }
    return px.Write(value.data(), n);
  }
  std::string what = std::string(name) + "'s length";
  uint8_t first = 0;
  if (!ExchangeByte(px, what, first)) return false;
  uint64_t n = first;
  // FF marks the long form; a following 16-bit FFFF would introduce a still longer length, and
  // that form is refused.
  if (first == 0xFF) {
    uint16_t wide = 0;
    if (!ExchangeBits(px, what, wide)) return false;
    // offset() minus 3 points back at the FF byte, since the marker and both length bytes have
    // already been read.
    if (wide == 0xFFFF)
      return px.Fail(CTL_E_INVALIDFILEFORMAT, std::string(name) +
                                                  ": the 32-bit string length form is not supported (at byte " +
                                                  std::to_string(px.offset() - 3) + ")");
    n = wide;
  }
  std::vector<uint8_t> text;
  // ReadBlock checks n against the bytes left in the stream before allocating; an empty string
  // reads nothing.
  if (!px.ReadBlock(name, text, n)) return false;
  value.assign(text.begin(), text.end());
  return true;
}

namespace {

// An object property: loading (or resetting to the made default) replaces the
// object only when it succeeds; saving writes the made default when there is none.
template <class I, class MakeDefault>
bool ExchangeObject(CPropExchange& px, std::string_view name, ComPtr<I>& object, const IID& iid,
                    MakeDefault makeDefault, std::string_view noDefault) {
  if (!px.ok()) return false;
  auto failNoDefault = [&] { return px.Fail(E_OUTOFMEMORY, std::string(name) + ": " + std::string(noDefault)); };
  if (px.IsLoading()) {
    ComPtr<I> loaded;
    // When resetting, a failed default goes to failNoDefault, which records the error and yields
    // false. object takes loaded only when the step succeeded, so it keeps its old value on
    // failure.
    bool read = px.IsResetting() ? SUCCEEDED(makeDefault(iid, loaded.PutVoid())) || failNoDefault()
                                 : px.LoadObject(name, iid, loaded.PutVoid());
    if (read) object = loaded;
    return read;
  }
  ComPtr<I> saved = object;
  // An absent object is saved as a freshly made default, so the stream holds an object at this
  // place in every case.
  if (!saved && FAILED(makeDefault(iid, saved.PutVoid()))) return failNoDefault();
  return px.SaveObject(name, saved.Get());
}

}  // namespace

bool PX_Font(CPropExchange& px, std::string_view name, ComPtr<IFont>& font, const FONTDESC& defaultFont) {
  // The default is made from the given description each time one is needed, whether for a reset or
  // for saving an absent font.
  auto makeDefault = [&](const IID& iid, void** out) { return OleCreateFontIndirect(defaultFont, iid, out); };
  return ExchangeObject(px, name, font, IID_IFont, makeDefault, "no default font");
}

bool PX_Picture(CPropExchange& px, std::string_view name, ComPtr<IPicture>& picture) {
  // Pictures take no default from the caller; the made default comes from
  // CreatePictureFromFileImage given an empty image.
  auto makeDefault = [](const IID& iid, void** out) { return CreatePictureFromFileImage({}, iid, out); };
  return ExchangeObject(px, name, picture, IID_IPicture, makeDefault, "no empty picture");
}
