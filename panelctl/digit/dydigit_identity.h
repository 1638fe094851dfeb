#pragma once
// DyDigit's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDyDigitClsid = MakeGuid("{405A74BC-4A76-11CF-996F-444553540000}");
inline constexpr IID kDyDigitDispatchIid = MakeGuid("{D8D22661-4A94-11CF-996F-444553540000}");
inline constexpr IID kDyDigitEventsIid = MakeGuid("{D8D22662-4A94-11CF-996F-444553540000}");
inline constexpr CLSID kDyDigitPageClsid = MakeGuid("{D8D22663-4A94-11CF-996F-444553540000}");

inline constexpr const char* kDyDigitProgId = "NIVARO.DyDigitCtrl.1";
inline constexpr const char* kDyDigitPageProgId = "NIVARO.DyDigitPropPage.1";

// Module resources.
inline constexpr uint32_t kDyDigitTypeNameString = 1;  // "Dy ﾃﾞｨｼﾞﾀﾙLEDｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDyDigitPageNameString = 2;  // "DyDigit Property Page"
inline constexpr int kDyDigitBitmap = 1;
inline constexpr int kDyDigitAboutDialog = 1;
inline constexpr int kDyDigitPageDialog = 100;

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyDigitHelp = 1100;
inline constexpr uint32_t kDyDigitHelpFrame = 1102;
inline constexpr uint32_t kDyDigitHelpValue = 1103;
inline constexpr uint32_t kDyDigitHelpFigure = 1104;
inline constexpr uint32_t kDyDigitHelpLook = 1105;
inline constexpr uint32_t kDyDigitHelpChange = 1106;
inline constexpr uint32_t kDyDigitHelpLimit = 1107;
