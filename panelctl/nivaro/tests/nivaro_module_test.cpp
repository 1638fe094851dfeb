// What the Nivaro module's registered library describes: the controls'
// interfaces, members and enumerations, and the properties' types (its
// registration and unregistration are a row of ctlmodule's every_module_test).
#include <gtest/gtest.h>

#include <algorithm>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "registered_module.h"
#include "temp_registry.h"

namespace {

// Identifies the library that SetUp loads at version 1.1. The registration that RunRegsvr writes
// into temp_ has to list it, or every test stops in SetUp.
constexpr GUID kNivaroLib = MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}");

// The interfaces, members and enumerations of the controls as the registered
// library describes them, one row a fact.
struct InterfaceFact {
  // Looked up with FindInterface; a row whose interface is missing stops the whole test.
  GUID iid;
  // Compared with the name the library gives, and also used to label failure messages.
  const char* name;
  bool hidden;  // a dispatch interface is hidden; an event interface's flag is not checked
};

// Compared by value in the member loop, so no expected dispid in kMembers may equal it.
constexpr DISPID kAnyDispid = -999;

// Each row finds its interface by iid and then the member by name. The help context is always
// compared; the dispid is compared only when it is not kAnyDispid.
struct MemberFact {
  GUID iid;
  const char* member;
  DISPID dispid;  // kAnyDispid: not checked
  uint32_t helpContext;
};

// A count of 0 skips only the size check. The index is still checked against the real size, so the
// VolumeTypeConstants row with index 1 still needs at least two constants.
struct EnumFact {
  const char* enumeration;
  size_t count;  // 0: not checked
  size_t index;
  const char* name;        // nullptr: not checked
  const char* helpString;  // nullptr: not checked
};

// kDyRotaryDispatch has no row in kInterfaces, but the member rows still need FindInterface to
// find it.
constexpr GUID kDyLevelDispatch = MakeGuid("{D8D2266A-4A94-11CF-996F-444553540000}");
constexpr GUID kDyLevelEvents = MakeGuid("{D8D2266B-4A94-11CF-996F-444553540000}");
constexpr GUID kDyMeterDispatch = MakeGuid("{D8D22664-4A94-11CF-996F-444553540000}");
constexpr GUID kDyMeterEvents = MakeGuid("{D8D22665-4A94-11CF-996F-444553540000}");
constexpr GUID kDySwitchEvents = MakeGuid("{D8D2266E-4A94-11CF-996F-444553540000}");
constexpr GUID kDyRotaryDispatch = MakeGuid("{D8D22670-4A94-11CF-996F-444553540000}");
constexpr GUID kDyRotaryEvents = MakeGuid("{D8D22671-4A94-11CF-996F-444553540000}");

// Only the dispatch rows are marked hidden. Rows with false check the name only, never that the
// flag is clear.
const InterfaceFact kInterfaces[] = {
    {kDyLevelDispatch, "_DDyLevel", true},        {kDyLevelEvents, "_DDyLevelEvents", false},
    {kDyMeterDispatch, "_DDyMeter", true},        {kDyMeterEvents, "_DDyMeterEvents", false},
    {kDySwitchEvents, "_DDySwitchEvents", false}, {kDyRotaryEvents, "_DDyRotaryEvents", false},
};

// Rows with kAnyDispid check only that the member exists and what its help context is.
const MemberFact kMembers[] = {
    {kDyLevelDispatch, "Value", 1, 1303},
    {kDyLevelDispatch, "HiLimit", 5, 1303},
    {kDyLevelDispatch, "LoColor", 6, 1304},
    {kDyLevelDispatch, "FrameColor", 9, 1302},
    {kDyLevelDispatch, "FrameType", 10, 1302},
    {kDyLevelDispatch, "LevelType", 13, 1304},
    {kDyLevelDispatch, "_Value", 0, 1303},
    {kDyLevelEvents, "InsideLimit", 1, 1306},
    {kDyLevelEvents, "PassLimit", 4, 1306},
    {kDyLevelEvents, "Change", 5, 1305},
    {kDySwitchEvents, "Change", kAnyDispid, 1605},
    {kDySwitchEvents, "On", kAnyDispid, 1605},
    {kDySwitchEvents, "Off", kAnyDispid, 1605},
    {kDyRotaryEvents, "Change", kAnyDispid, 1507},
    {kDyRotaryDispatch, "KnobColor", kAnyDispid, 1506},
    {kDyRotaryDispatch, "MaxPosition", kAnyDispid, 1503},
};

// The two KnobTypeConstants rows check different things: the name of the constant at index 0 and
// the help string of the constant at index 1.
const EnumFact kEnums[] = {
    {"FrameTypeConstants", 5, 1, "ftSunk", "窪み"},
    {"LevelTypeConstants", 2, 1, "ltHorz", "横"},
    {"MeterTypeConstants", 2, 0, "mtInst", "計器型"},
    {"MeterTypeConstants", 2, 1, "mtSpeed", "丸型"},
    {"SwitchTypeConstants", 4, 3, "stHorzSlide", "横形スライド"},
    {"VolumeTypeConstants", 0, 1, "vtSwitch", "段階付き"},
    {"KnobTypeConstants", 0, 0, "ktEllipse", nullptr},
    {"KnobTypeConstants", 0, 1, nullptr, "三角"},
};

