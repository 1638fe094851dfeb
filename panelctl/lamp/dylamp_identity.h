#pragma once
// DyLamp's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "ole/standard_pages.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDyLampIdentity{
    .name = "DyLamp",
    .clsid = MakeGuid("{405A74C4-4A76-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{D8D22667-4A94-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{D8D22668-4A94-11CF-996F-444553540000}"),
    .progId = "NIVARO.DyLampCtrl.1",
    .typeNameString = 5,
    .typeName = "Dy ﾗﾝﾌﾟｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 3,
    .aboutDialog = 3,
    .aboutVersion = "1.11",
    .page = {MakeGuid("{D8D22669-4A94-11CF-996F-444553540000}"), "NIVARO.DyLampPropPage.1", 6, 102},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyLampHelp = 1200;        // the control, the page, its labels
inline constexpr uint32_t kDyLampHelpFrame = 1202;   // FrameType, widths, FrameColor
inline constexpr uint32_t kDyLampHelpValue = 1203;   // Value, OnColor, OffColor
inline constexpr uint32_t kDyLampHelpLamp = 1204;    // LampType, RoundRate, LampLabel
inline constexpr uint32_t kDyLampHelpEvents = 1205;  // Change, On, Off

}  // namespace nivaro
