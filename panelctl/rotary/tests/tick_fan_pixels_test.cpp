// The knob as the control draws it (one tick line per distinct end, found
// without visiting every division, and on a bitmap only the ring the face
// leaves showing) beside the same knob with every tick line of the rules
// drawn whole, one by one: painted on a bitmap as the screen paint does and
// recorded as the control records a metafile, then played back; every
// pixel compared.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "canvas.h"
#include "ctlmodule/angles.h"
#include "dyrotary_ctrl.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "panelctl/rotary/draw_rotary.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/value_map.h"

using namespace nivaro;
using gdi::testing::Canvas;

namespace {

// Colours no part of the knob but the ticks and the background paints.
constexpr COLORREF kOutside = RGB(1, 2, 3);  // the canvas round the control
constexpr COLORREF kBack = RGB(0, 0, 128);

RotaryLook Coloured(RotaryLook look) {
  look.back = kBack;
  look.scale = RGB(255, 255, 0);
  look.volume = RGB(192, 192, 192);
  look.knob = RGB(255, 0, 0);
  return look;
}

// Every tick line of the rules, whole: from the centre to R for each main
// division i = 0 .. ScaleDivision and to the auxiliary radius for each
// auxiliary division between two main ones. On a bitmap each is drawn on
// its own; a recording takes them all in one call (as many lines as that,
// recorded one by one, would overfill it).
void DrawEveryTickLine(gdi::DeviceContext& dc, const RECT& r, const RotaryLook& look) {
  const RotaryLayout layout = LayOutRotary(r, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  const float minA = static_cast<float>(arc.minA * ctlmodule::kDegreesToRadians);
  const float maxA = static_cast<float>(arc.maxA * ctlmodule::kDegreesToRadians);
  std::vector<POINT> lines;
  auto line = [&](float angle, int32_t distance) {
    const POINT end = PointAt(layout.centre, angle, distance);
    if (dc.IsRecording()) {
      lines.insert(lines.end(), {layout.centre, end});
      return;
    }
    dc.MoveTo(layout.centre.x, layout.centre.y);
    dc.LineTo(end.x, end.y);
  };
  float previous = minA;
  for (int32_t i = 0; i <= look.scaleDivision; ++i) {
    const float a = MapIndexToFloat(minA, maxA, 0, look.scaleDivision, i);
    line(a, layout.radius);
    for (int32_t j = 1; i >= 1 && j < look.auxScaleDivision; ++j)
      line(MapIndexToFloat(previous, a, 0, look.auxScaleDivision, j), layout.auxRadius);
    previous = a;
  }
  if (lines.empty()) return;
  const std::vector<uint32_t> twoPoints(lines.size() / 2, 2);
  dc.PolyPolyline(lines.data(), twoPoints.data(), static_cast<int32_t>(twoPoints.size()));
}

// Where a knob is painted: on a bitmap at r as the screen paint does, or
// recorded for bounds r as the control records a metafile for a control
// `metafileFor` pixels wide, then played back on the bitmap.
struct Target {
  SIZE canvas;
  RECT r;
  std::optional<int32_t> metafileFor;
};

std::string Describe(const Target& t) {
  std::ostringstream out;
  out << (t.metafileFor ? "metafile" : "screen") << " (" << t.r.left << ", " << t.r.top << ", " << t.r.right << ", "
      << t.r.bottom << ")";
  if (t.metafileFor) out << " for " << *t.metafileFor << " pixels";
  return out.str();
}

std::unique_ptr<Canvas> Painted(const Target& t, const std::function<void(gdi::DeviceContext&)>& draw) {
  auto canvas = std::make_unique<Canvas>(t.canvas.cx, t.canvas.cy, kOutside);
  if (!t.metafileFor) {
    draw(canvas->dc);
    return canvas;
  }
  gdi::MetafileDC recorder;
  draw(recorder);
  HMETAFILE recorded = recorder.Close();
  EXPECT_TRUE(recorded);
  EXPECT_TRUE(PlayMetaFile(canvas->dc, recorded));
  DeleteMetaFile(recorded);
  return canvas;
}

// The look the target draws: a metafile's pixel widths scaled as the control scales them.
RotaryLook LookFor(const Target& t, const RotaryLook& look) {
  return t.metafileFor ? CDyRotaryCtrl::MetafileLook(look, t.r, *t.metafileFor) : look;
}

std::unique_ptr<Canvas> AsDrawn(const RotaryLook& look, const Target& t) {
  return Painted(t, [&](gdi::DeviceContext& dc) { DrawRotary(dc, t.r, LookFor(t, look)); });
}

// The knob with every tick line drawn whole: the background with every line
// on it, wherever the rest of the knob (drawn over the ticks) leaves it
// showing. The rest alone is the knob drawn with ticks of the background's
// colour; it never paints the background's colour or the canvas's itself.
std::unique_ptr<Canvas> WithEveryLineWhole(const RotaryLook& look, const Target& t) {
  RotaryLook ticksUnseen = look;
  ticksUnseen.scale = look.back;
  const auto rest = AsDrawn(ticksUnseen, t);
  auto picture = Painted(t, [&](gdi::DeviceContext& dc) {
    const RotaryLook drawn = LookFor(t, look);
    HBRUSH back = CreateSolidBrush(drawn.back);
    dc.FillRect(t.r, back);
    DeleteObject(back);
    HPEN pen = CreatePen(PS_SOLID, drawn.scaleLineWidth, drawn.scale);
    HPEN previous = dc.SelectObject(pen);
    DrawEveryTickLine(dc, t.r, drawn);
    dc.SelectObject(previous);
    DeleteObject(pen);
  });
  for (int32_t y = 0; y < t.canvas.cy; ++y)
    for (int32_t x = 0; x < t.canvas.cx; ++x) {
      const gdi::Pixel over = rest->pixels->at(x, y);
      const COLORREF colour = gdi::ColorFromPixel(over);
      if (colour != kBack && colour != kOutside) picture->pixels->set(x, y, over);
    }
  return picture;
}

// "" when every pixel matches, else how many differ and where the first do.
std::string Differences(const Canvas& drawn, const Canvas& expected) {
  int32_t count = 0;
  std::ostringstream first;
  for (int32_t y = 0; y < drawn.pixels->height(); ++y)
    for (int32_t x = 0; x < drawn.pixels->width(); ++x)
      if (drawn.pixels->at(x, y) != expected.pixels->at(x, y) && count++ < 4)
        first << " (" << x << ", " << y << ") " << std::hex << drawn.at(x, y) << " not " << expected.at(x, y)
              << std::dec;
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ:" + first.str();
}

std::string Describe(const RotaryLook& l) {
  std::ostringstream out;
  out << l.scaleDivision << " divisions of " << l.auxScaleDivision << ", " << l.scaleLineWidth << "-pixel lines "
      << l.scaleLength << " long, positions " << l.minPosition << " to " << l.maxPosition << ", bevel " << l.bevelWidth
      << ", knob " << l.knobSize << "% type " << l.knobType << (l.focused ? " focused" : "");
  return out.str();
}

void ExpectEveryLinesPicture(const RotaryLook& look, const Target& t) {
  const auto drawn = AsDrawn(look, t);
  const auto expected = WithEveryLineWhole(look, t);
  EXPECT_EQ(Differences(*drawn, *expected), "") << Describe(look) << " on " << Describe(t);
}

// A control of w x h pixels on the screen, and recorded for bounds `scale`
// times its size at an offset.
std::vector<Target> TargetsOf(int32_t w, int32_t h, POINT at, double scale, POINT metafileAt) {
  const int32_t mw = std::max(1, static_cast<int32_t>(w * scale)), mh = std::max(1, static_cast<int32_t>(h * scale));
  return {{{at.x + w + 3, at.y + h + 3}, {at.x, at.y, at.x + w, at.y + h}, std::nullopt},
          {{metafileAt.x + mw + 3, metafileAt.y + mh + 3},
           {metafileAt.x, metafileAt.y, metafileAt.x + mw, metafileAt.y + mh},
           w}};
}

TEST(TickFanPixels, A80By80KnobWith100DivisionsOf11ShowsTheBackgroundBetweenItsTicks) {
  RotaryLook look = Coloured(RotaryLook{});
  look.scaleDivision = 100;
  look.auxScaleDivision = 11;
  const Target screen{{80, 80}, {0, 0, 80, 80}, std::nullopt};
  const auto drawn = AsDrawn(look, screen);
  EXPECT_EQ(drawn->Misses({{57, 11, kBack}, {56, 13, kBack}}), "");
  for (const Target& t : TargetsOf(80, 80, {0, 0}, 1.0, {0, 0})) ExpectEveryLinesPicture(look, t);
}

// Divisions well past a thousand lines and past 16 lines per pixel of
// radius, thin and wide, on every kind of arc.
TEST(TickFanPixels, DenseDialsGiveThePictureOfEveryLineWhole) {
  struct Case {
    int32_t w, h;
    int16_t divisions, aux, width, minPosition, maxPosition, scaleLength;
    double metafileScale = 1.5;  // the metafile's bounds against the control's size
  };
  const Case cases[] = {
      {80, 80, 100, 11, 1, 225, -45, 10},
      {100, 100, 2000, 2, 1, 225, -45, 10},
      {64, 64, 1100, 1, 1, 90, 90, 10},
      {120, 80, 300, 20, 3, 225, -45, 10},
      {160, 160, 50, 500, 1, 90, 90, 10},
      {200, 200, 1000, 40, 2, 0, 359, 12},
      {90, 90, 5000, 3, 9, 300, 20, 10},
      {150, 150, 32767, 2, 1, 225, -45, 10},
      {48, 48, 400, 100, 5, 225, -45, 4},
      {180, 180, 20, 3000, 1, 225, -45, 30},
      {130, 130, 3000, 10, 24, 45, 45, 20},
      {70, 110, 700, 50, 1, -90, 180, 0},
      // Wide lines a degree apart and wide lines far apart round a large dial.
      {600, 600, 360, 1, 20, 0, 0, 10},
      {1024, 1024, 2000, 1, 12, 225, -45, 10},
      {600, 600, 36, 1, 20, 0, 0, 10},
      {800, 700, 25, 3, 31, 225, -45, 10},
      // A degree across a quarter turn divided so finely that its auxiliary
      // angles are every float there.
      {60, 60, 300, 1200, 1, 91, 90, 10, 1.0},
  };
  for (const Case& c : cases) {
    RotaryLook look = Coloured(RotaryLook{});
    look.scaleDivision = c.divisions;
    look.auxScaleDivision = c.aux;
    look.scaleLineWidth = c.width;
    look.minPosition = c.minPosition;
    look.maxPosition = c.maxPosition;
    look.scaleLength = c.scaleLength;
    for (const Target& t : TargetsOf(c.w, c.h, {0, 0}, c.metafileScale, {3, 5})) ExpectEveryLinesPicture(look, t);
  }
}

// Knobs of every kind drawn from a fixed seed: sizes, divisions, pen widths,
// arcs, tick lengths, bevels, knobs, positions on the canvas and metafile
// scales, each as many lines as drawing them all one by one allows.
TEST(TickFanPixels, RandomKnobsGiveThePictureOfEveryLineWhole) {
  std::mt19937 random(11612026);
  auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
  auto logUniform = [&](int32_t lo, int32_t hi) {
    return static_cast<int32_t>(
        std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi + 1))(random)));
  };
  const int16_t widths[] = {1, 1, 1, 1, 2, 3, 4, 6, 9, 15, 25, 60};
  for (int32_t n = 0; n < 120; ++n) {
    RotaryLook look = Coloured(RotaryLook{});
    const int32_t w = uniform(12, 220), h = uniform(12, 220);
    look.scaleLineWidth = widths[uniform(0, std::size(widths) - 1)];
    // Each line costs about the pixels it covers; a case covers a few million.
    for (;;) {
      look.scaleDivision = static_cast<int16_t>(logUniform(1, 20000) - 1);
      look.auxScaleDivision = static_cast<int16_t>(logUniform(1, 2000));
      const double lines = (look.scaleDivision + 1.0) + look.scaleDivision * std::max(0, look.auxScaleDivision - 1);
      if (lines * (std::min(w, h) / 2.0 + look.scaleLineWidth) * std::max(1, look.scaleLineWidth / 2) < 1.5e6) break;
    }
    look.minPosition = static_cast<int16_t>(uniform(-400, 800));
    look.maxPosition = uniform(0, 9) == 0 ? look.minPosition : static_cast<int16_t>(uniform(-400, 800));
    look.scaleLength = static_cast<int16_t>(uniform(-3, 60));
    look.bevelWidth = static_cast<int16_t>(uniform(-2, 12));
    look.knobSize = static_cast<int16_t>(uniform(1, 50));
    look.knobType = static_cast<int16_t>(uniform(0, 1));
    look.volumeType = static_cast<int16_t>(uniform(0, 1));
    look.value = static_cast<float>(uniform(-20, 120)) / 100;
    look.rotationValue = static_cast<int16_t>(uniform(0, 10));
    look.focused = uniform(0, 1) == 1;
    const double scales[] = {0.5, 1, 1.5, 2};
    for (const Target& t :
         TargetsOf(w, h, {uniform(0, 9), uniform(0, 9)}, scales[uniform(0, 3)], {uniform(0, 20), uniform(0, 20)}))
      ExpectEveryLinesPicture(look, t);
  }
}

}  // namespace
