/*
 * Gathers the constants Teskar is registered and documented under: the ControlIdentity record with
 * the control's class, dispatch and event identifiers, ProgID, type name and resource numbers; a
 * PageIdentity for the second property page; the module's string resource numbers; and the help
 * contexts that the page fields refer to. Everything is inline constexpr, so every file that
 * includes it sees the same values without a separate definition.
 */
#pragma once
// Teskar's identity: class identifiers, ProgIDs, resource numbers and the
// help contexts of teskar.hlp.
#include <cstdint>

#include "com/guid.h"
#include "ctlmodule/control_identity.h"

namespace teskar {

// The designated initializers must follow the member order of ControlIdentity. The page entry's
// class identifier is the one CTeskarPropPage passes to its base, so the registered page and the
// page that is built agree.
inline constexpr ctlmodule::ControlIdentity kTeskarIdentity{
    .name = "Teskar",
    .clsid = MakeGuid("{725EB24B-106E-11D0-A949-0040051A7A82}"),
    .dispatchIid = MakeGuid("{725EB249-106E-11D0-A949-0040051A7A82}"),
    .eventsIid = MakeGuid("{725EB24A-106E-11D0-A949-0040051A7A82}"),
    .progId = "TESKAR.TeskarCtrl.1",
    .typeNameString = 1,
    .typeName = "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙ",
    .toolboxBitmap = 1,
    .aboutDialog = 1,
    .aboutVersion = "1.0",
    // Its dialog is also the caption string "全般".
    .page = {MakeGuid("{725EB24C-106E-11D0-A949-0040051A7A82}"), "TESKAR.TeskarPropPage.1", 2, 100},
};

// The second page, "全般2"; its ProgID has no version suffix.
inline constexpr ctlmodule::PageIdentity kTeskarPage2{MakeGuid("{E47E3EE1-187A-11D0-A949-0040051A7A82}"),
                                                      "Teskar.CDyGeneral2PropPage", 3, 202};

// String resources of the Teskar module.
inline constexpr uint32_t kTeskarInvalidValueString = 101;
inline constexpr uint32_t kTeskarPage2CaptionString = 102;  // "全般2"

// Help contexts in teskar.hlp.
inline constexpr uint32_t kTeskarHelp = 1000;  // the control
inline constexpr uint32_t kHelpBeltSize = 1020;
// Shared by the BevelOuterWidth, BevelInnerWidth and BorderWidth edits, whose ranges depend on one
// another.
inline constexpr uint32_t kHelpFrameWidths = 1021;
inline constexpr uint32_t kHelpBorderColor = 1022;
inline constexpr uint32_t kHelpFigures = 1023;
inline constexpr uint32_t kHelpFrameType = 1024;
// Shared by LessThanLo and GreaterThanHi, which decide whether a level exactly on a limit counts
// as beyond it.
inline constexpr uint32_t kHelpLimitFlags = 1025;
inline constexpr uint32_t kHelpBeltColors = 1026;
// Shared by the LoLimit and HiLimit edits.
inline constexpr uint32_t kHelpLimits = 1027;
inline constexpr uint32_t kHelpJointBevelWidth = 1028;
inline constexpr uint32_t kHelpJointColor = 1029;
inline constexpr uint32_t kHelpJointSize = 1030;
inline constexpr uint32_t kHelpLabelColor = 1031;
inline constexpr uint32_t kHelpLevel = 1032;
// Shared by the Min and Max edits.
inline constexpr uint32_t kHelpRange = 1033;
inline constexpr uint32_t kHelpLabels = 1034;
// Shared by the MinPosition and MaxPosition edits.
inline constexpr uint32_t kHelpPositions = 1035;
inline constexpr uint32_t kHelpMeterType = 1036;
inline constexpr uint32_t kHelpMouseIcon = 1037;
// The first page's list bound to MousePointer2 uses it.
inline constexpr uint32_t kHelpMousePointer = 1038;
inline constexpr uint32_t kHelpNeedleColor = 1039;
inline constexpr uint32_t kHelpNeedleLength = 1040;
inline constexpr uint32_t kHelpNeedleType = 1041;
inline constexpr uint32_t kHelpNeedleWidth = 1042;
inline constexpr uint32_t kHelpPanelColor = 1043;
inline constexpr uint32_t kHelpPanelPicture = 1044;
inline constexpr uint32_t kHelpPanelPictureMode = 1045;
inline constexpr uint32_t kHelpScaleColor = 1046;
inline constexpr uint32_t kHelpScaleDivision = 1047;
inline constexpr uint32_t kHelpScaleLength = 1048;
inline constexpr uint32_t kHelpScaleLineWidth = 1049;
inline constexpr uint32_t kHelpScaleValueColor = 1050;
inline constexpr uint32_t kHelpShowBelts = 1051;
inline constexpr uint32_t kHelpShowScaleValue = 1052;
inline constexpr uint32_t kHelpTitleLabels = 1053;
// Event contexts start at 1070, apart from the property contexts that end at 1053.
inline constexpr uint32_t kHelpChange = 1070;
inline constexpr uint32_t kHelpLimitEvents = 1071;
inline constexpr uint32_t kHelpRangeEvents = 1072;

}  // namespace teskar
