#include "panelctl/nivaro_class.h"

#include "ctl/ole_control.h"

ControlClass InNivaroModule(ControlClass cls) {
  cls.helpFile = kNivaroHelpFile;
  cls.invalidValueStringId = kNivaroInvalidValueString;
  cls.libraryGuid = kNivaro.libraryGuid;
  cls.majorVersion = kNivaro.major;
  cls.minorVersion = kNivaro.minor;
  return cls;
}

void ExchangeNivaroStream(COleControl& control, CPropExchange& px) {
  control.ExchangeVersion(px, kNivaro.StreamVersion());
  control.COleControl::DoPropExchange(px);
  control.ExchangeOwnProperties(px);
}
