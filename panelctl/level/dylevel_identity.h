#pragma once
// DyLevel's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDyLevelIdentity{
    .name = "DyLevel",
    .clsid = MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{D8D2266A-4A94-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{D8D2266B-4A94-11CF-996F-444553540000}"),
    .progId = "NIVARO.DyLevelCtrl.1",
    .typeNameString = 7,
    .typeName = "Dy ﾚﾍﾞﾙﾒｰﾀｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 4,
    .aboutDialog = 4,
    .aboutVersion = "1.11",
    .page = {MakeGuid("{D8D2266C-4A94-11CF-996F-444553540000}"), "NIVARO.DyLevelPropPage.1", 8, 103},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyLevelHelp = 1300;        // the control, the page
inline constexpr uint32_t kDyLevelHelpFrame = 1302;   // FrameType, widths, FrameColor
inline constexpr uint32_t kDyLevelHelpValues = 1303;  // Value, Min, Max, limits
inline constexpr uint32_t kDyLevelHelpBar = 1304;     // LevelType, the bar colours
inline constexpr uint32_t kDyLevelHelpChange = 1305;
inline constexpr uint32_t kDyLevelHelpLimits = 1306;  // the four limit events

}  // namespace nivaro
