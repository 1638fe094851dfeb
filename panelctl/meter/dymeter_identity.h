#pragma once
// DyMeter's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDyMeterIdentity{
    .name = "DyMeter",
    .clsid = MakeGuid("{405A74C0-4A76-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{D8D22664-4A94-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{D8D22665-4A94-11CF-996F-444553540000}"),
    .progId = "NIVARO.DyMeterCtrl.1",
    .typeNameString = 3,
    .typeName = "Dy 計器型ﾒｰﾀｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 2,
    .aboutDialog = 2,
    .aboutVersion = "1.12",
    .page = {MakeGuid("{D8D22666-4A94-11CF-996F-444553540000}"), "NIVARO.DyMeterPropPage.1", 4, 101},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyMeterHelp = 1400;        // the control, the page
inline constexpr uint32_t kDyMeterHelpFrame = 1402;   // FrameType, widths, FrameColor
inline constexpr uint32_t kDyMeterHelpValues = 1403;  // Min, Max, Value, limits
inline constexpr uint32_t kDyMeterHelpNeedle = 1404;  // needle, joint, panel colour
inline constexpr uint32_t kDyMeterHelpLabels = 1405;  // the six texts
inline constexpr uint32_t kDyMeterHelpDial = 1406;    // MeterType, the round dial's positions
inline constexpr uint32_t kDyMeterHelpScale = 1407;   // ticks: colour, division, size, width
inline constexpr uint32_t kDyMeterHelpChange = 1408;
inline constexpr uint32_t kDyMeterHelpLimits = 1409;  // the four limit events

}  // namespace nivaro
