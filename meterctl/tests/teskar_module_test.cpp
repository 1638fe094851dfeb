// What the Teskar module's registered library describes of the meter (its
// registration and unregistration are a row of ctlmodule's every_module_test).
#include <gtest/gtest.h>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "registered_module.h"

namespace {

// The library's GUID; it is loaded by this GUID at version 1.0 after registration.
constexpr GUID kTeskarLib = MakeGuid("{725EB248-106E-11D0-A949-0040051A7A82}");

// Registers the module with regsvr into a temporary registry, loads the registered type library
// and checks its name, help file, locale, dispatch and event interfaces and enums.
TEST(TeskarModule, TheRegisteredLibraryDescribesTheMeter) {
  TempRegistry temp;
  ASSERT_TRUE(RunRegsvr(temp, {TESKAR_PATH}));
  ComPtr<ITypeLib> lib;
  ASSERT_TRUE(LoadRegisteredLibrary(kTeskarLib, 1, 0, lib));
  const TypeLibraryDesc& desc = lib->Description();
  EXPECT_EQ(desc.name, "TeskarLib");
  EXPECT_EQ(desc.helpFile, "teskar.hlp");
  // 0x409 is the LCID for US English.
  EXPECT_EQ(desc.lcid, 0x409u);
  // The class itself: a row of ctlmodule's every_control_test.

  const InterfaceDesc* dispatch = desc.FindInterface(MakeGuid("{725EB249-106E-11D0-A949-0040051A7A82}"));
  ASSERT_NE(dispatch, nullptr);
  EXPECT_EQ(dispatch->name, "_DTeskar");
  EXPECT_EQ(dispatch->helpString, "Dispatch interface for Teskar Control");
  // TYPEFLAG_FHIDDEN keeps the raw dispinterface out of object browsers.
  EXPECT_TRUE(dispatch->flags & TYPEFLAG_FHIDDEN);
  struct Member {
    const char* name;
    DISPID dispid;
    uint32_t help;
    std::string typeName;
    uint32_t bindFlags;
    bool hidden;
  };
  // Bindable plus request-edit; Level adds display-bind and default-bind, marking it as the
  // property a container binds data to by default.
  const uint32_t bound = FUNCFLAG_FBINDABLE | FUNCFLAG_FREQUESTEDIT;
  // BevelOuterWidth's help context 1021 is also the one raised by refused BevelInnerWidth and
  // BorderWidth puts. MousePointer2 alone is hidden with no help context, and _Level shares
  // Level's binding flags at dispid 0.
  const Member members[] = {
      {"BorderColor", 1, 1022, "OLE_COLOR", 0, false},
      {"LessThanLo", 24, 1025, "", 0, false},
      {"FrameType", 30, 1024, "FrameTypeConstants", 0, false},
      {"BevelOuterWidth", 31, 1021, "", 0, false},
      {"MeterType", 34, 1036, "MeterTypeConstants", 0, false},
      {"PanelPicture", 35, 1044, "IPictureDisp", 0, false},
      {"NeedleType", 46, 1041, "NeedleTypeConstants", 0, false},
      {"PanelPictureMode", 48, 1045, "PictureModeConstants", 0, false},
      {"MouseIcon", 49, 1037, "IPictureDisp", 0, false},
      {"MousePointer", 50, 1038, "MousePointerConstants", 0, false},
      {"MousePointer2", 51, 0, "", 0, true},
      {"Level", 52, 1032, "", bound | FUNCFLAG_FDISPLAYBIND | FUNCFLAG_FDEFAULTBIND, false},
      // The default value is listed, with no help context of its own.
      {"_Level", 0, 0, "", bound | FUNCFLAG_FDISPLAYBIND | FUNCFLAG_FDEFAULTBIND, false},
      {"BackColor", -501, 0, "OLE_COLOR", bound, false},
      {"Enabled", -514, 0, "", bound, false},
      {"Font", -512, 0, "IFontDisp", FUNCFLAG_FBINDABLE, false},
      {"hWnd", -515, 0, "", 0, false},
  };
  // Each row must find its member before any field is compared; every failure message names the
  // member.
  for (const Member& m : members) {
    const MemberDesc* d = dispatch->FindMember(m.name);
    ASSERT_NE(d, nullptr) << m.name;
    EXPECT_EQ(d->dispid, m.dispid) << m.name;
    EXPECT_EQ(d->helpContext, m.help) << m.name;
    EXPECT_EQ(d->typeName, m.typeName) << m.name;
    EXPECT_EQ(d->bindFlags, m.bindFlags) << m.name;
    EXPECT_EQ(d->hidden, m.hidden) << m.name;
  }
  // The read-only kind matches the put of hWnd being refused with an exception.
  EXPECT_EQ(dispatch->FindMember("hWnd")->kind, MemberKind::ReadOnlyProperty);
  // PanelPicture is typed VT_DISPATCH, in line with a put of a number being refused as a type
  // mismatch.
  EXPECT_EQ(dispatch->FindMember("PanelPicture")->type, VT_DISPATCH);

  const InterfaceDesc* events = desc.FindInterface(MakeGuid("{725EB24A-106E-11D0-A949-0040051A7A82}"));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->name, "_DTeskarEvents");
  EXPECT_EQ(events->helpString, "Event interface for Teskar Control");
  struct Event {
    const char* name;
    DISPID dispid;
    uint32_t help;
    std::vector<VARTYPE> params;
  };
  // OverLimit and UnderLimit share help context 1071 with InsideLimit, which adds an I2 argument
  // after the level; the Range events do the same at 1072. Error carries seven parameters, two of
  // them by reference.
  for (const Event& e :
       {Event{"Change", 1, 1070, {VT_R8}}, Event{"OverLimit", 2, 1071, {VT_R8}}, Event{"UnderLimit", 3, 1071, {VT_R8}},
        Event{"InsideLimit", 4, 1071, {VT_R8, VT_I2}}, Event{"OverRange", 5, 1072, {VT_R8}},
        Event{"UnderRange", 6, 1072, {VT_R8}}, Event{"InsideRange", 7, 1072, {VT_R8, VT_I2}},
        Event{"Click", -600, 0, {}}, Event{"MouseDown", -605, 0, {VT_I2, VT_I2, VT_I4, VT_I4}},
        Event{"Error", -608, 0, {VT_I2, VT_BYREF | VT_BSTR, VT_I4, VT_BSTR, VT_BSTR, VT_I4, VT_BYREF | VT_BOOL}}}) {
    const MemberDesc* d = events->FindMember(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    EXPECT_EQ(d->dispid, e.dispid) << e.name;
    EXPECT_EQ(d->helpContext, e.help) << e.name;
    // Types are gathered in declaration order, so a reordered parameter fails as surely as a wrong
    // type.
    std::vector<VARTYPE> types;
    for (const ParamDesc& p : d->params) types.push_back(p.type);
    EXPECT_EQ(types, e.params) << e.name;
  }

  // Each row gives an enum's constant count and checks one constant, by index, for its name, value
  // and help string.
  struct Enum {
    const char* name;
    size_t count;
    size_t index;
    const char* constant;
    int32_t value;
    const char* help;
  };
  // MousePointerConstants has 17 constants, yet its last, mpCustom at index 16, has value 99, the
  // value MousePointer accepts while 16 through 98 are refused.
  for (const Enum& e : {Enum{"FrameTypeConstants", 5, 0, "ftNone", 0, "平面"},
                        Enum{"PictureModeConstants", 10, 9, "pmRightBottomOuter", 9, "拡大右下合わせ"},
                        Enum{"MousePointerConstants", 17, 16, "mpCustom", 99, "ﾕｰｻﾞ定義"},
                        Enum{"MousePointerConstants", 17, 6, "mpSizeNESW", 6, "ｻｲｽﾞ（右上-左下）"},
                        Enum{"MeterTypeConstants", 2, 1, "mtEllipse", 1, "円型"},
                        Enum{"NeedleTypeConstants", 2, 1, "ntTriangle", 1, "三角"}}) {
    const EnumDesc* d = desc.FindEnum(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    ASSERT_EQ(d->constants.size(), e.count) << e.name;
    EXPECT_EQ(d->constants[e.index].name, e.constant);
    EXPECT_EQ(d->constants[e.index].value, e.value);
    EXPECT_EQ(d->constants[e.index].helpString, e.help);
  }
  // The library reference is released first, so CoFreeUnusedLibraries can unload the module once
  // nothing of it is in use.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
