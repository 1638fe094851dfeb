#include "tick_walk.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "gdi/metafile.h"
#include "panelctl/scale/scale_constants.h"
#include "panelctl/value_map.h"
#include "position_runs.h"
#include "scale_coordinates.h"

namespace nivaro {

namespace {

// Multiples of `step` in [from, to] (from >= 0).
int64_t MultiplesIn(int64_t from, int64_t to, int64_t step) {
  if (from > to) return 0;
  return to / step - (from == 0 ? -1 : (from - 1) / step);
}

}  // namespace

TickWalk::TickWalk(gdi::DeviceContext& dc, const ScaleLook& look, const TickShapes& shapes, LabelPainter& labels,
                   ScaleWork* work)
    : dc_(dc),
      shapes_(shapes),
      labels_(labels),
      work_(work),
      numbers_(look.baseValue, look.valueInc),
      mainTicks_(look.scaleNum),
      auxTicks_(std::max<int32_t>(look.auxScaleNum, 0)),
      showStep_(std::abs(int64_t{look.showStep})),
      recording_(dc.IsRecording()),
      unscaled_(!recording_ && dc.GetMapMode() == MM_TEXT) {
  // Runs need the positions MapInt gives without wrapping, and a context on
  // which a repeated tick changes nothing.
  grouped_ = !recording_;
  // Ticks and labels elsewhere show nothing: stretches of them are passed over at once.
  if (unscaled_ && labels.Bounded()) {
    const bool vertical = look.scaleDirection == sdVert;
    const POINT zero = shapes.textPoint(0);
    const int64_t offset = vertical ? zero.y : zero.x;  // a label's anchor lies this far along from its tick
    const auto [firstAnchor, lastAnchor] = labels.AnchorsShowing(vertical);
    windowFirst_ = Clamp32(std::min(shapes.showFirst, firstAnchor - offset));
    windowLast_ = Clamp32(std::max(shapes.showLast, lastAnchor - offset));
  }
}

bool TickWalk::Stopped() const { return recording_ && gdi::RecordingFull(dc_); }

// A tick that would colour only the pixels the last tick drawn coloured, with
// no label drawn over them since, changes nothing and is left out. A recording
// keeps every call: how it plays back is not known here.
void TickWalk::Tick(Kind kind, int32_t at) {
  const bool inside = kind == Kind::Aux && lastKind_ == Kind::Main && shapes_.auxInsideMain;
  if (!recording_ && !ticksTouched_ && lastAt_ == at && (lastKind_ == kind || inside)) return;
  // A tick that colours no visible pixel changes nothing, not even what the last tick drawn was.
  if (unscaled_ && shapes_.hidden && shapes_.hidden(at)) return;
  // The labels held since the last tick (they may lie on the ticks) go under this one: left out when it
  // covers all they may ink.
  if (shapes_.covers) {
    const std::optional<RECT> held = labels_.HeldInk();
    if (held && shapes_.covers(kind == Kind::Main, at, *held)) labels_.DropHeldLabels();
  }
  labels_.DrawHeldLabels();
  if (work_) ++work_->ticksDrawn;
  (kind == Kind::Main ? shapes_.mainTick : shapes_.auxTick)(at);
  ticksTouched_ = false;
  // An auxiliary tick inside a main one leaves that main tick's pixels as they were.
  if (!(inside && lastAt_ == at)) lastKind_ = kind;
  lastAt_ = at;
}

void TickWalk::LabelStep(int64_t counter, int32_t at) {
  if (!Labelled(counter)) return;
  if (labels_.Draw(shapes_.textPoint(at), static_cast<double>(numbers_.Next()))) ticksTouched_ = true;
}

void TickWalk::Run() {
  if (mainTicks_ <= 0) return;
  if (!grouped_) {
    for (int32_t i = 0; i < mainTicks_ && !Stopped(); ++i)
      EveryTickOfMain(i, MapInt(shapes_.first, shapes_.last, 0, mainTicks_ - 1, i));
    return;
  }
  ForEachPositionRun(shapes_.first, shapes_.last, std::max(mainTicks_ - 1, 1), 0, mainTicks_ - 1,
                     [this](const PositionRun& run) { MainRun(run.from, run.to, run.at); });
}

void TickWalk::EveryTickOfMain(int32_t i, int32_t at) {
  const int64_t period = int64_t{auxTicks_} + 1, counter = int64_t{i} * period;  // of main tick i
  Tick(Kind::Main, at);
  if (i > 0 && auxTicks_ > 0) {
    const int64_t base = counter - period;  // the counter of main tick i - 1
    auto tickAndLabel = [&](int32_t j, int32_t q) {
      Tick(Kind::Aux, q);
      LabelStep(base + j, q);
    };
    ForEachPositionRun(previous_, at, auxTicks_ + 1, 1, auxTicks_, [&](const PositionRun& run) {
      if (Stopped()) return;
      if (DrawsNothing(run.at)) {
        // The ticks here draw nothing (a recording keeps no call for them): only their labels.
        if (showStep_ == 0) return;
        const int64_t from = base + run.from, to = base + run.to;
        for (int64_t c = (from + showStep_ - 1) / showStep_ * showStep_; c <= to && !Stopped(); c += showStep_)
          LabelStep(c, run.at);
        return;
      }
      for (int32_t j = run.from; j <= run.to && !Stopped(); ++j) tickAndLabel(j, run.at);
    });
  }
  LabelStep(counter, at);
  previous_ = at;
}

bool TickWalk::DrawsNothing(int32_t at) const {
  return (shapes_.empty && shapes_.empty(at)) || (unscaled_ && shapes_.hidden && shapes_.hidden(at));
}

void TickWalk::MainRun(int32_t from, int32_t to, int32_t at) {
  const int64_t period = int64_t{auxTicks_} + 1;  // counters from one main tick to the next
  const bool nearTicks = labels_.ReachAt(shapes_.textPoint(at)) == LabelPainter::Reach::NearTicks;
  // With labels clear of the ticks, the further main ticks of the run and their auxiliary ticks repeat the
  // main and the auxiliary tick at `at` once more at the end: the drawings of those two made before it (the
  // first main tick, and the auxiliary ticks at `at` before it) are each drawn again later, which leaves
  // the pixels of drawing them only then.
  const bool drawnAgain = !nearTicks && to > from;
  if (!drawnAgain) Tick(Kind::Main, at);
  if (from > 0) AuxiliarySegment(from, at, drawnAgain);
  if (nearTicks) {
    previous_ = at;
    return RepeatedMains(from, to, at);
  }
  // From main tick `from`'s label on, every tick of the run stands at `at`.
  LabelGroup(from * period, to * period, auxTicks_ == 0, at);
  if (drawnAgain) {
    Tick(Kind::Main, at);
    if (auxTicks_ > 0) Tick(Kind::Aux, at);
  }
  previous_ = at;
}

// Each tick and label here colours fixed pixels in one colour whatever lies below, so a pixel ends in the colour
// of the last of them that covers it: the labels made before the last main tick (drawn in any order among
// themselves, as labels that may lie on the ticks are), that tick, the labels after it up to the last auxiliary
// tick, that tick, then the labels after it leave the pixels of drawing every one in turn. A tick drawn earlier
// is covered again by its last drawing; a label drawn earlier than it was made is drawn again, or covered by what
// follows as it was, later.
void TickWalk::RepeatedMains(int32_t from, int32_t to, int32_t at) {
  const int64_t period = int64_t{auxTicks_} + 1;
  // The labels made here after the run: the first auxiliary tick's after main tick `to`, when it stands here.
  const int64_t last = to * period, laterEnd = last + (NextAuxiliaryAt(to, at) ? 1 : 0);
  if (to == from) return LabelsAt(last, last, at, last + 1, laterEnd);
  const int64_t before = (int64_t{to} - 1) * period;  // the counter of the main tick before the last
  LabelsAt(from * period, before, at, before + 1, laterEnd);
  Tick(Kind::Main, at);
  if (auxTicks_ > 0) {
    LabelsAt(before + 1, before + auxTicks_ - 1, at, before + auxTicks_, laterEnd);
    Tick(Kind::Aux, at);
    LabelsAt(before + auxTicks_, before + auxTicks_, at, last, laterEnd);
  }
  LabelsAt(last, last, at, last + 1, laterEnd);
}

bool TickWalk::NextAuxiliaryAt(int32_t to, int32_t at) const {
  if (auxTicks_ == 0 || to + 1 >= mainTicks_) return false;
  const int32_t next = MapInt(shapes_.first, shapes_.last, 0, mainTicks_ - 1, to + 1);
  return MapInt(at, next, 0, auxTicks_ + 1, 1) == at;
}

void TickWalk::LabelsAt(int64_t from, int64_t to, int32_t at, int64_t laterFrom, int64_t laterTo) {
  if (showStep_ == 0 || from > to) return;
  const POINT point = shapes_.textPoint(at);
  const int64_t count = MultiplesIn(from, to, showStep_);
  LabelPainter::PieceKeys later;
  if (labels_.Bounded() && laterFrom <= laterTo) {
    LabelNumbers ahead = numbers_;
    ahead.Skip(count);
    later = labels_.ShowsOf(point, MultiplesIn(laterFrom, laterTo, showStep_), ahead);
  }
  if (labels_.DrawMany(point, count, numbers_, later)) ticksTouched_ = true;
}

void TickWalk::AuxiliarySegment(int32_t i, int32_t at, bool auxDrawnAgainAt) {
  if (auxTicks_ == 0) return;
  const int64_t base = (int64_t{i} - 1) * (int64_t{auxTicks_} + 1);  // the counter of main tick i - 1
  auto passOver = [&](int32_t from, int32_t to) {
    if (showStep_ != 0) numbers_.Skip(MultiplesIn(base + from, base + to, showStep_));
  };
  auto visit = [&](const PositionRun& run) {
    if (labels_.ReachAt(shapes_.textPoint(run.at)) == LabelPainter::Reach::NearTicks) {
      // As at repeated main ticks: the labels before the last tick here in any order, the tick, its label (left
      // out where main tick i's label, made next at the same place, shows the same).
      const int64_t laterEnd = base + run.to + (run.to == auxTicks_ && run.at == at ? 1 : 0);
      LabelsAt(base + run.from, base + run.to - 1, run.at, base + run.to, laterEnd);
      Tick(Kind::Aux, run.at);
      return LabelsAt(base + run.to, base + run.to, run.at, base + run.to + 1, laterEnd);
    }
    if (!(auxDrawnAgainAt && run.at == at)) Tick(Kind::Aux, run.at);
    LabelGroup(base + run.from, base + run.to, false, run.at);
  };
  ForEachRunWithin(previous_, at, auxTicks_ + 1, 1, auxTicks_, windowFirst_, windowLast_, visit, passOver);
}

void TickWalk::LabelGroup(int64_t from, int64_t to, bool mainsOnly, int32_t at) {
  if (showStep_ == 0) return;
  int64_t count = 0;
  if (!mainsOnly) {
    count = MultiplesIn(from, to, showStep_);
  } else {
    // Main tick i has counter i * period: labelled when i is a multiple of step / gcd(step, period).
    const int64_t period = int64_t{auxTicks_} + 1;
    count = MultiplesIn(from / period, to / period, showStep_ / std::gcd(showStep_, period));
  }
  labels_.DrawGroup(shapes_.textPoint(at), count, numbers_);
}

}  // namespace nivaro
