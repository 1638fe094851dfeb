// Every value control loaded from a stream whose value is not a number: the
// next number put is a change like any other (taken, Change fired with the
// NaN as the previous value, the zone events from there, repainted, marked
// modified), so a container that saves only modified controls keeps it. A
// not-a-number put is still ignored.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "dymeter_ctrl.h"
#include "dymeter_identity.h"
#include "dyrotary_ctrl.h"
#include "dyrotary_identity.h"
#include "hosted_control_test.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"

using namespace nivaro;
using namespace teskar;

namespace {

using ::testing::ElementsAreArray;

// One row per control: its value property, the type it stores the value in,
// and the events (by DISPID) a put of 0.5 over a stored NaN fires.
template <class ControlClass, const ctlmodule::ControlIdentity& identity, const char16_t* property, class StoredValue,
          DISPID... fired>
struct ValueControlRow {
  using Control = ControlClass;
  using Value = StoredValue;
  static constexpr const IID& kEvents = identity.eventsIid;
  static constexpr const char16_t* kProperty = property;
  static std::vector<DISPID> Fired() { return {fired...}; }
};

constexpr char16_t kValue[] = u"Value";
constexpr char16_t kLevel[] = u"Level";

// Change; a NaN is in no zone below or inside the band, so the previous
// value is judged as coming from above: InsideLimit, PassLimit (3).
using DyLevelRow = ValueControlRow<CDyLevelCtrl, kDyLevelIdentity, kValue, float, 5, 1, 4>;
using DyDigitRow = ValueControlRow<CDyDigitCtrl, kDyDigitIdentity, kValue, float, 1, 2, 5>;  // as DyLevel
// Decided by the new value's zone (the band), from which a NaN is neither below nor above.
using DyMeterRow = ValueControlRow<CDyMeterCtrl, kDyMeterIdentity, kValue, float, 1>;
using DyRotaryRow = ValueControlRow<CDyRotaryCtrl, kDyRotaryIdentity, kValue, float, 1>;
// Teskar stores its Level as a double. A NaN lies in the middle zones (every
// comparison is false), as does 0.5.
using TeskarRow = ValueControlRow<CTeskarCtrl, kTeskarIdentity, kLevel, double, 1>;

// A value as read from the control: a float (panel controls) or a double (Teskar).
double Number(const Variant& v) { return v.vt() == VT_R4 ? v.R4() : v.R8(); }

// The PrevValue / PrevLevel an event passed: by reference (panel controls) or by value (Teskar).
double FirstArgument(std::span<Variant> args) {
  if (args.empty()) return 0.0;
  if (args[0].vt() == (VT_BYREF | VT_R4)) return *args[0].RefTarget<float>();
  return args[0].R8();
}

template <class Row>
class StoredNanTest : public HostedControlTest<typename Row::Control> {
 protected:
  using Value = typename Row::Value;

  void SetUp() override { this->Host(RECT{10, 20, 170, 140}); }

  // The control's stream with its value replaced by a NaN of the stored type.
  std::vector<uint8_t> StreamWithNanValue() {
    const Value marker = static_cast<Value>(0.123456789);
    EXPECT_EQ(this->Put(Row::kProperty, Variant(static_cast<double>(marker))), S_OK);
    std::vector<uint8_t> bytes = this->Save();
    uint8_t pattern[sizeof(Value)];
    std::memcpy(pattern, &marker, sizeof marker);
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    EXPECT_NE(at, bytes.end()) << "the stored value";
    if (at == bytes.end()) return bytes;
    const Value nan = std::numeric_limits<Value>::quiet_NaN();
    std::memcpy(&*at, &nan, sizeof nan);
    return bytes;
  }

  // Loads the stream, then forgets what the load repainted and marked.
  void LoadNanAndListen() {
    ASSERT_EQ(this->Load(StreamWithNanValue()), S_OK);
    ASSERT_TRUE(std::isnan(Number(this->Get(Row::kProperty))));
    this->control->SetModifiedFlag(false);
    this->Repainted();
    ASSERT_TRUE(this->ListenToEvents(Row::kEvents, [this](DISPID id, std::span<Variant> args) {
      fired.push_back(id);
      previous.push_back(FirstArgument(args));
      return S_OK;
    }));
  }

  std::vector<DISPID> fired;
  std::vector<double> previous;
};

using Rows = ::testing::Types<DyLevelRow, DyDigitRow, DyMeterRow, DyRotaryRow, TeskarRow>;
TYPED_TEST_SUITE(StoredNanTest, Rows);

TYPED_TEST(StoredNanTest, ANumberPutOverAStoredNanIsAChange) {
  this->LoadNanAndListen();
  this->ExpectPutEffect(TypeParam::kProperty, Variant(0.5), /*modified=*/true, /*repainted=*/true);
  EXPECT_EQ(Number(this->Get(TypeParam::kProperty)), 0.5);
  EXPECT_THAT(this->fired, ElementsAreArray(TypeParam::Fired()));
  ASSERT_FALSE(this->previous.empty());
  EXPECT_TRUE(std::isnan(this->previous[0])) << "Change passes the NaN as the previous value";

  // From there on the number is the previous value.
  this->fired.clear();
  this->previous.clear();
  this->ExpectPutEffect(TypeParam::kProperty, Variant(0.6), true, true);
  ASSERT_FALSE(this->previous.empty());
  EXPECT_EQ(this->previous[0], 0.5);
}

TYPED_TEST(StoredNanTest, ANanPutIsStillIgnored) {
  this->LoadNanAndListen();
  this->ExpectPutEffect(TypeParam::kProperty, Variant(std::numeric_limits<double>::quiet_NaN()), false, false);
  EXPECT_TRUE(this->fired.empty());
  // Nor does a NaN put over a number report anything.
  this->ExpectPutEffect(TypeParam::kProperty, Variant(0.5), true, true);
  this->fired.clear();
  this->ExpectPutEffect(TypeParam::kProperty, Variant(std::numeric_limits<double>::quiet_NaN()), false, false);
  EXPECT_TRUE(this->fired.empty());
}

}  // namespace
