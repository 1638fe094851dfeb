// A table that contradicts itself is refused when it is built.
#include <stdexcept>

#include <gtest/gtest.h>

#include "ctl/control_members.h"

namespace {

class Probe final : public COleControl {
 public:
  const ControlClass& GetControlClass() const override {
    static const ControlClass cls;
    return cls;
  }
  const ControlTable& GetControlTable() const override { throw std::logic_error("not used"); }
  int16_t a = 0, b = 0;
};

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
  EXPECT_THROW(ControlTable({MemberProperty<PropType::Short>("A", &Probe::a, 0).DefaultMember(),
                             MemberProperty<PropType::Short>("B", &Probe::b, 0).DefaultMember()},
                            {}),
               std::logic_error);
}

TEST(ControlTable, StockMaskHoldsExactlyTheDeclaredStockProperties) {
  ControlTable table({StockProperty(Stock::BackColor), StockProperty(Stock::BorderStyle),
                      StockProperty(Stock::Enabled), StockProperty(Stock::Appearance), StockProperty(Stock::hWnd)},
                     {});
  EXPECT_EQ(table.StockMask(), 0xE1u);  // DyLevel's mask: hWnd has no bit
}

}  // namespace

#include "ctl/module_state.h"

namespace {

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
  EXPECT_EQ(AfxLoadString(12345), "");
}

}  // namespace
