/*
 * Compile-time constants only: the registration record that CPanelControl and NivaroControlClass
 * read for DyDigit, and the help context numbers that the control's table attaches to its rows.
 */
#pragma once
// DyDigit's identity, resource numbers and help contexts.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"
#include "panelctl/stock_pages.h"

namespace nivaro {

inline constexpr ctlmodule::ControlIdentity kDyDigitIdentity{
    .name = "DyDigit",
    .clsid = MakeGuid("{405A74BC-4A76-11CF-996F-444553540000}"),
    .dispatchIid = MakeGuid("{D8D22661-4A94-11CF-996F-444553540000}"),
    .eventsIid = MakeGuid("{D8D22662-4A94-11CF-996F-444553540000}"),
    .progId = "NIVARO.DyDigitCtrl.1",
    .typeNameString = 1,
    .typeName = "Dy ﾃﾞｨｼﾞﾀﾙLEDｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 1,
    .aboutDialog = 1,
    .aboutVersion = "1.11",
    .page = {MakeGuid("{D8D22663-4A94-11CF-996F-444553540000}"), "NIVARO.DyDigitPropPage.1", 2, 100},
};

// Help contexts in Nivaro.hlp.
inline constexpr uint32_t kDyDigitHelp = 1100;
// The table gives Frame, Value, Figure and Look to its property groups through Help(). Change goes
// to the Change event, and Limit goes to the four other limit events.
inline constexpr uint32_t kDyDigitHelpFrame = 1102;
inline constexpr uint32_t kDyDigitHelpValue = 1103;
inline constexpr uint32_t kDyDigitHelpFigure = 1104;
inline constexpr uint32_t kDyDigitHelpLook = 1105;
inline constexpr uint32_t kDyDigitHelpChange = 1106;
inline constexpr uint32_t kDyDigitHelpLimit = 1107;

}  // namespace nivaro
