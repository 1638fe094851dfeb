#pragma once
// The standard pages controls list by class identifier next to their own:
// colour, font and picture. Each edits every property of its kind that the
// first control's type information shows:
//   colour:  32-bit read-write properties the type information calls
//            OLE_COLOR, whatever their name;
//   font:    dispatch properties typed IFontDisp or holding a font object;
//   picture: dispatch properties typed IPictureDisp, holding a picture object
//            or named ...Picture (an empty one holds nothing).
#include <cstdint>
#include <span>
#include <string>

#include "com/guid.h"

inline constexpr CLSID CLSID_StockFontPage = MakeGuid("{0BE35200-8F91-11CE-9DE3-00AA004BB851}");
inline constexpr CLSID CLSID_StockColorPage = MakeGuid("{0BE35201-8F91-11CE-9DE3-00AA004BB851}");
inline constexpr CLSID CLSID_StockPicturePage = MakeGuid("{0BE35202-8F91-11CE-9DE3-00AA004BB851}");

// Dialog control ids of the standard pages (for tests and help mapping).
namespace standard_page {
// Every page: the list of the control's properties of the page's kind.
inline constexpr int32_t kPropertyList = 0x0100;
// Colour and picture pages: the sample of the chosen colour or picture.
inline constexpr int32_t kPreview = 0x0101;
// Colour page.
inline constexpr int32_t kPaletteList = 0x0110;  // the classic colours, then the system colours
// Font page.
inline constexpr int32_t kFaceList = 0x0120;
inline constexpr int32_t kSizeEdit = 0x0121;
inline constexpr int32_t kBoldCheck = 0x0122;
inline constexpr int32_t kItalicCheck = 0x0123;
inline constexpr int32_t kUnderlineCheck = 0x0124;
inline constexpr int32_t kStrikeCheck = 0x0125;
// Picture page.
inline constexpr int32_t kFileEdit = 0x0130;
inline constexpr int32_t kLoadButton = 0x0131;
inline constexpr int32_t kClearButton = 0x0132;
}  // namespace standard_page

// One colour a page offers: its OLE_COLOR value and its name (UTF-8).
struct NamedColor {
  uint32_t value;
  const char* name;
};
// The classic 16 colours, then the system colours (0x800000nn).
std::span<const NamedColor> StandardPageColors();
