// The limit events: which events a move between zones reports, in which
// order, under both decision rules; and the notification around them, on a
// small value control with the DyLevel numbering.
#include "panelctl/limit_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "com/connection.h"
#include "ctl/control_members.h"
#include "ctl/ole_control.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A zone event keeps the default flag 0, while a PassLimit entry carries the flag given to Pass.
constexpr FiredLimitEvent kInside{LimitEvent::InsideLimit};
constexpr FiredLimitEvent kOver{LimitEvent::OverLimit};
constexpr FiredLimitEvent kUnder{LimitEvent::UnderLimit};
constexpr FiredLimitEvent Pass(int16_t flag) { return {LimitEvent::PassLimit, flag}; }

// One move from a previous value to a new value under the given limits, with the events it should
// plan.
struct Move {
  const char* what;
  float prev, value, lo, hi;
  std::vector<FiredLimitEvent> expected;
};

// Limits 0.3 and 0.7: below 0.1, band 0.5, above 0.9; the limits belong to the band.
const std::vector<Move> kZonePairs = {
    {"lower to lower", 0.1f, 0.2f, 0.3f, 0.7f, {}},
    {"lower to band", 0.1f, 0.5f, 0.3f, 0.7f, {kInside, Pass(2)}},
    {"lower to upper", 0.1f, 0.9f, 0.3f, 0.7f, {kInside, Pass(2), kOver, Pass(4)}},
    {"band to lower", 0.5f, 0.1f, 0.3f, 0.7f, {kUnder, Pass(1)}},
    {"band to band", 0.5f, 0.6f, 0.3f, 0.7f, {}},
    {"band to upper", 0.5f, 0.9f, 0.3f, 0.7f, {kOver, Pass(4)}},
    {"upper to lower", 0.9f, 0.1f, 0.3f, 0.7f, {kInside, Pass(3), kUnder, Pass(1)}},
    {"upper to band", 0.9f, 0.5f, 0.3f, 0.7f, {kInside, Pass(3)}},
    {"upper to upper", 0.9f, 0.8f, 0.3f, 0.7f, {}},
    {"onto the lower limit from below", 0.1f, 0.3f, 0.3f, 0.7f, {kInside, Pass(2)}},
    {"onto the upper limit from below", 0.1f, 0.7f, 0.3f, 0.7f, {kInside, Pass(2)}},
    {"onto the upper limit from above", 0.9f, 0.7f, 0.3f, 0.7f, {kInside, Pass(3)}},
    {"off the lower limit downwards", 0.3f, 0.2f, 0.3f, 0.7f, {kUnder, Pass(1)}},
    {"off the upper limit upwards", 0.7f, 0.8f, 0.3f, 0.7f, {kOver, Pass(4)}},
};

// A value exactly on a limit belongs to the band, so landing on either limit from outside counts
// as entering the band.
TEST(LimitEventSequence, BothRulesAgreeOnEveryZonePairWhenTheLimitsAreInOrder) {
  for (const Move& m : kZonePairs) {
    EXPECT_THAT(LimitEventSequence(LimitDecision::ByPreviousZone, m.prev, m.value, m.lo, m.hi),
                ElementsAreArray(m.expected))
        << m.what;
    EXPECT_THAT(LimitEventSequence(LimitDecision::ByNewZone, m.prev, m.value, m.lo, m.hi), ElementsAreArray(m.expected))
        << m.what;
  }
}

TEST(LimitEventSequence, CrossedLimitsAreDecidedByEachRuleItsOwnWay) {
  // LoLimit 0.7 above HiLimit 0.3 with nothing reversed: 0.9 lies in both outer zones.
  EXPECT_THAT(LimitEventSequence(LimitDecision::ByNewZone, 0.9f, 0.1f, 0.7f, 0.3f),
              ElementsAre(kInside, Pass(3), kUnder, Pass(1)));
  // Traced: 0.9 is neither below 0.7 nor at most 0.3, so the last branch runs. 0.1 is not above
  // 0.3, which plans InsideLimit and PassLimit 3; 0.1 is below 0.7, which plans UnderLimit and
  // PassLimit 1.
  EXPECT_THAT(LimitEventSequence(LimitDecision::ByPreviousZone, 0.9f, 0.1f, 0.7f, 0.3f),
              ElementsAre(kInside, Pass(3), kUnder, Pass(1)));
  // 0.5 is above HiLimit and below LoLimit at once.
  EXPECT_THAT(LimitEventSequence(LimitDecision::ByPreviousZone, 0.5f, 0.5f, 0.7f, 0.3f), ElementsAre(kOver, Pass(4)));
  EXPECT_THAT(LimitEventSequence(LimitDecision::ByNewZone, 0.5f, 0.5f, 0.7f, 0.3f), ElementsAre(kInside, Pass(3)));
}

