#pragma once
// The static data of one control class: its identity, its registration data,
// its pages and where its help and error texts come from.
#include <cstdint>
#include <string>
#include <vector>

#include "com/guid.h"

struct ControlClass {
  std::string name;  // "DyLevel"
  CLSID clsid;
  std::string progId;  // "NIVARO.DyLevelCtrl.1"
  IID dispatchIid;
  IID eventsIid;
  uint32_t userTypeNameId = 0;  // string resource
  int toolboxBitmapId = 0;
  uint32_t miscStatus = 0;
  std::vector<CLSID> propertyPages;  // the control's own page first
  int aboutDialogId = 0;
  std::string aboutVersion = "1.11";  // "DyLevel Control Version 1.11"
  std::string aboutNote;              // the about box's second line
  std::string helpFile{};             // "Nivaro.hlp"
  // String resource of the invalid-property-value text (107 in Nivaro).
  uint32_t invalidValueStringId = 0;
  GUID libraryGuid{};
  uint16_t majorVersion = 1;
  uint16_t minorVersion = 0;
};

// Miscellaneous status bits.
inline constexpr uint32_t OLEMISC_RECOMPOSEONRESIZE = 0x1;
inline constexpr uint32_t OLEMISC_CANTLINKINSIDE = 0x10;
inline constexpr uint32_t OLEMISC_INSIDEOUT = 0x80;
inline constexpr uint32_t OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
inline constexpr uint32_t OLEMISC_ACTSLIKELABEL = 0x2000;
inline constexpr uint32_t OLEMISC_SETCLIENTSITEFIRST = 0x20000;
