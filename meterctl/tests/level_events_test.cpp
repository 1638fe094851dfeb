// The events of a change of Level, through automation to a connected sink:
// Change first, then the range events, then the limit events, PrevLevel read
// as each fires.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "teskar_fixture.h"

using namespace teskar;

namespace {

using ::testing::ElementsAre;
using Events = std::vector<std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Sequence {
  const char* what;
  std::vector<std::pair<const char16_t*, Variant>> setup;  // put before the start level
  double from, to;
  Events events;
};

class LevelEventsTest : public TeskarTest {
 protected:
  void Run(const Sequence& s) {
    control->InitNew();
    for (const auto& [name, value] : s.setup) ASSERT_EQ(Put(name, value), S_OK) << s.what;
    ASSERT_EQ(Put(u"Level", Variant(s.from)), S_OK) << s.what;
    auto log = Listen();
    ASSERT_EQ(Put(u"Level", Variant(s.to)), S_OK) << s.what;
    EXPECT_EQ(log->events, s.events) << s.what;
    EXPECT_EQ(control->PrevLevel(), s.to) << s.what;
  }
};

TEST_F(LevelEventsTest, SequencesWithTheDefaults) {
  const Sequence sequences[] = {
      {"within the limits", {}, 0.5, 0.6, {"Change(0.5)"}},
      {"over the high limit", {}, 0.5, 0.8, {"Change(0.5)", "OverLimit(0.5)"}},
      {"over the range", {}, 0.5, 1.5, {"Change(0.5)", "OverRange(0.5)", "OverLimit(0.5)"}},
      {"from above the range to below it",
       {},
       1.5,
       -0.5,
       {"Change(1.5)", "InsideRange(1.5, 2)", "UnderRange(1.5)", "InsideLimit(1.5, 2)", "UnderLimit(1.5)"}},
      {"from below the range into the middle",
       {},
       -0.5,
       0.5,
       {"Change(-0.5)", "InsideRange(-0.5, 1)", "InsideLimit(-0.5, 1)"}},
      {"from below the range to above it",
       {},
       -0.5,
       1.5,
       {"Change(-0.5)", "InsideRange(-0.5, 1)", "OverRange(-0.5)", "InsideLimit(-0.5, 1)", "OverLimit(-0.5)"}},
      {"above the range, staying there", {}, 1.5, 2.5, {"Change(1.5)"}},
      {"onto the high limit", {}, 0.5, 0.7, {"Change(0.5)"}},
      {"onto the high limit, which counts as over",
       {{u"GreaterThanHi", Variant(true)}},
       0.5,
       0.7,
       {"Change(0.5)", "OverLimit(0.5)"}},
      {"onto the low limit, which counts as under",
       {{u"LessThanLo", Variant(true)}},
       0.5,
       0.3,
       {"Change(0.5)", "UnderLimit(0.5)"}},
      {"onto the low limit", {}, 0.5, 0.3, {"Change(0.5)"}},
      {"onto the top of the range", {}, 0.5, 1.0, {"Change(0.5)", "OverLimit(0.5)"}},
      {"onto the bottom of the range", {}, 0.5, 0.0, {"Change(0.5)", "UnderLimit(0.5)"}},
      {"from the low limit, counted under, back inside",
       {{u"LessThanLo", Variant(true)}},
       0.3,
       0.5,
       {"Change(0.3)", "InsideLimit(0.3, 1)"}},
  };
  for (const Sequence& s : sequences) Run(s);
}

TEST_F(LevelEventsTest, SequencesOnUnusualScales) {
  const std::pair<const char16_t*, Variant> reversed[] = {
      {u"Min", Variant(1.0)}, {u"Max", Variant(0.0)}, {u"LoLimit", Variant(0.7)}, {u"HiLimit", Variant(0.3)}};
  const Sequence sequences[] = {
      // Every value negated; PrevLevel is passed as it is.
      {"reversed scale, up", {std::begin(reversed), std::end(reversed)}, 0.5, 0.8, {"Change(0.5)", "UnderLimit(0.5)"}},
      {"reversed scale, down", {std::begin(reversed), std::end(reversed)}, 0.5, 0.2, {"Change(0.5)", "OverLimit(0.5)"}},
      {"reversed scale, past Min",
       {std::begin(reversed), std::end(reversed)},
       0.5,
       1.5,
       {"Change(0.5)", "UnderRange(0.5)", "UnderLimit(0.5)"}},
      // Equal ends are not negated: every level but 0 lies outside.
      {"Min = Max, away from it",
       {{u"Min", Variant(0.0)}, {u"Max", Variant(0.0)}},
       0.0,
       0.5,
       {"Change(0)", "OverRange(0)", "InsideLimit(0, 1)"}},
      {"Min = Max, below it",
       {{u"Min", Variant(0.0)}, {u"Max", Variant(0.0)}},
       0.5,
       -0.5,
       {"Change(0.5)", "InsideRange(0.5, 2)", "UnderRange(0.5)", "UnderLimit(0.5)"}},
      // Crossed limits: a level between them is under (under is tested
      // first) and over as well, so a move that stays between them fires
      // OverLimit too.
      {"crossed limits, between them",
       {{u"LoLimit", Variant(0.7)}, {u"HiLimit", Variant(0.3)}},
       0.5,
       0.6,
       {"Change(0.5)", "OverLimit(0.5)"}},
      {"crossed limits, from below both to between them",
       {{u"LoLimit", Variant(0.7)}, {u"HiLimit", Variant(0.3)}},
       0.2,
       0.5,
       {"Change(0.2)", "OverLimit(0.2)"}},
      {"crossed limits, from between them to below both",
       {{u"LoLimit", Variant(0.7)}, {u"HiLimit", Variant(0.3)}},
       0.5,
       0.2,
       {"Change(0.5)"}},
      {"crossed limits, from between them to above both",
       {{u"LoLimit", Variant(0.7)}, {u"HiLimit", Variant(0.3)}},
       0.4,
       0.8,
       {"Change(0.4)", "InsideLimit(0.4, 1)", "OverLimit(0.4)"}},
      // From over only (above both) into the band between them, which is under as well.
      {"crossed limits, from above both to between them",
       {{u"LoLimit", Variant(0.7)}, {u"HiLimit", Variant(0.3)}},
       0.8,
       0.5,
       {"Change(0.8)", "UnderLimit(0.8)"}},
      // Equal limits with both flags set: a level on them is under and over.
      {"one limit, counted both ways, reached from under",
       {{u"LoLimit", Variant(0.5)},
        {u"HiLimit", Variant(0.5)},
        {u"LessThanLo", Variant(true)},
        {u"GreaterThanHi", Variant(true)}},
       0.2,
       0.5,
       {"Change(0.2)", "OverLimit(0.2)"}},
      // A limit or an end that is not a number: no event that depends on it.
      {"NaN Min", {{u"Min", Variant(kNaN)}}, 0.5, 1.5, {"Change(0.5)", "OverLimit(0.5)"}},
      {"NaN Max", {{u"Max", Variant(kNaN)}}, 0.5, -1.5, {"Change(0.5)", "UnderLimit(0.5)"}},
      {"NaN LoLimit", {{u"LoLimit", Variant(kNaN)}}, 0.5, 1.5, {"Change(0.5)", "OverRange(0.5)"}},
      {"NaN HiLimit", {{u"HiLimit", Variant(kNaN)}}, 0.5, -1.5, {"Change(0.5)", "UnderRange(0.5)"}},
      {"NaN Max keeps the limits unreversed", {{u"Max", Variant(kNaN)}}, 0.5, 0.8, {"Change(0.5)", "OverLimit(0.5)"}},
      {"infinite range",
       {{u"Min", Variant(-HUGE_VAL)}, {u"Max", Variant(HUGE_VAL)}},
       0.5,
       1e300,
       {"Change(0.5)", "OverLimit(0.5)"}},
  };
  for (const Sequence& s : sequences) Run(s);
}

TEST_F(LevelEventsTest, ChangingTheScaleOrLimitsFiresNothingUntilTheNextLevel) {
  ASSERT_EQ(Put(u"Level", Variant(0.5)), S_OK);
  auto log = Listen();
  ASSERT_NO_FATAL_FAILURE(PutEach({
      {u"HiLimit", Variant(0.4)},
      {u"Max", Variant(0.45)},
      {u"GreaterThanHi", Variant(true)},
  }));
  EXPECT_TRUE(log->events.empty());
  // The previous level is judged under the new values.
  ASSERT_EQ(Put(u"Level", Variant(0.41)), S_OK);
  EXPECT_THAT(log->events, ElementsAre("Change(0.5)", "InsideRange(0.5, 2)"));
}

TEST_F(LevelEventsTest, AChangeHandlerThatPutsTheLevelFinishesItsOwnEvaluationFirst) {
  ASSERT_EQ(Put(u"Level", Variant(0.5)), S_OK);
  auto log = Listen();
  bool once = false;
  log->onEvent = [&](DISPID id) {
    if (id != 1 || once) return;
    once = true;
    ASSERT_EQ(Put(u"Level", Variant(0.9)), S_OK);
  };
  ASSERT_EQ(Put(u"Level", Variant(0.6)), S_OK);
  EXPECT_THAT(log->events, ElementsAre("Change(0.5)", "Change(0.5)", "OverLimit(0.5)"));
  EXPECT_EQ(control->PrevLevel(), 0.9);
  EXPECT_EQ(Get(u"Level").R8(), 0.9);
}

// PrevLevel is read as each event fires: a handler of the first limit event
// that puts the level changes what the later events of the outer change pass.
TEST_F(LevelEventsTest, PrevLevelIsReadWhenEachEventFires) {
  ASSERT_EQ(Put(u"Level", Variant(-0.5)), S_OK);
  auto log = Listen();
  bool once = false;
  log->onEvent = [&](DISPID id) {
    if (id != 7 || once) return;  // InsideRange
    once = true;
    ASSERT_EQ(Put(u"Level", Variant(2.0)), S_OK);
  };
  ASSERT_EQ(Put(u"Level", Variant(1.5)), S_OK);
  EXPECT_THAT(log->events, ElementsAre("Change(-0.5)", "InsideRange(-0.5, 1)",
                                       // the inner change, still from -0.5 (the outer one has not finished)
                                       "Change(-0.5)", "InsideRange(-0.5, 1)", "OverRange(-0.5)",
                                       "InsideLimit(-0.5, 1)", "OverLimit(-0.5)",
                                       // the outer change goes on with the values it read, passing the new PrevLevel
                                       "OverRange(2)", "InsideLimit(2, 1)", "OverLimit(2)"));
  EXPECT_EQ(control->PrevLevel(), 2.0);
}

TEST_F(LevelEventsTest, TheFirstPutAfterALoadFiresChangeWithTheLoadedLevel) {
  ASSERT_EQ(Put(u"Level", Variant(0.75)), S_OK);
  std::vector<uint8_t> saved = Save();
  ASSERT_EQ(Put(u"Level", Variant(0.1)), S_OK);
  ASSERT_EQ(Load(saved), S_OK);
  EXPECT_EQ(control->PrevLevel(), 0.75);
  auto log = Listen();
  ASSERT_EQ(Put(u"Level", Variant(0.5)), S_OK);
  EXPECT_THAT(log->events, ElementsAre("Change(0.75)", "InsideLimit(0.75, 2)"));
}

}  // namespace