// Every comparison with NaN is false, so each negated test is true. This lands both cases in the
// last branch of ByPreviousZone, which plans InsideLimit and PassLimit 3.
TEST(LimitEventSequence, ANotANumberFailsEveryComparison) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A NaN previous value is in no zone: it counts as above the band.
  EXPECT_THAT(LimitEventSequence(LimitDecision::ByPreviousZone, nan, 0.5f, 0.3f, 0.7f), ElementsAre(kInside, Pass(3)));
  // NaN limits: every value counts as above the band, never below it.
  EXPECT_THAT(LimitEventSequence(LimitDecision::ByPreviousZone, 0.1f, 0.5f, nan, nan), ElementsAre(kInside, Pass(3)));
}

// --- the notification, on a small control -------------------------------------

constexpr IID kProbeEvents = MakeGuid("{1F0A3C51-77B2-4E4D-8C0B-2D6A9E51F301}");

// A bare control with five float properties, where writing Value runs the limit notification. Its
// table numbers the custom events 1 to 5 in the order listed: InsideLimit, OverLimit, UnderLimit,
// PassLimit, Change.
class LimitProbeCtrl final : public COleControl {
 public:
  LimitProbeCtrl() { InitializeIIDs(MakeGuid("{1F0A3C51-77B2-4E4D-8C0B-2D6A9E51F300}"), kProbeEvents); }
  static const ControlClass& Class() {
    static const ControlClass cls = [] {
      ControlClass c;
      c.name = "LimitProbe";
      c.clsid = MakeGuid("{1F0A3C51-77B2-4E4D-8C0B-2D6A9E51F302}");
      return c;
    }();
    return cls;
  }
  static const ControlTable& Table() {
    using C = LimitProbeCtrl;
    using enum PropType;
    static const ControlTable table(
        {
            MemberProperty<Float>("Value", &C::value, 0.0f, &C::OnValueChanged),
            MemberProperty<Float>("LoLimit", &C::lo, 0.3f),
            MemberProperty<Float>("HiLimit", &C::hi, 0.7f),
            MemberProperty<Float>("Min", &C::min, 0.0f),
            MemberProperty<Float>("Max", &C::max, 1.0f),
        },
        {
            ControlEvent("InsideLimit", {{"PrevValue", VT_BYREF | VT_R4}}),
            ControlEvent("OverLimit", {{"PrevValue", VT_BYREF | VT_R4}}),
            ControlEvent("UnderLimit", {{"PrevValue", VT_BYREF | VT_R4}}),
            ControlEvent("PassLimit", {{"PrevValue", VT_BYREF | VT_R4}, {"PassFlag", VT_BYREF | VT_I2}}),
            ControlEvent("Change", {{"PrevValue", VT_BYREF | VT_R4}}),
        });
    return table;
  }
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  void OnValueChanged() { OnLimitedValueChanged(*this, Limited()); }
  // The meter rule uses ByNewZone, reverses when Min is above Max, and numbers Change 1,
  // InsideLimit 2, OverLimit 3, UnderLimit 4, PassLimit 5. The other rule uses ByPreviousZone,
  // reverses when LoLimit is above HiLimit, and uses the table's own numbers.
  LimitedValue Limited() {
    LimitDecision d = meterRule ? LimitDecision::ByNewZone : LimitDecision::ByPreviousZone;
    if (meterRule) return {&prevValue, &value, &lo, &hi, &min, &max, d, {1, 2, 3, 4, 5}};
    return {&prevValue, &value, &lo, &hi, &lo, &hi, d, {5, 1, 2, 3, 4}};
  }

  bool meterRule = false;
  float prevValue = 0.0f, value = 0.0f, lo = 0.3f, hi = 0.7f, min = 0.0f, max = 1.0f;
};

// One event as the sink received it: its number, the float PrevValue points at, and the PassFlag,
// which is 0 when the event has no second argument.
struct Heard {
  DISPID id;
  float prev;
  int16_t passFlag;
  bool operator==(const Heard&) const = default;
};

