#pragma once
// The plain types and numbers of the control framework: the integer types the
// controls declare their members with, the stock DISPIDs and the errors the
// framework raises.
#include <cstdint>

#include "com/dispatch.h"
#include "com/hresult.h"
#include "ole/object_stream.h"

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

// A persisted stream the framework cannot read (a length form it does not
// write, a string longer than the bytes present, a stock mask naming stock
// properties it does not persist) gives CTL_E_INVALIDFILEFORMAT (0x800A0141),
// the code the OLE layer gives for font data it cannot read.

// The text of CTL_E_INVALIDPROPERTYVALUE when a module does not give its own.
inline constexpr const char* kInvalidPropertyValueText = "プロパティの値が正しくありません";

// The text of CTL_E_SETNOTSUPPORTED, raised by a put of a read-only property.
inline constexpr const char* kSetNotSupportedText = "The property cannot be set";
