#pragma once
// Which range and limit events a change of the meter's level fires. The
// zones: below Min, inside Min..Max (both ends inside), above Max; under
// LoLimit (a level equal to it too when LessThanLo), over HiLimit (equal too
// when GreaterThanHi), inside otherwise, under tested before over. A reversed
// scale (Max < Min) is judged with every value negated.
//
// A not-a-number Min or Max fires no range event, and a not-a-number limit no
// limit event: a zone that cannot be told cannot be left or entered. The
// level is never NaN here (its put refuses NaN); the previous level is NaN
// only after a stream brought one, and then lies in no zone but the middle
// one (every comparison with it is false).
#include <cstdint>
#include <functional>

namespace teskar {

enum class LevelEvent : uint8_t { OverLimit, UnderLimit, InsideLimit, OverRange, UnderRange, InsideRange };

// PassFlag of the two inside events.
inline constexpr int16_t kPassFromBelow = 1;  // from below Min or under LoLimit
inline constexpr int16_t kPassFromAbove = 2;  // from above Max or over HiLimit

// The six values read once after Change has returned, and the two flags.
struct LevelFrame {
  double min = 0.0, max = 1.0, loLimit = 0.3, hiLimit = 0.7;
  double level = 0.0, prevLevel = 0.0;
  bool lessThanLo = false, greaterThanHi = false;
};

// Calls fire for each event in order: at most two range events, then at most
// two limit events. passFlag is 0 for every event but the inside ones.
void EvaluateLevelZones(const LevelFrame& frame, const std::function<void(LevelEvent, int16_t passFlag)>& fire);

}  // namespace teskar
