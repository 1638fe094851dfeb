#pragma once
// Runs of equal lines along a tick fan: the main ticks 0..divisions, or the
// auxiliary ticks of every interval one after another. Up to a billion
// auxiliary ticks draw a few thousand distinct lines; a run's end is found
// from a handful of ticks, not by visiting every tick in it.
//
// What a run relies on: a tick's angle falls as its index grows (each step of
// the index maps is a monotone rounding), and so does its value. Within one
// quarter turn r * cos(angle) and r * sin(angle) are monotone in the angle,
// and the computed ones stay within r * 2^-51 of the true ones. So when two
// ticks lie in the same quarter turn, their values stand alike to every belt
// limit (the start radius is the same), and each of their four offsets lies
// in the same truncation cell at least a margin (r * 2^-48) from its bounds,
// every tick between them has the same four truncated offsets: the same line.
// The estimate of where a run ends only saves work: both ends are checked.
#include <cstdint>
#include <functional>

#include "tick_fan.h"

namespace teskar {

class TickRuns {
 public:
  enum class Kind { kMain, kAux };
  // How a run's end is first guessed: from the angles where its offsets leave
  // their cells, or (to show that the checks alone keep the lines exact) at
  // the last tick, every time.
  enum class Guess { kFromAngles, kLastTick };
  TickRuns(const TickFan& fan, Kind kind, Guess guess = Guess::kFromAngles);

  // Ticks are numbered 0..count()-1: main tick i is i; auxiliary tick j of
  // the interval before main tick i is (i - 1) * (auxDivisions - 1) + j - 1.
  int64_t count() const { return count_; }
  // The auxiliary ticks of the intervals before main ticks first..last.
  int64_t FirstAuxOf(int32_t interval) const { return int64_t{interval - 1} * perInterval_; }
  int64_t LastAuxOf(int32_t interval) const { return int64_t{interval} * perInterval_ - 1; }

  // The line of every run that holds one of the ticks first..last, in order
  // and no line twice in a row. Asked for ranges in order, it goes on from the
  // run it ended in.
  void Lines(int64_t first, int64_t last, const std::function<void(const TickLine&)>& add);

  // The line of tick `index`, as the rules draw it.
  TickLine LineOf(int64_t index) { return At(index).line; }

 private:
  struct Sample {
    int64_t index = -1;
    double angle = 0;
    int32_t piece = 0;  // the quarter turn the angle lies in
    uint32_t key = 0;   // how the value stands to each belt limit
    int32_t start = 0;  // radius
    TickLine line;
    double offsets[4] = {};  // start x, start y, end x, end y, unrounded
    bool settled = false;    // every offset at least the margin inside its truncation cell
  };
  Sample At(int64_t index);
  double AngleOf(int64_t index);
  bool SameRun(const Sample& a, const Sample& b) const;
  int64_t RunEnd(const Sample& start);
  int64_t EstimatedEnd(const Sample& start) const;
  int64_t LastIndexAtOrAbove(double angle) const;

  const TickFan& fan_;
  Kind kind_;
  Guess guess_;
  int64_t perInterval_ = 0;  // auxiliary ticks per interval
  int64_t count_ = 0;
  int32_t cachedInterval_ = -1;  // the interval whose main angles are held
  double previousMain_ = 0, nextMain_ = 0;
  Sample run_;
  int64_t runEnd_ = -1;
};

}  // namespace teskar
