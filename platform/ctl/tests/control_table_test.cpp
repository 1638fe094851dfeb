// A table that contradicts itself is refused when it is built.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ctl/control_members.h"

namespace {

// The fields a, b, rim and level exist only as member-pointer targets for the tables below. Each
// test builds its ControlTable directly, so GetControlTable throws if anything asks the control
// for one.
class Probe final : public COleControl {
 public:
  const ControlClass& GetControlClass() const override {
    // A default-constructed class is enough, because these tests only check how a table is built
    // and described.
    static const ControlClass cls;
    return cls;
  }
  const ControlTable& GetControlTable() const override { throw std::logic_error("not used"); }
  int16_t a = 0, b = 0;
  OLE_COLOR rim = 0;
  float level = 0;
};

// Positions {1,3} leave 2 unused and {1,1} uses 1 twice, so both throw while the table is being
// built. {2,1} covers 1 and 2, so the order of members in the table need not match their stream
// order.
TEST(ControlTable, StreamPositionsMustRunWithoutGaps) {
  EXPECT_THROW(ControlTable({MemberProperty<PropType::Short>("A", &Probe::a, 0).Stream(1),
                             MemberProperty<PropType::Short>("B", &Probe::b, 0).Stream(3)},
                            {}),
               std::logic_error);
  EXPECT_THROW(ControlTable({MemberProperty<PropType::Short>("A", &Probe::a, 0).Stream(1),
                             MemberProperty<PropType::Short>("B", &Probe::b, 0).Stream(1)},
                            {}),
               std::logic_error);
  EXPECT_NO_THROW(ControlTable({MemberProperty<PropType::Short>("A", &Probe::a, 0).Stream(2),
                                MemberProperty<PropType::Short>("B", &Probe::b, 0).Stream(1)},
                               {}));
}

TEST(ControlTable, OnlyOneDefaultMember) {
  // Marking a second member as default throws at construction; the later mark does not replace the
  // earlier one.
  EXPECT_THROW(ControlTable({MemberProperty<PropType::Short>("A", &Probe::a, 0).DefaultMember(),
                             MemberProperty<PropType::Short>("B", &Probe::b, 0).DefaultMember()},
                            {}),
               std::logic_error);
}

TEST(ControlTable, StockMaskHoldsExactlyTheDeclaredStockProperties) {
  // Five stock properties are declared, but only four of them can contribute bits to the mask.
  ControlTable table({StockProperty(Stock::BackColor), StockProperty(Stock::BorderStyle), StockProperty(Stock::Enabled),
                      StockProperty(Stock::Appearance), StockProperty(Stock::hWnd)},
                     {});
  EXPECT_EQ(table.StockMask(), 0xE1u);  // DyLevel's mask: hWnd has no bit
}

// The type information names what the VARTYPE alone hides: colours (custom or
// stock, whatever their name) are OLE_COLOR, the stock font an IFontDisp, an
// enumerated property its enumeration; everything else names nothing.
TEST(ControlTable, TypeInformationNamesColoursFontsAndEnumerations) {
  ControlTable table({MemberProperty<PropType::Color>("Rim", &Probe::rim, 0),
                      MemberProperty<PropType::Short>("Style", &Probe::a, 0).Enum("StyleConstants"),
                      MemberProperty<PropType::Short>("Count", &Probe::b, 0), StockProperty(Stock::BackColor),
                      StockProperty(Stock::ForeColor), StockProperty(Stock::Font), StockProperty(Stock::BorderStyle),
                      StockProperty(Stock::hWnd), StockMethod(Stock::Refresh)},
                     {});
  // GUID_NULL and an empty help file are enough here, since only member names, types and type
  // names are checked.
  InterfaceDesc d = table.DescribeDispatch("_DProbe", GUID_NULL, "");
  struct Case {
    const char* name;
    VARTYPE type;
    const char* typeName;
  };
  // Rim, BackColor and hWnd all share VT_I4, so only typeName tells a colour from a plain long.
  // Style and Count share VT_I2 and differ only by the enumeration.
  for (Case c : {Case{"Rim", VT_I4, "OLE_COLOR"}, Case{"Style", VT_I2, "StyleConstants"}, Case{"Count", VT_I2, ""},
                 Case{"BackColor", VT_I4, "OLE_COLOR"}, Case{"ForeColor", VT_I4, "OLE_COLOR"},
                 Case{"Font", VT_DISPATCH, "IFontDisp"}, Case{"BorderStyle", VT_I2, ""}, Case{"hWnd", VT_I4, ""},
                 Case{"Refresh", VT_EMPTY, ""}}) {
    const MemberDesc* m = d.FindMember(c.name);
    ASSERT_TRUE(m) << c.name;
    EXPECT_EQ(m->type, c.type) << c.name;
    EXPECT_EQ(m->typeName, c.typeName) << c.name;
  }
}

// The default member's DISPID 0 copy comes after the last property, before
// the methods that follow; it is hidden with the member's help context, or
// listed plainly with none when the table says so.
TEST(ControlTable, TheDefaultValueEntryFollowsTheLastProperty) {
  struct Case {
    DefaultEntry entry;
    bool hidden;
    uint32_t helpContext;
  };
  // Each case builds the same table in one DefaultEntry mode. HiddenWithHelp expects the
  // DISPID_VALUE copy to be hidden and to carry Level's help context 7; Plain expects it visible
  // with context 0.
  for (Case c : {Case{DefaultEntry::HiddenWithHelp, true, 7}, Case{DefaultEntry::Plain, false, 0}}) {
    ControlTable table({StockProperty(Stock::BackColor),
                        MemberProperty<PropType::Float>("Level", &Probe::level, 0).Help(7).DefaultMember(c.entry),
                        StockProperty(Stock::hWnd), MemberProperty<PropType::Short>("Count", &Probe::b, 0),
                        StockMethod(Stock::Refresh), StockMethod(Stock::AboutBox)},
                       {});
    InterfaceDesc d = table.DescribeDispatch("_DProbe", GUID_NULL, "");
    std::vector<std::string> names;
    for (const MemberDesc& m : d.members) names.push_back(m.name);
    // The stock hWnd and the custom Count come after Level yet before _Level. So the copy is
    // placed after every property, not right after the default member, and the methods follow it.
    EXPECT_EQ(names,
              (std::vector<std::string>{"BackColor", "Level", "hWnd", "Count", "_Level", "Refresh", "AboutBox"}));
    const MemberDesc* entry = d.FindMember(DISPID_VALUE);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->hidden, c.hidden);
    EXPECT_EQ(entry->helpContext, c.helpContext);
    EXPECT_EQ(d.FindMember("Level")->helpContext, 7u) << "the member itself keeps its help context";
    EXPECT_FALSE(d.FindMember("Level")->hidden);
  }
}

