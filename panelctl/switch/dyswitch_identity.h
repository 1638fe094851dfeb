#pragma once
// DySwitch's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ole/standard_pages.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDySwitchClsid = MakeGuid("{405A74CC-4A76-11CF-996F-444553540000}");
inline constexpr IID kDySwitchDispatchIid = MakeGuid("{D8D2266D-4A94-11CF-996F-444553540000}");
inline constexpr IID kDySwitchEventsIid = MakeGuid("{D8D2266E-4A94-11CF-996F-444553540000}");
inline constexpr CLSID kDySwitchPageClsid = MakeGuid("{D8D2266F-4A94-11CF-996F-444553540000}");

inline constexpr const char* kDySwitchProgId = "NIVARO.DySwitchCtrl.1";
inline constexpr const char* kDySwitchPageProgId = "NIVARO.DySwitchPropPage.1";

// Resources of the Nivaro module.
inline constexpr uint32_t kDySwitchTypeNameString = 9;   // "Dy ON/OFFｽｲｯﾁｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDySwitchPageNameString = 10;  // "DySwitch Property Page"
inline constexpr int kDySwitchToolboxBitmap = 5;
inline constexpr int kDySwitchAboutDialog = 5;
inline constexpr int32_t kDySwitchPageDialog = 104;      // also the caption string

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDySwitchHelp = 1600;        // the control, the page
inline constexpr uint32_t kDySwitchHelpFrame = 1602;   // FrameColor, BevelWidth
inline constexpr uint32_t kDySwitchHelpValue = 1603;   // Value, OnColor, OffColor
inline constexpr uint32_t kDySwitchHelpShape = 1604;   // SwitchType, SwitchLabel
inline constexpr uint32_t kDySwitchHelpEvents = 1605;  // Change, On, Off
