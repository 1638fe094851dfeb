#pragma once
// DyRotary's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDyRotaryClsid = MakeGuid("{405A74D0-4A76-11CF-996F-444553540000}");
inline constexpr IID kDyRotaryDispatchIid = MakeGuid("{D8D22670-4A94-11CF-996F-444553540000}");
inline constexpr IID kDyRotaryEventsIid = MakeGuid("{D8D22671-4A94-11CF-996F-444553540000}");
inline constexpr CLSID kDyRotaryPageClsid = MakeGuid("{D8D22672-4A94-11CF-996F-444553540000}");

inline constexpr const char* kDyRotaryProgId = "NIVARO.DyRotaryCtrl.1";
inline constexpr const char* kDyRotaryPageProgId = "NIVARO.DyRotaryPropPage.1";

// Resources of the Nivaro module.
inline constexpr uint32_t kDyRotaryTypeNameString = 11;  // "Dy ﾛｰﾀﾘｰｽｲｯﾁｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDyRotaryPageNameString = 12;  // "DyRotary Property Page"
inline constexpr int kDyRotaryToolboxBitmap = 6;
inline constexpr int kDyRotaryAboutDialog = 6;
inline constexpr int32_t kDyRotaryPageDialog = 105;      // also the caption string

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyRotaryHelp = 1500;           // the control, the page
inline constexpr uint32_t kDyRotaryHelpBevel = 1502;      // BevelWidth
inline constexpr uint32_t kDyRotaryHelpDial = 1503;       // positions, VolumeColor, VolumeType
inline constexpr uint32_t kDyRotaryHelpValues = 1504;     // Value, Min, Max, the steps
inline constexpr uint32_t kDyRotaryHelpScale = 1505;      // the ticks
inline constexpr uint32_t kDyRotaryHelpKnob = 1506;       // KnobType, KnobSize, KnobColor
inline constexpr uint32_t kDyRotaryHelpChange = 1507;
