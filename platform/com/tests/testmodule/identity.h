#pragma once
// The two builds of the test module differ only in their identity, so that
// two of them can be registered side by side.
#include "com/guid.h"

#if TESTMODULE_VARIANT == 2
inline constexpr CLSID kGaugeClsid = MakeGuid("{B2B46AC8-2B54-4C3A-B339-D2C3F868E447}");
inline constexpr GUID kLibraryGuid = MakeGuid("{D6D27BC8-A287-454C-8A06-7FA1DC9F51C0}");
inline constexpr const char* kProgId = "COMTEST.GaugeB.1";
inline constexpr const char* kLibraryName = "ComTestLibB";
#else
inline constexpr CLSID kGaugeClsid = MakeGuid("{4AC46DFF-211F-4841-BA39-12370204128C}");
inline constexpr GUID kLibraryGuid = MakeGuid("{858F8568-4CB8-4961-B953-23937ACB45A3}");
inline constexpr const char* kProgId = "COMTEST.Gauge.1";
inline constexpr const char* kLibraryName = "ComTestLib";
#endif
inline constexpr IID kDispatchIid = MakeGuid("{ED2BA388-8FE3-429D-AB77-3EAB1AB71CE0}");
inline constexpr IID kEventsIid = MakeGuid("{DA220BD0-DCBD-4647-9D7E-D302E63C1033}");

// Names and numbers the tests check.
inline constexpr DISPID kDispidChange = 1;
inline constexpr uint32_t kLevelHelpContext = 1234;
inline constexpr const char* kHelpFile = "ComTest.hlp";
