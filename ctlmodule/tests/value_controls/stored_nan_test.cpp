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

#include "value_control_rows.h"

using namespace value_controls;

namespace {

using ::testing::ElementsAreArray;

template <class Row>
class StoredNanTest : public ValueControlTest<Row> {
 protected:
  using Value = typename Row::Value;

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
    this->Listen();
  }
};

TYPED_TEST_SUITE(StoredNanTest, Rows, RowNames);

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
