#pragma once
// DyLamp's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ole/standard_pages.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDyLampClsid = MakeGuid("{405A74C4-4A76-11CF-996F-444553540000}");
inline constexpr IID kDyLampDispatchIid = MakeGuid("{D8D22667-4A94-11CF-996F-444553540000}");
inline constexpr IID kDyLampEventsIid = MakeGuid("{D8D22668-4A94-11CF-996F-444553540000}");
inline constexpr CLSID kDyLampPageClsid = MakeGuid("{D8D22669-4A94-11CF-996F-444553540000}");

inline constexpr const char* kDyLampProgId = "NIVARO.DyLampCtrl.1";
inline constexpr const char* kDyLampPageProgId = "NIVARO.DyLampPropPage.1";

// Resources of the Nivaro module.
inline constexpr uint32_t kDyLampTypeNameString = 5;  // "Dy ﾗﾝﾌﾟｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDyLampPageNameString = 6;  // "DyLamp Property Page"
inline constexpr int kDyLampToolboxBitmap = 3;
inline constexpr int kDyLampAboutDialog = 3;
inline constexpr int32_t kDyLampPageDialog = 102;  // also the caption string

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyLampHelp = 1200;        // the control, the page, its labels
inline constexpr uint32_t kDyLampHelpFrame = 1202;   // FrameType, widths, FrameColor
inline constexpr uint32_t kDyLampHelpValue = 1203;   // Value, OnColor, OffColor
inline constexpr uint32_t kDyLampHelpLamp = 1204;    // LampType, RoundRate, LampLabel
inline constexpr uint32_t kDyLampHelpEvents = 1205;  // Change, On, Off
