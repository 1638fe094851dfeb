#pragma once
// What every control of the Nivaro module shares in its class and its
// stream: the module's library and version, its help file, its
// invalid-value text, the about box's note and the misc status of a control
// that only shows a value.
#include <cstdint>
#include <initializer_list>

#include "ctl/control_class.h"
#include "ctlmodule/control_identity.h"
#include "ctlmodule/module_versions.h"

class COleControl;
class CPropExchange;

namespace nivaro {

inline constexpr const char* kNivaroHelpFile = "Nivaro.hlp";
inline constexpr uint32_t kNivaroInvalidValueString = 107;  // "プロパティの値が正しくありません"
inline constexpr const char* kNivaroAboutNote = "Nivaro panel instrument controls";

// A control the user only looks at; an operable one (DySwitch, DyRotary)
// does not act like a label.
inline constexpr uint32_t kPanelMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                             OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_ACTSLIKELABEL |
                                             OLEMISC_SETCLIENTSITEFIRST;
inline constexpr uint32_t kOperablePanelMiscStatus = kPanelMiscStatus & ~OLEMISC_ACTSLIKELABEL;

// The class of the control `identity` names in this module: its misc status,
// its own page then `standardPages`, the about box's note, and the module's
// library, version, help file and invalid-value string.
ControlClass NivaroControlClass(const ctlmodule::ControlIdentity& identity, uint32_t miscStatus,
                                std::initializer_list<CLSID> standardPages, const char* aboutNote = kNivaroAboutNote);

// A control's whole stream: the module's version, the stock properties, then
// the control's own in the order of its table.
void ExchangeNivaroStream(COleControl& control, CPropExchange& px);

}  // namespace nivaro
