#pragma once
// DyScale's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ole/standard_pages.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDyScaleClsid = MakeGuid("{79DACA83-75A1-11CF-996F-444553540000}");
inline constexpr IID kDyScaleDispatchIid = MakeGuid("{79DACA81-75A1-11CF-996F-444553540000}");
inline constexpr IID kDyScaleEventsIid = MakeGuid("{79DACA82-75A1-11CF-996F-444553540000}");
inline constexpr CLSID kDyScalePageClsid = MakeGuid("{79DACA84-75A1-11CF-996F-444553540000}");

inline constexpr const char* kDyScaleProgId = "NIVARO.DyScaleCtrl.1";
// The page's class object has always carried this ProgID (it is never registered).
inline constexpr const char* kDyScalePageProgId = "DYSCALE.DyScalePropPage.1";

// Resources of the Nivaro module.
inline constexpr uint32_t kDyScaleTypeNameString = 13;  // "Dy 目盛りｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDyScalePageNameString = 14;  // "DyScale Property Page"
inline constexpr int kDyScaleToolboxBitmap = 7;
inline constexpr int kDyScaleAboutDialog = 7;
inline constexpr int32_t kDyScalePageDialog = 106;  // also the caption string

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyScaleHelp = 1700;         // the control, the page, its labels
inline constexpr uint32_t kDyScaleHelpKind = 1702;     // ScaleType, ShowPosition, ScaleDirection
inline constexpr uint32_t kDyScaleHelpTicks = 1703;    // ScaleNum, AuxScaleNum
inline constexpr uint32_t kDyScaleHelpExtent = 1704;   // ScaleLength, ScaleWidth
inline constexpr uint32_t kDyScaleHelpNumbers = 1705;  // BaseValue, ValueInc, ShowStep, the figures
inline constexpr uint32_t kDyScaleHelpLook = 1706;     // ScaleColor, ScaleLineWidth, ShowMargin
