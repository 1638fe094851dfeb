#pragma once
// The property exchange calls: one per value type, each symmetric (saving
// appends the member, loading reads it, resetting stores the default). The
// name is the property's automation name; it is used in error texts only, the
// stream carries no names. Each returns false once the walk has failed.
//
// Encodings (little-endian):
//   short 2 bytes; long, colour 4; float 4 (IEEE single); double 8;
//   bool 1: the low byte of the BOOL (0x01 for TRUE, 0xFF for an automation
//     TRUE of -1). Reading: 0x00 is FALSE, 0xFF is -1, any other byte TRUE (1);
//   string: n < 255 as one length byte, else 0xFF and a 16-bit length, then n
//     bytes of code page 932. The 16-bit form ends at 65534: a longer string
//     is refused when saving (E_INVALIDARG, nothing written) and the length
//     0xFFFF is refused when loading (CTL_E_INVALIDFILEFORMAT);
//   font and picture: flag 0x00, the standard object's class identifier, then
//     the object's own data (font: version 1, charset 16-bit, style byte,
//     weight 16-bit, size 32-bit, name length byte, name; picture: "lt\0\0",
//     a 32-bit size and that many bytes), written and read by the object
//     itself. Its errors come back unchanged: PERSIST_E_BADOBJECTFLAG for a
//     flag byte other than 0x00, CLASS_E_CLASSNOTAVAILABLE for another class,
//     STG_E_READFAULT for data beyond the stream's end, CTL_E_INVALIDFILEFORMAT
//     for font data of another version, CTL_E_INVALIDPICTURE for a bad image.
#include <string>
#include <string_view>

#include "ctl/ctl_types.h"
#include "ctl/prop_exchange.h"
#include "ole/font.h"
#include "ole/picture.h"

bool PX_Short(CPropExchange& px, std::string_view name, int16_t& value, int16_t defaultValue);
bool PX_Long(CPropExchange& px, std::string_view name, int32_t& value, int32_t defaultValue);
bool PX_ULong(CPropExchange& px, std::string_view name, uint32_t& value, uint32_t defaultValue);
bool PX_Color(CPropExchange& px, std::string_view name, OLE_COLOR& value, OLE_COLOR defaultValue);
bool PX_Float(CPropExchange& px, std::string_view name, float& value, float defaultValue);
bool PX_Double(CPropExchange& px, std::string_view name, double& value, double defaultValue);
bool PX_Bool(CPropExchange& px, std::string_view name, BOOL& value, BOOL defaultValue);
// value and defaultValue are code page 932 bytes.
bool PX_String(CPropExchange& px, std::string_view name, std::string& value, std::string_view defaultValue);
// Resetting makes a new font from defaultFont; saving a missing font saves the default.
bool PX_Font(CPropExchange& px, std::string_view name, ComPtr<IFont>& font, const FONTDESC& defaultFont);
// Resetting makes an empty picture; saving a missing picture saves an empty one.
bool PX_Picture(CPropExchange& px, std::string_view name, ComPtr<IPicture>& picture);

// The longest string the stream's length prefix can carry.
inline constexpr size_t kMaxPersistedStringLength = 65534;
