// The knob painted on small bitmaps. The 100 x 100 control with the default
// properties and Value 0: centre (50, 50), radius 50, ticks 10 long, the
// auxiliary ticks out to 45, the ring on (10, 10, 90, 90), a knob of radius 3
// at distance 34, standing at the Min end (225 degrees).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "canvas.h"
#include "ctlmodule/angles.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "panelctl/rotary/draw_rotary.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/rotary/tick_fan.h"
#include "panelctl/value_map.h"
#include "selection_probe.h"

using ctlmodule::kDegreesToRadians;

using namespace nivaro;

namespace {

using gdi::testing::Canvas;

constexpr COLORREF kBack = RGB(0, 0, 128);
constexpr COLORREF kScale = RGB(255, 255, 0);
constexpr COLORREF kVolume = RGB(192, 192, 192);
constexpr COLORREF kKnob = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);

RotaryLook Defaults() {
  RotaryLook look;
  look.back = kBack;
  look.scale = kScale;
  look.volume = kVolume;
  look.knob = kKnob;
  return look;
}

struct Painted {
  explicit Painted(const RotaryLook& look, int32_t w = 100, int32_t h = 100) : canvas(w, h, RGB(1, 2, 3)) {
    DrawRotary(canvas.dc, RECT{0, 0, w, h}, look);
  }
  COLORREF at(int32_t x, int32_t y) const { return canvas.at(x, y); }
  // The pixels of a rectangle, with the legend of this file.
  std::string Picture(RECT r) const {
    std::string out;
    const std::map<COLORREF, char> legend{{kBack, '.'},  {kScale, 's'}, {kVolume, 'v'}, {kKnob, 'k'},
                                          {kWhite, 'w'}, {kBlack, 'b'}, {kShadow, 'd'}};
    for (int32_t y = r.top; y < r.bottom; ++y) {
      if (y > r.top) out += '\n';
      for (int32_t x = r.left; x < r.right; ++x) {
        auto it = legend.find(at(x, y));
        out += it == legend.end() ? '?' : it->second;
      }
    }
    return out;
  }
  Canvas canvas;
};

TEST(DrawRotary, A100By100KnobWithTheDefaultsLaysOutItsRadii) {
  const RotaryLayout l = LayOutRotary(RECT{0, 0, 100, 100}, Defaults());
  EXPECT_EQ(l.centre, (POINT{50, 50}));
  EXPECT_EQ(l.radius, 50);
  EXPECT_EQ(l.tickLength, 10);
  EXPECT_EQ(l.auxRadius, 45);
  EXPECT_EQ(l.knobRadius, 3);
  EXPECT_EQ(l.knobDistance, 34);
  EXPECT_EQ(l.ringSquare, (RECT{10, 10, 90, 90}));
  const DialArc arc = MakeDialArc(225, -45);
  EXPECT_EQ(arc.minA, 585);
  EXPECT_EQ(arc.maxA, 315);
}

TEST(DrawRotary, A100By100KnobEndsItsElevenMajorTicksAtTheseCoordinates) {
  const POINT ends[] = {{15, 85}, {3, 65},  {1, 42},  {10, 21}, {28, 6}, {50, 1},
                        {72, 6},  {90, 21}, {99, 43}, {97, 65}, {85, 85}};
  const float minA = static_cast<float>(585 * kDegreesToRadians);
  const float maxA = static_cast<float>(315 * kDegreesToRadians);
  Painted p(Defaults());
  for (int i = 0; i <= 10; ++i) {
    const POINT end = PointAt(POINT{50, 50}, MapIndexToFloat(minA, maxA, 0, 10, i), 50);
    EXPECT_EQ(end, ends[i]) << "tick " << i;
    // The line stops one pixel short of its end point, on a neighbour nearer the centre.
    EXPECT_EQ(p.at(ends[i].x, ends[i].y), kBack) << "tick " << i;
    bool reached = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int32_t x = ends[i].x + dx, y = ends[i].y + dy;
        const bool nearer = std::hypot(x - 50, y - 50) < std::hypot(ends[i].x - 50, ends[i].y - 50);
        reached |= nearer && p.at(x, y) == kScale;
      }
    EXPECT_TRUE(reached) << "tick " << i;
  }
}

