#pragma once
// References for the tick fans: the drawing rules' loop with every main and
// auxiliary line drawn whole, one by one, and the values between them, put
// in place of the fans' painter for the life of a scope.
#include <cmath>
#include <optional>
#include <string>

#include "base/number_format.h"
#include "ctlmodule/control_text.h"
#include "dial_support.h"
#include "meterctl/draw/value_maps.h"
#include "tick_fan.h"

namespace teskar_testing {

using teskar::FanTexts;
using teskar::TickFan;

// For each main tick its auxiliary ticks after the previous one, then the
// main tick, then `value(i)`.
template <class Value>
void EveryLineWholeThen(gdi::DeviceContext& dc, const TickFan& fan, Value value) {
  auto line = [&](double angle, int32_t start, int32_t end) {
    const POINT from = teskar::Polar(fan.centre, angle, start), to = teskar::Polar(fan.centre, angle, end);
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
  };
  const teskar::ValueFrame& values = fan.belts.values;
  double previous = fan.minAngle;
  for (int32_t i = 0; i <= fan.divisions; ++i) {
    const double angle = teskar::MapIndexToDouble(fan.minAngle, fan.maxAngle, 0, fan.divisions, i, false);
    if (i > 0)
      for (int32_t j = 1; j < fan.auxDivisions; ++j) {
        const double aux = teskar::MapIndexToDouble(previous, angle, 0, fan.auxDivisions, j, false);
        const double auxValue = teskar::MapDouble(values.min, values.max, fan.minAngle, fan.maxAngle, aux, false);
        line(aux, fan.StartFor(auxValue), fan.auxEnd);
      }
    line(angle, fan.StartFor(teskar::MapIndexToDouble(values.min, values.max, 0, fan.divisions, i, false)),
         fan.mainEnd);
    value(i, angle);
    previous = angle;
  }
}

// The values as the dial's own machinery gives them.
inline void EveryLineWhole(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts) {
  EveryLineWholeThen(dc, fan, [&](int32_t i, double) {
    if (texts.values)
      if (std::optional<teskar::VisibleValue> text = texts.values->Take(i)) texts.draw(*text);
  });
}

// The values formatted whole with "%*.*f" (field IntegerFigure + FloatFigure
// + 1, FloatFigure decimals), measured whole and drawn whole where the rules
// put them: above the rectangular dial's tick ends, inside the elliptic
// dial's. The clip is the dial's, as its values are given it.
struct WholeValueRules {
  teskar::TeskarLook look;
  bool rectangular = true;
};
inline WholeValueRules& ThreadWholeValueRules() {
  thread_local WholeValueRules rules;
  return rules;
}
inline void EveryLineAndValueWhole(gdi::DeviceContext& dc, const TickFan& fan, const FanTexts& texts) {
  const WholeValueRules& rules = ThreadWholeValueRules();
  const teskar::TeskarLook& look = rules.look;
  EveryLineWholeThen(dc, fan, [&](int32_t i, double angle) {
    if (!texts.values) return;
    const std::optional<teskar::VisibleValue> shown = texts.values->Take(i);
    if (!shown) return;
    const double value = teskar::MapIndexToDouble(look.min, look.max, 0, fan.divisions, i, false);
    const std::string text =
        FormatFixed(value, look.integerFigure + look.floatFigure + (look.floatFigure > 0 ? 1 : 0), look.floatFigure);
    const SIZE extent = ctlmodule::TextExtent(dc.AttributeDC(), text);
    POINT at = teskar::Polar(fan.centre, angle, fan.mainEnd);
    if (rules.rectangular) {
      at.x += TruncToInt(extent.cx * std::cos(angle) * 0.5 + 0.5);
      at.y += -TruncToInt(extent.cy * std::sin(angle) * 0.5 + 0.5) + extent.cy / 2;
    } else {
      teskar::OffsetTextByExtent(at, extent, angle);
    }
    ctlmodule::ClippedText(dc, at, shown->clip, text);
  });
}

// A reference in place of the fans' painter for the life of the scope.
struct PainterInPlace {
  explicit PainterInPlace(teskar::TickFanPainter painter) : saved(teskar::ThreadTickFanPainter()) {
    teskar::ThreadTickFanPainter() = painter;
  }
  ~PainterInPlace() { teskar::ThreadTickFanPainter() = saved; }
  teskar::TickFanPainter saved;
};

}  // namespace teskar_testing
