// A property a later version added is read only from a stream of that version.
#include <gtest/gtest.h>

#include "ctl/control_members.h"

namespace {

class Lamp final : public COleControl {
 public:
  Lamp() { InitializeIIDs(GUID_NULL, GUID_NULL); }
  const ControlClass& GetControlClass() const override {
    static const ControlClass cls;
    return cls;
  }
  const ControlTable& GetControlTable() const override {
    static const ControlTable table(
        {MemberProperty<PropType::Short>("Value", &Lamp::value, 0).Stream(1),
         MemberProperty<PropType::String>("LampLabel", &Lamp::label, "").Stream(2).OnlyInStreamVersion(0x00010001)},
        {});
    return table;
  }
  void DoPropExchange(CPropExchange& px) override {
    ExchangeVersion(px, 0x00010001);
    ExchangeOwnProperties(px);  // no framework part: the test writes only the control's own
  }
  int16_t value = 0;
  std::string label;
};

HRESULT LoadBytes(Lamp& lamp, std::vector<uint8_t> bytes) {
  auto stream = MakeComObject<MemoryStream>(std::move(bytes));
  return lamp.Load(stream.Get());
}

TEST(VersionedProperty, ReadOnlyFromItsOwnVersion) {
  auto lamp = MakeComObject<Lamp>();
  // Version 1.0 ends after Value.
  ASSERT_EQ(LoadBytes(*lamp, {0x00, 0x00, 0x01, 0x00, 0x07, 0x00}), S_OK) << lamp->LastStreamError();
  EXPECT_EQ(lamp->value, 7);
  EXPECT_EQ(lamp->label, "");
  EXPECT_EQ(lamp->GetLoadedVersion(), 0x00010000u);
  // Version 1.1 holds the label.
  ASSERT_EQ(LoadBytes(*lamp, {0x01, 0x00, 0x01, 0x00, 0x07, 0x00, 0x02, 'o', 'n'}), S_OK);
  EXPECT_EQ(lamp->label, "on");
  // Saving always writes the current version, label included.
  auto out = MakeComObject<MemoryStream>();
  ASSERT_EQ(lamp->Save(out.Get(), true), S_OK);
  EXPECT_EQ(out->bytes(), (std::vector<uint8_t>{0x01, 0x00, 0x01, 0x00, 0x07, 0x00, 0x02, 'o', 'n'}));
}

}  // namespace