TEST(DrawRotary, TheRaisedRingAndTheFace) {
  Painted p(Defaults());
  EXPECT_EQ(p.at(50, 50), kVolume);  // the centre shows the face
  // White on the upper-left half of the ring square's circle, shadow on the lower right.
  EXPECT_EQ(p.canvas.Misses({
                {10, 50, kWhite},
                {50, 10, kWhite},
                {88, 50, kShadow},
                {50, 88, kShadow},
                {11, 50, kVolume},
                {87, 50, kVolume},
            }),
            "");
  // The ring fills its square, right and bottom edges exclusive: beyond it
  // the background (or a tick) shows.
  EXPECT_EQ(p.canvas.Misses({
                {9, 50, kBack},
                {89, 50, kBack},
                {50, 89, kBack},
                {50, 9, kScale},  // the tick straight up
                {12, 12, kBack},
                {0, 0, kBack},
            }),
            "");
}

TEST(DrawRotary, TheRoundKnobAtTheMinEnd) {
  Painted p(Defaults());
  // The knob box (23, 70, 29, 76): a sunk disc, shadow on the upper left and
  // white on the lower right of the box's rising diagonal x + y = 99 (the two
  // chords fill it; nothing else does); KnobColor is not used.
  EXPECT_EQ(p.Picture(RECT{22, 69, 30, 77}),
            "vvvvvvvv\n"
            "vvdddvvv\n"
            "vddddwvv\n"
            "vdddwwvv\n"
            "vddwwwvv\n"
            "vvwwwvvv\n"
            "vvvvvvvv\n"
            "vvvvvvvv");
  EXPECT_EQ(p.canvas.Count(kKnob), 0);
}

TEST(DrawRotary, AFocusedRoundKnobHasAWhiteRing) {
  RotaryLook look = Defaults();
  look.focused = true;
  Painted p(look);
  Painted unfocused(Defaults());
  EXPECT_GT(p.canvas.Count(kWhite), unfocused.canvas.Count(kWhite));
  EXPECT_EQ(p.Picture(RECT{22, 69, 30, 77}),
            "vvvvvvvv\n"
            "vvwwwwvv\n"
            "vwwddwwv\n"
            "vwddwwwv\n"
            "vwdwwwwv\n"
            "vwwwwwwv\n"
            "vvwwwwvv\n"
            "vvvvvvvv");
}

// Where the knob of a look stands: the centre of its box.
POINT KnobAt(const RotaryLook& look) {
  const RotaryLayout l = LayOutRotary(RECT{0, 0, 100, 100}, look);
  return PointAt(l.centre, PointerAngle(look, MakeDialArc(look.minPosition, look.maxPosition)), l.knobDistance);
}

TEST(DrawRotary, ThePointerNeverLeavesTheArc) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  RotaryLook atMin = Defaults();
  RotaryLook atMax = Defaults();
  atMax.value = 1.0f;
  const POINT minEnd = KnobAt(atMin), maxEnd = KnobAt(atMax);
  EXPECT_EQ(minEnd, (POINT{26, 73}));
  EXPECT_EQ(maxEnd, (POINT{73, 74}));

  struct Case {
    const char* what;
    float value, min, max;
    int16_t volumeType, rotationValue, rotationDivision;
    POINT expected;
  };
  const Case cases[] = {
      {"beyond Max", 5.0f, 0.0f, 1.0f, vtVolume, 0, 10, maxEnd},
      {"below Min", -5.0f, 0.0f, 1.0f, vtVolume, 0, 10, minEnd},
      {"descending, at Min", 1.0f, 1.0f, 0.0f, vtVolume, 0, 10, minEnd},
      {"descending, beyond Max", -1.0f, 1.0f, 0.0f, vtVolume, 0, 10, maxEnd},
      {"Min equal to Max", 0.5f, 0.5f, 0.5f, vtVolume, 0, 10, minEnd},
      {"a value that is no number", nan, 0.0f, 1.0f, vtVolume, 0, 10, minEnd},
      {"a Min that is no number", 0.5f, nan, 1.0f, vtVolume, 0, 10, maxEnd},  // 0.5 <= Max
      {"infinite ends", 0.5f, -inf, inf, vtVolume, 0, 10, minEnd},
      {"step above the division", 0.0f, 0.0f, 1.0f, vtSwitch, 12, 10, maxEnd},
      {"step below zero", 0.0f, 0.0f, 1.0f, vtSwitch, -3, 10, minEnd},
      {"division 0", 0.0f, 0.0f, 1.0f, vtSwitch, 0, 0, minEnd},
      {"division below 0", 0.0f, 0.0f, 1.0f, vtSwitch, 1, -5, maxEnd},
  };
  for (const Case& c : cases) {
    RotaryLook look = Defaults();
    look.value = c.value;
    look.min = c.min;
    look.max = c.max;
    look.volumeType = c.volumeType;
    look.rotationValue = c.rotationValue;
    look.rotationDivision = c.rotationDivision;
    EXPECT_EQ(KnobAt(look), c.expected) << c.what;
    Painted p(look);  // and paints
  }
  // Half-way in either mode stands straight above the centre.
  RotaryLook half = Defaults();
  half.value = 0.5f;
  EXPECT_EQ(KnobAt(half), (POINT{50, 17}));
  half.volumeType = vtSwitch;
  half.rotationValue = 5;
  EXPECT_EQ(KnobAt(half), (POINT{50, 17}));
}

