/*
 * Fixes the identifiers that the test control module registers and the tests look up: class,
 * interface and library GUIDs, ProgIDs, the library version, string ids of the module's text table
 * and help contexts. The module, the control and the tests all read these constants, so a change
 * here moves registry keys and expected values together.
 */
#pragma once
// The test control's identity, numbers and texts.
#include "com/guid.h"
#include "ctlmodule/module_versions.h"

inline constexpr CLSID kTestGaugeClsid = MakeGuid("{6B1C9D40-5E3A-4C1F-9A62-3F7E0D2B8C11}");
inline constexpr IID kTestGaugeDispatchIid = MakeGuid("{6B1C9D41-5E3A-4C1F-9A62-3F7E0D2B8C11}");
inline constexpr IID kTestGaugeEventsIid = MakeGuid("{6B1C9D42-5E3A-4C1F-9A62-3F7E0D2B8C11}");
inline constexpr CLSID kTestGaugePageClsid = MakeGuid("{6B1C9D43-5E3A-4C1F-9A62-3F7E0D2B8C11}");
inline constexpr CLSID kStockColorPageClsid = MakeGuid("{0BE35201-8F91-11CE-9DE3-00AA004BB851}");
inline constexpr ctlmodule::ModuleVersion kTestCtlVersion{MakeGuid("{6B1C9D4F-5E3A-4C1F-9A62-3F7E0D2B8C11}"), 1, 1};
inline constexpr const char* kTestGaugeProgId = "TESTCTL.TestGaugeCtrl.1";
inline constexpr const char* kTestGaugePageProgId = "TESTCTL.TestGaugePropPage.1";

inline constexpr uint32_t kUserTypeNameId = 7;
inline constexpr uint32_t kPageNameId = 8;
inline constexpr uint32_t kInvalidValueId = 107;
inline constexpr uint32_t kHelpValue = 1303;
inline constexpr uint32_t kHelpFrame = 1302;
inline constexpr uint32_t kHelpChange = 1305;