class LimitNotification : public ::testing::Test {
 protected:
  void SetUp() override {
    control = MakeComObject<LimitProbeCtrl>();
    // Reads args[0] without checking, because every event of this control carries PrevValue. The
    // values are recorded before the handler runs, so a handler's write shows up only in later
    // events.
    sink = MakeComObject<EventSink>(kProbeEvents, [this](DISPID id, std::span<Variant> args) {
      int16_t flag = args.size() > 1 ? *args[1].RefTarget<int16_t>() : int16_t{0};
      heard.push_back({id, *args[0].RefTarget<float>(), flag});
      if (handler) handler(id, args);
      return S_OK;
    });
    ASSERT_EQ(control->FindConnectionPoint(kProbeEvents, point.Put()), S_OK);
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie), S_OK);
  }
  void TearDown() override { point->Unadvise(cookie); }

  // Makes the previous and current values equal, so the next PutValue is compared with `prev`. It
  // also clears the modified flag and the recorded events.
  void Start(float prev) {
    control->prevValue = control->value = prev;
    control->SetModifiedFlag(false);
    heard.clear();
  }
  // Writes the field directly and calls the change handler, just as the Value property's setter
  // does.
  void PutValue(float v) {
    control->value = v;
    control->OnValueChanged();
  }

  ComPtr<LimitProbeCtrl> control;
  ComPtr<EventSink> sink;
  ComPtr<IConnectionPoint> point;
  uint32_t cookie = 0;
  std::vector<Heard> heard;
  std::function<void(DISPID, std::span<Variant>)> handler;
};

// DyLevel's numbering: InsideLimit 1, OverLimit 2, UnderLimit 3, PassLimit 4, Change 5.
TEST_F(LimitNotification, ChangeComesFirstAndEveryEventReportsTheValueBeforeTheChange) {
  Start(0.1f);
  PutValue(0.9f);
  // Change first, then InsideLimit with PassLimit 2, then OverLimit with PassLimit 4. All of them
  // report 0.1 because the new value is stored only at the end.
  EXPECT_THAT(heard, ElementsAre(Heard{5, 0.1f, 0}, Heard{1, 0.1f, 0}, Heard{4, 0.1f, 2}, Heard{2, 0.1f, 0},
                                 Heard{4, 0.1f, 4}));
  EXPECT_EQ(control->prevValue, 0.9f);
  EXPECT_TRUE(control->IsModified());
}

TEST_F(LimitNotification, AnEqualValueOrANotANumberDoesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An equal value and a NaN new value are both not a change: nothing is fired, the control is not
  // marked modified, and the previous value stays 0.5.
  for (float v : {0.5f, nan}) {
    Start(0.5f);
    PutValue(v);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(control->IsModified());
    EXPECT_EQ(control->prevValue, 0.5f);
  }
  // NaN to NaN also counts as no change.
  Start(nan);
  PutValue(nan);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(control->IsModified());
}

// A number after a previous NaN is a change: Change passes the NaN, and the
// NaN, in neither the lower zone nor the band, is judged as coming from above.
TEST_F(LimitNotification, ANumberAfterAPreviousNanIsAChange) {
  Start(std::numeric_limits<float>::quiet_NaN());
  PutValue(0.5f);
  ASSERT_EQ(heard.size(), 3u);
  for (const Heard& h : heard) EXPECT_TRUE(std::isnan(h.prev));
  EXPECT_EQ(heard[0].id, 5);  // Change
  EXPECT_EQ(heard[1].id, 1);  // InsideLimit
  EXPECT_EQ(heard[2].id, 4);  // PassLimit
  EXPECT_EQ(heard[2].passFlag, kPassHiDownwards);
  EXPECT_TRUE(control->IsModified());
  EXPECT_EQ(control->prevValue, 0.5f);
}

TEST_F(LimitNotification, ReversedLimitsAreNegatedBeforeTheZonesAreJudged) {
  control->lo = 0.7f;
  control->hi = 0.3f;
  Start(0.5f);
  PutValue(0.1f);  // -0.1 lies above the negated upper limit -0.3
  // Change is 5, OverLimit is 2, and its PassLimit (4) carries kPassHiUpwards, which is 4.
  EXPECT_THAT(heard, ElementsAre(Heard{5, 0.5f, 0}, Heard{2, 0.5f, 0}, Heard{4, 0.5f, 4}));
}

