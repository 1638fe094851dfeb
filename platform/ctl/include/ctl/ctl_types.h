#pragma once
// The plain types and numbers of the control framework: the integer types the
// controls declare their members with, the stock DISPIDs and the errors the
// framework raises.
#include <cstdint>

#include "com/dispatch.h"
#include "com/hresult.h"

using BOOL = int32_t;  // TRUE is 1 from code, -1 when set from an automation TRUE
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// 0x00BBGGRR, or 0x800000nn for system colour nn.
using OLE_COLOR = uint32_t;

// Stock members keep these numbers in every control.
inline constexpr DISPID DISPID_BACKCOLOR = -501;
inline constexpr DISPID DISPID_BORDERSTYLE = -504;
inline constexpr DISPID DISPID_FONT = -512;
inline constexpr DISPID DISPID_FORECOLOR = -513;
inline constexpr DISPID DISPID_ENABLED = -514;
inline constexpr DISPID DISPID_HWND = -515;
inline constexpr DISPID DISPID_APPEARANCE = -520;
inline constexpr DISPID DISPID_REFRESH = -550;
inline constexpr DISPID DISPID_DOCLICK = -551;
inline constexpr DISPID DISPID_ABOUTBOX = -552;

inline constexpr DISPID DISPID_CLICK = -600;
inline constexpr DISPID DISPID_DBLCLICK = -601;
inline constexpr DISPID DISPID_KEYDOWN = -602;
inline constexpr DISPID DISPID_KEYPRESS = -603;
inline constexpr DISPID DISPID_KEYUP = -604;
inline constexpr DISPID DISPID_MOUSEDOWN = -605;
inline constexpr DISPID DISPID_MOUSEMOVE = -606;
inline constexpr DISPID DISPID_MOUSEUP = -607;
inline constexpr DISPID DISPID_ERROREVENT = -608;

// A persisted stream the framework cannot read: an unknown flag byte, a
// string or picture longer than the bytes present, a length form we do not
// write. The classic Basic error 321, "invalid file format" (0x800A0141),
// the same code the OLE layer gives for font data it cannot read.
inline constexpr HRESULT kBadStreamFormat = static_cast<HRESULT>(0x800A0141u);

// The text of CTL_E_INVALIDPROPERTYVALUE when a module does not give its own.
inline constexpr const char* kInvalidPropertyValueText = "プロパティの値が正しくありません";
