#pragma once
// DySwitch's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "ole/standard_pages.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDySwitchIdentity{
    .name = "DySwitch",
    .clsid = MakeGuid("{405A74CC-4A76-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{D8D2266D-4A94-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{D8D2266E-4A94-11CF-996F-444553540000}"),
    .progId = "NIVARO.DySwitchCtrl.1",
    .typeNameString = 9,
    .typeName = "Dy ON/OFFｽｲｯﾁｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 5,
    .aboutDialog = 5,
    .aboutVersion = "1.11",
    .page = {MakeGuid("{D8D2266F-4A94-11CF-996F-444553540000}"), "NIVARO.DySwitchPropPage.1", 10, 104},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDySwitchHelp = 1600;        // the control, the page
inline constexpr uint32_t kDySwitchHelpFrame = 1602;   // FrameColor, BevelWidth
inline constexpr uint32_t kDySwitchHelpValue = 1603;   // Value, OnColor, OffColor
inline constexpr uint32_t kDySwitchHelpShape = 1604;   // SwitchType, SwitchLabel
inline constexpr uint32_t kDySwitchHelpEvents = 1605;  // Change, On, Off

}  // namespace nivaro
