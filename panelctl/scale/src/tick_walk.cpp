#include "tick_walk.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "gdi/metafile.h"
#include "panelctl/value_map.h"
#include "position_runs.h"

namespace nivaro {

namespace {

// Multiples of `step` in [from, to] (from >= 0).
int64_t MultiplesIn(int64_t from, int64_t to, int64_t step) {
  if (from > to) return 0;
  return to / step - (from == 0 ? -1 : (from - 1) / step);
}

// The main ticks past which the auxiliary ticks are left out.
int32_t DrawnAuxTicks(int32_t mainTicks, int32_t counted) {
  if (int64_t{mainTicks} + int64_t{std::max(mainTicks - 1, 0)} * counted > kMaxScaleTicks) return 0;
  return counted;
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
      countedAux_(std::max<int32_t>(look.auxScaleNum, 0)),
      auxTicks_(DrawnAuxTicks(look.scaleNum, countedAux_)),
      showStep_(std::abs(int64_t{look.showStep})),
      recording_(dc.IsRecording()),
      unscaled_(!recording_ && dc.GetMapMode() == MM_TEXT) {
  // Runs need the positions MapInt gives without wrapping, and a context on
  // which a repeated tick changes nothing.
  grouped_ = unscaled_ && PositionsCannotWrap(shapes.first, shapes.last, std::max({mainTicks_ - 1, auxTicks_ + 1, 1}));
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
  const int64_t counter = int64_t{i} * (int64_t{countedAux_} + 1);  // of main tick i
  Tick(Kind::Main, at);
  if (i > 0) {
    for (int32_t j = 1; j <= auxTicks_ && !Stopped(); ++j) {
      const int32_t q = MapInt(previous_, at, 0, auxTicks_ + 1, j);
      Tick(Kind::Aux, q);
      LabelStep(counter - (countedAux_ + 1) + j, q);
    }
  }
  LabelStep(counter, at);
  previous_ = at;
}

void TickWalk::MainRun(int32_t from, int32_t to, int32_t at) {
  const int64_t period = int64_t{countedAux_} + 1;  // counters from one main tick to the next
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

void TickWalk::RepeatedMains(int32_t from, int32_t to, int32_t at) {
  const int64_t period = int64_t{countedAux_} + 1;
  if (!labels_.Bounded()) {
    LabelStep(from * period, at);
    for (int32_t i = from + 1; i <= to; ++i) EveryTickOfMain(i, at);
    return;
  }
  const bool alike = labels_.LabelsLookAlike(shapes_.textPoint(at));
  LastDrawnOrder order;
  LabelInto(order, from * period, at, alike);
  for (int64_t counter = (int64_t{from} + 1) * period; counter <= to * period; counter += period) {
    order.Tick(LastDrawnOrder::kMainTick);
    for (int32_t j = 1; j <= auxTicks_; ++j) {
      order.Tick(LastDrawnOrder::kAuxTick);
      LabelInto(order, counter - period + j, at, alike);
    }
    LabelInto(order, counter, at, alike);
  }
  if (const std::optional<std::string> look = LookOfNextAuxLabelAt(to, at, alike)) order.Forget(*look);
  Replay(order, at);
}

std::optional<std::string> TickWalk::LookOfNextAuxLabelAt(int32_t to, int32_t at, bool alike) {
  if (auxTicks_ == 0 || to + 1 >= mainTicks_) return std::nullopt;
  if (!Labelled(int64_t{to} * (int64_t{countedAux_} + 1) + 1)) return std::nullopt;
  const int32_t next = MapInt(shapes_.first, shapes_.last, 0, mainTicks_ - 1, to + 1);
  if (MapInt(at, next, 0, auxTicks_ + 1, 1) != at) return std::nullopt;
  LabelNumbers ahead = numbers_;
  const float number = ahead.Next();
  if (alike) return LastDrawnOrder::KindLook(number);
  return labels_.LookOf(shapes_.textPoint(at), number).value_or(std::string());
}

void TickWalk::LabelInto(LastDrawnOrder& order, int64_t counter, int32_t at, bool alike) {
  if (!Labelled(counter)) return;
  const float number = numbers_.Next();
  if (alike) order.Label(number);
  else order.Label(number, labels_.LookOf(shapes_.textPoint(at), number).value_or(std::string()));
  if (!order.Full()) return;
  // What was made so far is drawn; the rest follows it.
  Replay(order, at);
  order = LastDrawnOrder();
}

void TickWalk::Replay(const LastDrawnOrder& order, int32_t at) {
  order.Replay([&](LastDrawnOrder::Drawing drawing, float number) {
    if (drawing == LastDrawnOrder::kMainTick) Tick(Kind::Main, at);
    else if (drawing == LastDrawnOrder::kAuxTick) Tick(Kind::Aux, at);
    else if (labels_.Draw(shapes_.textPoint(at), static_cast<double>(number))) ticksTouched_ = true;
  });
}

void TickWalk::AuxiliarySegment(int32_t i, int32_t at, bool auxDrawnAgainAt) {
  if (auxTicks_ == 0) return;
  const int64_t base = (int64_t{i} - 1) * (int64_t{countedAux_} + 1);  // the counter of main tick i - 1
  ForEachPositionRun(previous_, at, auxTicks_ + 1, 1, auxTicks_, [&](const PositionRun& run) {
    if (labels_.ReachAt(shapes_.textPoint(run.at)) == LabelPainter::Reach::NearTicks) {
      if (run.to > run.from && labels_.Bounded()) {
        const bool alike = labels_.LabelsLookAlike(shapes_.textPoint(run.at));
        LastDrawnOrder order;
        for (int32_t j = run.from; j <= run.to; ++j) {
          order.Tick(LastDrawnOrder::kAuxTick);
          LabelInto(order, base + j, run.at, alike);
        }
        return Replay(order, run.at);
      }
      for (int32_t j = run.from; j <= run.to; ++j) {
        Tick(Kind::Aux, run.at);
        LabelStep(base + j, run.at);
      }
      return;
    }
    if (!(auxDrawnAgainAt && run.at == at)) Tick(Kind::Aux, run.at);
    LabelGroup(base + run.from, base + run.to, false, run.at);
  });
}

void TickWalk::LabelGroup(int64_t from, int64_t to, bool mainsOnly, int32_t at) {
  if (showStep_ == 0) return;
  int64_t count = 0;
  if (!mainsOnly) {
    count = MultiplesIn(from, to, showStep_);
  } else {
    // Main tick i has counter i * period: labelled when i is a multiple of step / gcd(step, period).
    const int64_t period = int64_t{countedAux_} + 1;
    count = MultiplesIn(from / period, to / period, showStep_ / std::gcd(showStep_, period));
  }
  labels_.DrawGroup(shapes_.textPoint(at), count, numbers_);
}

}  // namespace nivaro
