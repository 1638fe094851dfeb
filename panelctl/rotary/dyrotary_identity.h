#pragma once
// DyRotary's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDyRotaryIdentity{
    .name = "DyRotary",
    .clsid = MakeGuid("{405A74D0-4A76-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{D8D22670-4A94-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{D8D22671-4A94-11CF-996F-444553540000}"),
    .progId = "NIVARO.DyRotaryCtrl.1",
    .typeNameString = 11,
    .typeName = "Dy ﾛｰﾀﾘｰｽｲｯﾁｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 6,
    .aboutDialog = 6,
    .aboutVersion = "1.11",
    .page = {MakeGuid("{D8D22672-4A94-11CF-996F-444553540000}"), "NIVARO.DyRotaryPropPage.1", 12, 105},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyRotaryHelp = 1500;        // the control, the page
inline constexpr uint32_t kDyRotaryHelpBevel = 1502;   // BevelWidth
inline constexpr uint32_t kDyRotaryHelpDial = 1503;    // positions, VolumeColor, VolumeType
inline constexpr uint32_t kDyRotaryHelpValues = 1504;  // Value, Min, Max, the steps
inline constexpr uint32_t kDyRotaryHelpScale = 1505;   // the ticks
inline constexpr uint32_t kDyRotaryHelpKnob = 1506;    // KnobType, KnobSize, KnobColor
inline constexpr uint32_t kDyRotaryHelpChange = 1507;

}  // namespace nivaro