TEST(DrawRotary, ATinyKnobIsNotDrawn) {
  RotaryLook look = Defaults();
  look.knobSize = 1;  // k = (39 / 100) / 2 = 0
  Painted p(look);
  const std::string face = "vvvvvvvv";
  EXPECT_EQ(p.Picture(RECT{22, 69, 30, 77}),
            face + "\n" + face + "\n" + face + "\n" + face + "\n" + face + "\n" + face + "\n" + face + "\n" + face);
  EXPECT_EQ(p.at(10, 50), kWhite);  // the ring and the ticks are still there
  EXPECT_EQ(p.at(50, 2), kScale);
}

TEST(DrawRotary, ATickRingAsWideAsTheDialShrinksTheRingToTheCentre) {
  RotaryLook look = Defaults();
  look.scaleLength = 60;
  const RotaryLayout l = LayOutRotary(RECT{0, 0, 100, 100}, look);
  EXPECT_EQ(l.tickLength, 49);
  EXPECT_EQ(l.ringSquare, (RECT{49, 49, 51, 51}));
  Painted p(look);
  EXPECT_EQ(p.at(50, 2), kScale);
}

TEST(DrawRotary, AuxiliaryTicksOnlyWithMoreThanOneAuxiliaryDivision) {
  // Half-way between the first two majors (585 and 558 degrees), at 43 pixels.
  const POINT aux = PointAt(POINT{50, 50}, static_cast<float>(571.5 * kDegreesToRadians), 43);
  RotaryLook look = Defaults();
  EXPECT_EQ(Painted(look).at(aux.x, aux.y), kScale);
  look.auxScaleDivision = 1;
  EXPECT_EQ(Painted(look).at(aux.x, aux.y), kBack);
  // The auxiliary ticks stop at 45: nothing of them further out.
  const POINT beyond = PointAt(POINT{50, 50}, static_cast<float>(571.5 * kDegreesToRadians), 47);
  look.auxScaleDivision = 2;
  EXPECT_EQ(Painted(look).at(beyond.x, beyond.y), kBack);
}

TEST(DrawRotary, EqualPositionsRunOnceRoundTheCircle) {
  RotaryLook look = Defaults();
  look.minPosition = 90;
  look.maxPosition = 90;
  Painted p(look);
  // The first and the last major tick both point straight up; the gap of the
  // default dial (at 270 degrees) is filled with ticks.
  EXPECT_EQ(p.at(50, 2), kScale);
  EXPECT_EQ(p.at(50, 98), kScale);  // 270 degrees: a major of 10 over the full turn
  EXPECT_EQ(Painted(Defaults()).at(50, 98), kBack);
}

TEST(DrawRotary, TheTriangleIsShadedUnlessFocused) {
  RotaryLook look = Defaults();
  look.knobType = ktTriangle;
  look.value = 0.5f;  // pointing straight up
  look.knobSize = 50;
  Painted shaded(look);
  look.focused = true;
  Painted focused(look);
  EXPECT_GT(shaded.canvas.Count(kKnob), 20);
  EXPECT_GT(shaded.canvas.Count(kBlack), 5);
  EXPECT_EQ(focused.canvas.Count(kBlack), 0);
  // Pointing up (tip (50, 14), base from (58, 32) to (41, 31)): the base,
  // facing down, and the right side turn black; the left side stays white.
  auto blackIn = [](const Painted& p, RECT r) {
    int n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += p.at(x, y) == kBlack;
    return n;
  };
  EXPECT_EQ(blackIn(shaded, RECT{0, 14, 50, 29}), 0);    // left side
  EXPECT_GT(blackIn(shaded, RECT{50, 14, 100, 29}), 8);  // right side
  EXPECT_GT(blackIn(shaded, RECT{40, 30, 50, 35}), 5);   // the base, left of the middle
  EXPECT_EQ(shaded.at(50, 24), kKnob);                   // the inside keeps KnobColor
  EXPECT_EQ(blackIn(shaded, RECT{0, 0, 100, 14}) + blackIn(shaded, RECT{0, 35, 100, 100}), 0);
}