TEST_F(LimitNotification, TheMeterReversesByItsScaleAndUsesItsOwnNumbers) {
  control->meterRule = true;
  control->min = 1.0f;
  control->max = 0.0f;
  control->lo = 0.7f;
  control->hi = 0.3f;
  Start(0.5f);
  // Min 1 above Max 0 negates every value: -0.5 moves to -0.9, below the negated LoLimit -0.7.
  // ByNewZone then plans only UnderLimit with PassLimit 1, because -0.5 was not below -0.7.
  PutValue(0.9f);  // Change 1, UnderLimit 4, PassLimit 5
  EXPECT_THAT(heard, ElementsAre(Heard{1, 0.5f, 0}, Heard{4, 0.5f, 0}, Heard{5, 0.5f, 1}));

  control->min = 0.0f;
  // Min 0 and Max 1 do not reverse, so the crossed limits 0.7 and 0.3 are used as they stand.
  control->max = 1.0f;  // limits crossed on an ascending scale
  Start(0.9f);
  PutValue(0.1f);
  // ByNewZone puts 0.1 below LoLimit 0.7. The previous 0.9 is above HiLimit 0.3, so InsideLimit
  // (2) and PassLimit 3 come first; 0.9 is not below 0.7, so UnderLimit (4) and PassLimit 1
  // follow.
  EXPECT_THAT(heard, ElementsAre(Heard{1, 0.9f, 0}, Heard{2, 0.9f, 0}, Heard{5, 0.9f, 3}, Heard{4, 0.9f, 0},
                                 Heard{5, 0.9f, 1}));
}

TEST_F(LimitNotification, AChangeHandlerWritingPrevValueMovesTheStartingZone) {
  handler = [](DISPID id, std::span<Variant> args) {
    if (id == 5) *args[0].RefTarget<float>() = 0.0f;
  };
  Start(0.5f);
  PutValue(0.6f);  // judged from 0.0: below the band
  // The crossings are judged from 0.0, which is below the band, so 0.0 to 0.6 plans InsideLimit
  // with PassLimit 2. Those events read the same PrevValue, which the handler has changed to 0.0.
  // The new value 0.6 is still stored at the end.
  EXPECT_THAT(heard, ElementsAre(Heard{5, 0.5f, 0}, Heard{1, 0.0f, 0}, Heard{4, 0.0f, 2}));
  EXPECT_EQ(control->prevValue, 0.6f);
}

TEST_F(LimitNotification, AChangeHandlerMayMoveTheLimits) {
  handler = [this](DISPID id, std::span<Variant>) {
    if (id == 5) control->hi = 0.95f;
  };
  Start(0.5f);
  PutValue(0.9f);  // inside the widened band
  // The limits are read after Change, so with HiLimit at 0.95 the move from 0.5 to 0.9 stays
  // inside the band and only Change is fired.
  EXPECT_THAT(heard, ElementsAre(Heard{5, 0.5f, 0}));
}

TEST_F(LimitNotification, AHandlerSettingValueAgainRunsTheNotificationInside) {
  bool reentered = false;
  handler = [&](DISPID id, std::span<Variant>) {
    if (id == 5 && !reentered) {
      reentered = true;
      control->value = 0.1f;  // the inner notification compares with the outer's prev value
      control->OnValueChanged();
    }
  };
  Start(0.5f);
  PutValue(0.9f);
  // Outer Change; inner Change, UnderLimit, PassLimit(1), which stores 0.1;
  // the outer call then judges 0.1 -> 0.1 (no zone change) and stores 0.1.
  EXPECT_THAT(heard, ElementsAre(Heard{5, 0.5f, 0}, Heard{5, 0.5f, 0}, Heard{3, 0.5f, 0}, Heard{4, 0.5f, 1}));
  // The inner notification stored 0.1, and the outer one, whose move is now 0.1 to 0.1, stores 0.1
  // again.
  EXPECT_EQ(control->prevValue, 0.1f);
  EXPECT_EQ(control->value, 0.1f);
}

TEST_F(LimitNotification, PassFlagWritesAreDiscarded) {
  handler = [](DISPID id, std::span<Variant> args) {
    if (id == 4) *args[1].RefTarget<int16_t>() = 99;
  };
  Start(0.9f);
  PutValue(0.1f);
  // Each PassLimit is fired with its own copy of the planned flag, so the 99 written during the
  // first one does not reach the second, which still reports 1.
  EXPECT_THAT(heard, ElementsAre(Heard{5, 0.9f, 0}, Heard{1, 0.9f, 0}, Heard{4, 0.9f, 3}, Heard{3, 0.9f, 0},
                                 Heard{4, 0.9f, 1}));
}

}  // namespace
