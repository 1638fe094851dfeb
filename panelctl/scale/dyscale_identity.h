#pragma once
// DyScale's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "ole/standard_pages.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDyScaleIdentity{
    .name = "DyScale",
    .clsid = MakeGuid("{79DACA83-75A1-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{79DACA81-75A1-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{79DACA82-75A1-11CF-996F-444553540000}"),
    .progId = "NIVARO.DyScaleCtrl.1",
    .typeNameString = 13,
    .typeName = "Dy 目盛りｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 7,
    .aboutDialog = 7,
    .aboutVersion = "1.11",
    // The page's class object has always carried its DYSCALE ProgID.
    .page = {MakeGuid("{79DACA84-75A1-11CF-996F-444553540000}"), "DYSCALE.DyScalePropPage.1", 14, 106},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyScaleHelp = 1700;         // the control, the page, its labels
inline constexpr uint32_t kDyScaleHelpKind = 1702;     // ScaleType, ShowPosition, ScaleDirection
inline constexpr uint32_t kDyScaleHelpTicks = 1703;    // ScaleNum, AuxScaleNum
inline constexpr uint32_t kDyScaleHelpExtent = 1704;   // ScaleLength, ScaleWidth
inline constexpr uint32_t kDyScaleHelpNumbers = 1705;  // BaseValue, ValueInc, ShowStep, the figures
inline constexpr uint32_t kDyScaleHelpLook = 1706;     // ScaleColor, ScaleLineWidth, ShowMargin

}  // namespace nivaro
