#pragma once
// DyMeter's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDyMeterClsid = MakeGuid("{405A74C0-4A76-11CF-996F-444553540000}");
inline constexpr IID kDyMeterDispatchIid = MakeGuid("{D8D22664-4A94-11CF-996F-444553540000}");
inline constexpr IID kDyMeterEventsIid = MakeGuid("{D8D22665-4A94-11CF-996F-444553540000}");
inline constexpr CLSID kDyMeterPageClsid = MakeGuid("{D8D22666-4A94-11CF-996F-444553540000}");

inline constexpr const char* kDyMeterProgId = "NIVARO.DyMeterCtrl.1";
inline constexpr const char* kDyMeterPageProgId = "NIVARO.DyMeterPropPage.1";

// Resources of the Nivaro module.
inline constexpr uint32_t kDyMeterTypeNameString = 3;  // "Dy 計器型ﾒｰﾀｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDyMeterPageNameString = 4;  // "DyMeter Property Page"
inline constexpr int kDyMeterToolboxBitmap = 2;
inline constexpr int kDyMeterAboutDialog = 2;
inline constexpr int32_t kDyMeterPageDialog = 101;     // also the caption string

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyMeterHelp = 1400;           // the control, the page
inline constexpr uint32_t kDyMeterHelpFrame = 1402;      // FrameType, widths, FrameColor
inline constexpr uint32_t kDyMeterHelpValues = 1403;     // Min, Max, Value, limits
inline constexpr uint32_t kDyMeterHelpNeedle = 1404;     // needle, joint, panel colour
inline constexpr uint32_t kDyMeterHelpLabels = 1405;     // the six texts
inline constexpr uint32_t kDyMeterHelpDial = 1406;       // MeterType, the round dial's positions
inline constexpr uint32_t kDyMeterHelpScale = 1407;      // ticks: colour, division, size, width
inline constexpr uint32_t kDyMeterHelpChange = 1408;
inline constexpr uint32_t kDyMeterHelpLimits = 1409;     // the four limit events
