// Every value control, put the value it holds or a value that is not a
// number: nothing is reported (no event, no repaint, no modified mark), and
// the previous value stays as it was.
#include <gtest/gtest.h>

#include <limits>

#include "value_control_rows.h"

using namespace value_controls;

namespace {

template <class Row>
class UnchangedValueTest : public ValueControlTest<Row> {};

TYPED_TEST_SUITE(UnchangedValueTest, Rows, RowNames);

TYPED_TEST(UnchangedValueTest, TheValueItHoldsOrANanDoesNothing) {
  this->Listen();
  const double held = Number(this->Get(TypeParam::kProperty));
  this->ExpectPutEffect(TypeParam::kProperty, Variant(held), /*modified=*/false, /*repainted=*/false);
  EXPECT_EQ(Number(this->Get(TypeParam::kProperty)), held);
  this->ExpectPutEffect(TypeParam::kProperty, Variant(std::numeric_limits<double>::quiet_NaN()), false, false);
  EXPECT_EQ(TypeParam::Previous(*this->control.Get()), held);
  EXPECT_TRUE(this->fired.empty());
}

}  // namespace