TEST(DrawRotary, TheMetafileScaleMovesTheKnobInwards) {
  RotaryLook look = Defaults();
  look.scaleNum = 200;
  look.scaleDen = 100;  // twice the control's width: the knob keeps 4 pixels inside the face
  EXPECT_EQ(LayOutRotary(RECT{0, 0, 100, 100}, look).knobDistance, 32);
  look.scaleDen = 0;  // a control of no width: the plain two pixels
  EXPECT_EQ(LayOutRotary(RECT{0, 0, 100, 100}, look).knobDistance, 34);
}

TEST(DrawRotary, StoredValuesFarOutsideTheSettersRangesStillPaint) {
  struct Case {
    const char* what;
    int16_t scaleDivision, auxScaleDivision, scaleLength, scaleLineWidth, bevelWidth, knobSize, knobType;
  };
  const Case cases[] = {
      {"the finest divisions a setter takes", 32767, 32767, 10, 1, 1, 20, ktEllipse},
      {"a few majors, very many auxiliaries", 3, 32767, 10, 1, 1, 20, ktEllipse},
      {"no division", 0, 2, 10, 1, 1, 20, ktEllipse},
      {"negative divisions", -10, -3, 10, 1, 1, 20, ktEllipse},
      {"negative widths", 10, 2, -5, -3, -7, 20, ktEllipse},
      {"a huge knob", 10, 2, 10, 1, 1, 32767, ktTriangle},
      {"a negative knob", 10, 2, 10, 1, 1, -32768, ktTriangle},
      {"a knob of no kind", 10, 2, 10, 1, 1, 20, 7},
      {"wide lines and bevels", 10, 2, 32767, 32767, 32767, 50, ktEllipse},
  };
  for (const Case& c : cases) {
    RotaryLook look = Defaults();
    look.scaleDivision = c.scaleDivision;
    look.auxScaleDivision = c.auxScaleDivision;
    look.scaleLength = c.scaleLength;
    look.scaleLineWidth = c.scaleLineWidth;
    look.bevelWidth = c.bevelWidth;
    look.knobSize = c.knobSize;
    look.knobType = c.knobType;
    Painted p(look);
    EXPECT_EQ(p.canvas.Count(RGB(1, 2, 3)), 0) << c.what;  // the whole rectangle is painted
  }
  // The finest divisions fill the tick ring solid, as the lines would.
  RotaryLook fine = Defaults();
  fine.scaleDivision = 32767;
  fine.auxScaleDivision = 32767;
  Painted p(fine);
  EXPECT_EQ(p.at(5, 50), kScale);
  EXPECT_EQ(p.at(50, 5), kScale);
}

// Whatever knob it draws, and with or without the focus, the paint leaves the
// pen and brush it found selected.
TEST(DrawRotary, PutsBackThePenAndBrushItFound) {
  Canvas c(100, 100);
  const SelectionProbe probe(c.dc);
  for (const int16_t knobType : {int16_t{ktEllipse}, int16_t{ktTriangle}, int16_t{5}})
    for (const bool focused : {false, true}) {
      RotaryLook look = Defaults();
      look.knobType = knobType;
      look.focused = focused;
      DrawRotary(c.dc, RECT{0, 0, 100, 100}, look);
      EXPECT_TRUE(probe.StillSelected()) << knobType << " " << focused;
    }
}

