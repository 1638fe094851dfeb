#pragma once
// DyLevel's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "panelctl/stock_pages.h"

inline constexpr CLSID kDyLevelClsid = MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}");
inline constexpr IID kDyLevelDispatchIid = MakeGuid("{D8D2266A-4A94-11CF-996F-444553540000}");
inline constexpr IID kDyLevelEventsIid = MakeGuid("{D8D2266B-4A94-11CF-996F-444553540000}");
inline constexpr CLSID kDyLevelPageClsid = MakeGuid("{D8D2266C-4A94-11CF-996F-444553540000}");

inline constexpr const char* kDyLevelProgId = "NIVARO.DyLevelCtrl.1";
inline constexpr const char* kDyLevelPageProgId = "NIVARO.DyLevelPropPage.1";

// Resources of the Nivaro module.
inline constexpr uint32_t kDyLevelTypeNameString = 7;   // "Dy ﾚﾍﾞﾙﾒｰﾀｺﾝﾄﾛｰﾙ"
inline constexpr uint32_t kDyLevelPageNameString = 8;   // "DyLevel Property Page"
inline constexpr int kDyLevelToolboxBitmap = 4;
inline constexpr int kDyLevelAboutDialog = 4;
inline constexpr int32_t kDyLevelPageDialog = 103;      // also the caption string

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyLevelHelp = 1300;        // the control, the page
inline constexpr uint32_t kDyLevelHelpFrame = 1302;   // FrameType, widths, FrameColor
inline constexpr uint32_t kDyLevelHelpValues = 1303;  // Value, Min, Max, limits
inline constexpr uint32_t kDyLevelHelpBar = 1304;     // LevelType, the bar colours
inline constexpr uint32_t kDyLevelHelpChange = 1305;
inline constexpr uint32_t kDyLevelHelpLimits = 1306;  // the four limit events
