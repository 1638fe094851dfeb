/*
 * Sets up the class record every control of this module shares and the stream exchange they use.
 * NivaroControlClass starts from the identity's class and adds the module-wide help, error-string,
 * type-library and version settings; ExchangeNivaroStream writes or reads the stream version, the
 * base properties and the control's own properties in a fixed order.
 */
#include "panelctl/nivaro_class.h"

#include "ctl/ole_control.h"

using ctlmodule::kNivaro;

namespace nivaro {

ControlClass NivaroControlClass(const ctlmodule::ControlIdentity& identity, uint32_t miscStatus,
                                std::initializer_list<CLSID> standardPages, const char* aboutNote) {
  ControlClass cls = ctlmodule::IdentifiedClass(identity);
  cls.miscStatus = miscStatus;
  // The standard pages are appended after whatever pages IdentifiedClass already placed, so a
  // control's own page is listed before them.
  cls.propertyPages.insert(cls.propertyPages.end(), standardPages);
  cls.aboutNote = aboutNote;
  cls.helpFile = kNivaroHelpFile;
  cls.invalidValueStringId = kNivaroInvalidValueString;
  cls.libraryGuid = kNivaro.libraryGuid;
  cls.majorVersion = kNivaro.major;
  cls.minorVersion = kNivaro.minor;
  return cls;
}

// Saving and loading both pass through this one order: the version first, then the base class's
// exchange, then the control's own properties.
void ExchangeNivaroStream(COleControl& control, CPropExchange& px) {
  control.ExchangeVersion(px, kNivaro.StreamVersion());
  control.COleControl::DoPropExchange(px);
  control.ExchangeOwnProperties(px);
}

}  // namespace nivaro