// Every tick line drawn one by one: a main line to R for each division and
// the auxiliary ones between them, with nothing left out.
void EveryTickLine(gdi::DeviceContext& dc, const RotaryLayout& layout, const DialArc& arc, const RotaryLook& look) {
  const float minA = static_cast<float>(arc.minA * kDegreesToRadians);
  const float maxA = static_cast<float>(arc.maxA * kDegreesToRadians);
  auto line = [&](float a, int32_t d) {
    dc.MoveTo(layout.centre.x, layout.centre.y);
    const POINT end = PointAt(layout.centre, a, d);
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
}

// The ticks of `look` on a w x h canvas, drawn by the knob's routine or line by line.
std::shared_ptr<gdi::Bitmap> Ticks(const RotaryLook& look, int32_t w, int32_t h, bool everyLine) {
  Canvas c(w, h, kBack);
  const RECT r{0, 0, w, h};
  HPEN pen = CreatePen(PS_SOLID, look.scaleLineWidth, look.scale);
  HPEN old = c.dc.SelectObject(pen);
  const RotaryLayout layout = LayOutRotary(r, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  if (everyLine) EveryTickLine(c.dc, layout, arc, look);
  else DrawRotaryTicks(c.dc, r, layout, arc, look);
  c.dc.SelectObject(old);
  DeleteObject(pen);
  return std::make_shared<gdi::Bitmap>(*c.pixels);
}

TEST(DrawRotary, TicksLeftOutChangeNoPixel) {
  struct Case {
    int16_t divisions, aux, width, minPosition, maxPosition;
    int32_t w, h;
  };
  const Case cases[] = {
      {10, 2, 1, 225, -45, 100, 100},   {300, 5, 1, 225, -45, 100, 100}, {1000, 1, 1, 90, 90, 120, 80},
      {200, 4, 3, 0, 180, 100, 100},    {50, 3, 9, 225, -45, 90, 110},   {400, 2, 40, 30, 10, 100, 100},
      {30, 2, 150, 225, -45, 100, 100}, {7, 3, 400, 225, -45, 100, 100}, {1, 1, 142, 225, -45, 100, 100},
      {1000, 1, 2, 225, -45, 64, 64},
  };
  for (const Case& k : cases) {
    RotaryLook look = Defaults();
    look.scaleDivision = k.divisions;
    look.auxScaleDivision = k.aux;
    look.scaleLineWidth = k.width;
    look.minPosition = k.minPosition;
    look.maxPosition = k.maxPosition;
    const auto bounded = Ticks(look, k.w, k.h, false), every = Ticks(look, k.w, k.h, true);
    int32_t differing = 0;
    for (int32_t y = 0; y < k.h; ++y)
      for (int32_t x = 0; x < k.w; ++x) differing += bounded->at(x, y) != every->at(x, y);
    EXPECT_EQ(differing, 0) << k.divisions << " divisions of " << k.aux << ", " << k.width << "-pixel lines";
  }
}

// The tick lines a dial of `size` pixels draws.
size_t TickLines(const RotaryLook& look, int32_t size) {
  const RECT r{0, 0, size, size};
  return RotaryTickLines(r, LayOutRotary(r, look), MakeDialArc(look.minPosition, look.maxPosition), look).size() / 2;
}

TEST(DrawRotary, TheWidestFinestTicksDrawOneLineAndDenseThinOnesOneLinePerEndPixelOfEachCircle) {
  RotaryLook look = Defaults();
  EXPECT_EQ(TickLines(look, 1024), 21u);  // 11 main and 10 auxiliary lines
  look.scaleDivision = 32767;
  look.auxScaleDivision = 32767;
  look.scaleLineWidth = 32767;
  // One line covers the whole control.
  EXPECT_EQ(TickLines(look, 1024), 1u);
  // 1-pixel lines: a billion of them end on the pixels of two circles (R
  // 512 and the auxiliary radius 507), at most 8 R each: no more lines than that.
  look.scaleLineWidth = 1;
  EXPECT_LE(TickLines(look, 1024), 2u * 8 * 512);
  EXPECT_GT(TickLines(look, 1024), 2u * 4 * 507);  // and both circles are drawn
}

// The lines a paint records, counted from its recording.
size_t RecordedCalls(const RotaryLook& look, int32_t size) {
  gdi::MetafileDC recorder;
  DrawRotary(recorder, RECT{0, 0, size, size}, look);
  HMETAFILE metafile = recorder.Close();
  const size_t calls = GetMetaFileCallCount(metafile);
  DeleteMetaFile(metafile);
  return calls;
}

TEST(DrawRotary, TheTickLinesAreOneCallHoweverManyThereAre) {
  RotaryLook look = Defaults();
  const size_t plain = RecordedCalls(look, 1024);
  look.scaleDivision = 2000;
  look.scaleLineWidth = 40;
  ASSERT_GT(TickLines(look, 1024), 1000u);
  EXPECT_EQ(RecordedCalls(look, 1024), plain);
}

}  // namespace