// A colour property, though carried as VT_I4, and a float property are both refused an
// enumeration. So is the stock BorderStyle, even though it is VT_I2.
TEST(ControlTable, OnlyAnIntegerPropertyTakesAnEnumeration) {
  EXPECT_THROW(ControlTable({MemberProperty<PropType::Color>("Rim", &Probe::rim, 0).Enum("StyleConstants")}, {}),
               std::logic_error);
  EXPECT_THROW(ControlTable({MemberProperty<PropType::Float>("Level", &Probe::level, 0).Enum("StyleConstants")}, {}),
               std::logic_error);
  EXPECT_THROW(ControlTable({StockProperty(Stock::BorderStyle).Enum("StyleConstants")}, {}), std::logic_error);
}

}  // namespace

#include "ctl/module_state.h"

namespace {

// A ModuleStateScope makes its state current for its lifetime and then puts back the state it
// replaced, so nested scopes unwind in reverse order.
TEST(ModuleState, AScopeSwitchesAndRestoresTheCallersState) {
  ModuleState other;
  other.strings[1] = "other";
  ModuleState* before = AfxGetModuleState();
  {
    ModuleStateScope scope(other);
    EXPECT_EQ(AfxGetModuleState(), &other);
    EXPECT_EQ(AfxLoadString(1), "other");
    {
      ModuleStateScope inner(AfxGetStaticModuleState());
      EXPECT_EQ(AfxGetModuleState(), &AfxGetStaticModuleState());
    }
    EXPECT_EQ(AfxGetModuleState(), &other);
  }
  EXPECT_EQ(AfxGetModuleState(), before);
  // Back in the caller's state, an id with no string yields an empty string.
  EXPECT_EQ(AfxLoadString(12345), "");
}

}  // namespace