// Every test gets a fresh temporary registry, registers the module into it and loads the library
// from it.
class NivaroLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // An assert in SetUp ends the test before its body runs, with lib_ left empty.
    ASSERT_TRUE(RunRegsvr(temp_, {NIVARO_PATH}));
    ASSERT_TRUE(LoadRegisteredLibrary(kNivaroLib, 1, 1, lib_));
  }
  void TearDown() override {
    // The library is released first, so that when CoFreeUnusedLibraries runs, the module no longer
    // has this library object in use.
    lib_.Reset();
    CoFreeUnusedLibraries();
  }
  // Reads the description through lib_ on every call, so it must not be called after lib_ has been
  // reset.
  const TypeLibraryDesc& Desc() { return lib_->Description(); }

  // Destroyed after TearDown, so registrations made during a test last until the fixture itself is
  // gone.
  TempRegistry temp_;
  ComPtr<ITypeLib> lib_;
};

TEST_F(NivaroLibrary, DescribesTheControlsInterfacesMembersAndEnumerations) {
  for (const InterfaceFact& f : kInterfaces) {
    const InterfaceDesc* found = Desc().FindInterface(f.iid);
    ASSERT_NE(found, nullptr) << f.name;
    EXPECT_EQ(found->name, f.name);
    if (f.hidden) {
      EXPECT_TRUE(found->flags & TYPEFLAG_FHIDDEN) << f.name;
    }
  }
  for (const MemberFact& f : kMembers) {
    const InterfaceDesc* owner = Desc().FindInterface(f.iid);
    ASSERT_NE(owner, nullptr) << f.member;
    const MemberDesc* m = owner->FindMember(f.member);
    ASSERT_NE(m, nullptr) << owner->name << "." << f.member;
    if (f.dispid != kAnyDispid) {
      EXPECT_EQ(m->dispid, f.dispid) << owner->name << "." << f.member;
    }
    EXPECT_EQ(m->helpContext, f.helpContext) << owner->name << "." << f.member;
  }
  for (const EnumFact& f : kEnums) {
    const EnumDesc* e = Desc().FindEnum(f.enumeration);
    ASSERT_NE(e, nullptr) << f.enumeration;
    // The size is checked before the index, so a wrong count is reported as a count failure rather
    // than as an out-of-range index.
    if (f.count != 0) {
      ASSERT_EQ(e->constants.size(), f.count) << f.enumeration;
    }
    // This guard keeps the indexing below within the constants that the enumeration really has.
    ASSERT_LT(f.index, e->constants.size()) << f.enumeration;
    if (f.name) {
      EXPECT_EQ(e->constants[f.index].name, f.name) << f.enumeration;
    }
    if (f.helpString) {
      EXPECT_EQ(e->constants[f.index].helpString, f.helpString) << f.enumeration;
    }
  }
}

// DyRotary's Change carries the value and the step it left.
TEST_F(NivaroLibrary, DyRotarysChangeCarriesThePreviousStep) {
  const MemberDesc* change = Desc().FindInterface(kDyRotaryEvents)->FindMember("Change");
  ASSERT_NE(change, nullptr);
  // Two parameters are required first, so that index 1 below is valid.
  ASSERT_EQ(change->params.size(), 2u);
  EXPECT_EQ(change->params[1].name, "PrevRotationValue");
}

// A caller listing a control's properties from the registered library sees
// which hold colours and which take an enumeration's constants, and every
// enumeration named is one the library carries.
TEST_F(NivaroLibrary, RegisteredPropertiesNameTheirColourAliasAndTheirEnumerations) {
  const TypeLibraryDesc& desc = Desc();
  struct Case {
    const char* coclass;
    std::vector<std::string> typed;  // name=typeName of every property naming a type, sorted
  };
  for (const Case& c :
       {Case{"DyLevel",
             {"BackColor=OLE_COLOR", "FrameColor=OLE_COLOR", "FrameType=FrameTypeConstants", "HiColor=OLE_COLOR",
              "LevelType=LevelTypeConstants", "LoColor=OLE_COLOR", "MiddleColor=OLE_COLOR"}},
        Case{"DyDigit", {"BackColor=OLE_COLOR", "FrameType=FrameTypeConstants", "LedColor=OLE_COLOR"}}}) {
    // The coclass is found by its name; its dispatch interface is then found through dispatchIid.
    auto coclass = std::find_if(desc.coclasses.begin(), desc.coclasses.end(),
                                [&](const CoClassDesc& k) { return k.name == c.coclass; });
    ASSERT_NE(coclass, desc.coclasses.end()) << c.coclass;
    const InterfaceDesc* dispatch = desc.FindInterface(coclass->dispatchIid);
    ASSERT_NE(dispatch, nullptr) << c.coclass;
    std::vector<std::string> typed;
    for (const MemberDesc& m : dispatch->members) {
      // Members without a type name, and methods, are skipped, so only typed properties are
      // collected.
      if (m.typeName.empty() || m.kind == MemberKind::Method) continue;
      typed.push_back(m.name + "=" + m.typeName);
      // A typed property that is not a colour must be a VT_I2 and must name an enumeration the
      // library carries; a colour must be a VT_I4.
      if (m.typeName != "OLE_COLOR") {
        EXPECT_EQ(m.type, VT_I2) << m.name;
        EXPECT_NE(desc.FindEnum(m.typeName), nullptr) << m.typeName;
      } else {
        EXPECT_EQ(m.type, VT_I4) << m.name;
      }
    }
    // Sorting makes the comparison independent of the order in which the library lists its
    // members; the expected lists are already sorted.
    std::sort(typed.begin(), typed.end());
    EXPECT_EQ(typed, c.typed) << c.coclass;
  }
  // Only this test unregisters. It releases the library first and then fails if unregistration
  // with -u fails.
  lib_.Reset();
  ASSERT_TRUE(RunRegsvr(temp_, {"-u", NIVARO_PATH}));
}

}  // namespace
