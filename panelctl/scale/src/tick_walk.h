#pragma once
// The tick loop of a scale: ScaleNum main ticks from the first end to the
// last, AuxScaleNum auxiliary ticks between neighbouring main ticks (after the
// later main tick, before its label), and the label step at each tick: every
// ShowStep-th tick, counted over main and auxiliary ticks alike, shows the
// label number, which then grows by ValueInc.
//
// On a raster context the walk goes by runs of ticks that share
// one position: a tick that repeats one drawn at its place with nothing drawn
// over it since changes no pixel, labels clear of the ticks are drawn as
// groups, and of ticks and labels on them that all repeat at one place only
// the last main and auxiliary tick are drawn, each after the labels made
// before it (those together, in any order), so the work follows the
// positions, not the count (on a scaled mapping the positions are logical
// ones, and every label is drawn whole). A recording gets every tick and label
// that makes a call, in order, until it is full.
#include <cstdint>
#include <optional>

#include "gdi/device_context.h"
#include "label_numbers.h"
#include "label_painter.h"
#include "panelctl/scale/draw_scale.h"
#include "tick_shapes.h"

namespace nivaro {

class TickWalk {
 public:
  TickWalk(gdi::DeviceContext& dc, const ScaleLook& look, const TickShapes& shapes, LabelPainter& labels,
           ScaleWork* work);
  void Run();

 private:
  enum class Kind { None, Main, Aux };
  void Tick(Kind kind, int32_t at);
  bool Labelled(int64_t counter) const { return showStep_ != 0 && counter % showStep_ == 0; }
  void LabelStep(int64_t counter, int32_t at);
  // Main tick i with the auxiliary ticks before it and the label steps, one by one (the ticks that draw
  // nothing passed over in runs of one position).
  void EveryTickOfMain(int32_t i, int32_t at);
  // Whether a tick at `at` draws nothing: no line of it inside the control, or (on an unscaled raster
  // context) no pixel of it in the clip.
  bool DrawsNothing(int32_t at) const;
  // Main ticks from .. to, all at `at`, with their auxiliary ticks and labels.
  void MainRun(int32_t from, int32_t to, int32_t at);
  // The label of main tick `from` (drawn with its auxiliary ticks before it), then main ticks from + 1 .. to
  // with their auxiliary ticks and labels, all at `at`: labels that may lie on the ticks.
  void RepeatedMains(int32_t from, int32_t to, int32_t at);
  // The auxiliary ticks and their labels between the previous main tick and main tick i at `at`; those at `at`
  // itself left out, when `auxDrawnAgainAt` (an auxiliary tick is drawn there later, with only clear labels
  // between).
  void AuxiliarySegment(int32_t i, int32_t at, bool auxDrawnAgainAt = false);
  // Whether the first auxiliary tick after main tick `to` (at `at`) stands at `at` too.
  bool NextAuxiliaryAt(int32_t to, int32_t at) const;
  // The labels of counters from .. to, all at `at`, drawn in any order among themselves; what those of counters
  // laterFrom .. laterTo, drawn there later, show is left out.
  void LabelsAt(int64_t from, int64_t to, int32_t at, int64_t laterFrom, int64_t laterTo);
  // The labels of counters from .. to (every tick of them drawn, or only main ticks when
  // `mainsOnly`), all anchored at the text point of `at`.
  void LabelGroup(int64_t from, int64_t to, bool mainsOnly, int32_t at);
  bool Stopped() const;

  gdi::DeviceContext& dc_;
  const TickShapes& shapes_;
  LabelPainter& labels_;
  ScaleWork* work_;
  LabelNumbers numbers_;
  int32_t mainTicks_;
  int32_t auxTicks_;  // between two main ticks
  int64_t showStep_;  // its size; 0 shows no labels
  bool recording_;
  bool unscaled_;  // a raster context in MM_TEXT: what a tick colours is known
  bool grouped_ = false;
  int32_t windowFirst_ = INT32_MIN, windowLast_ = INT32_MAX;  // the positions whose ticks or labels may show
  int32_t previous_ = 0;                                      // the position of the last main tick walked
  // The last tick drawn, and whether a label drawn since may have coloured tick pixels.
  Kind lastKind_ = Kind::None;
  int32_t lastAt_ = 0;
  bool ticksTouched_ = false;
};

}  // namespace nivaro
