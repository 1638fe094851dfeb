// Each screen as shown, probed against its definition: inside every hosted
// control's rectangle, where no window above it covers the spot, the pixels
// show the control's own colours from its stored stream.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <variant>

#include "base/codepage.h"
#include "forms/label_layout.h"
#include "forms/twips.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "halvor_fixture.h"
#include "instruments.h"
#include "screen_frame.h"
#include "user/display.h"
#include "user/virtual_keys.h"

namespace {

using PixelProbesTest = HalvorTest;

gdi::Pixel ToPixel(COLORREF c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

RECT PixelRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  return RECT{forms::TwipsToPixels(left), forms::TwipsToPixels(top), forms::TwipsToPixels(left + width),
              forms::TwipsToPixels(top + height)};
}

struct Window {
  std::string name;
  RECT at;
  const forms::HostedControl* control;  // null for a picture box
};

// The screen's windows, top first.
std::vector<Window> WindowsOf(const forms::FormDefinition& form) {
  std::vector<Window> windows;
  for (const forms::Item& item : form.items) {
    if (const auto* c = std::get_if<forms::HostedControl>(&item))
      windows.push_back({std::string(c->name) + "(" + std::to_string(c->index) + ")",
                         PixelRect(c->left, c->top, c->width, c->height), c});
    if (const auto* box = std::get_if<forms::PictureBox>(&item))
      windows.push_back({std::string(box->name), PixelRect(box->left, box->top, box->width, box->height), nullptr});
  }
  return windows;
}

bool CoveredAbove(const std::vector<Window>& windows, size_t which, POINT p) {
  for (size_t i = 0; i < which; ++i)
    if (PtInRect(windows[i].at, p)) return true;
  return false;
}

// The colour the control fills its background with, and the colour of what
// it draws on it (LED segments, caption), from its stored stream; 0 for the
// meter's and level bar's drawing, which the tables below probe.
struct OwnColours {
  COLORREF back;
  std::optional<COLORREF> drawn;
};

OwnColours ColoursOf(const forms::HostedControl& c) {
  const std::vector<uint8_t>& s = c.stream;
  if (c.clsid == scandemo::kMorletClsid) return {Le32(s, 20), Le32(s, 16)};        // ForeColor comes first
  if (c.clsid == scandemo::kDyDigitClsid) return {Le32(s, 16), Le32(s, 25 + 16)};  // LedColor after 8 shorts
  return {Le32(s, 16), std::nullopt};
}

struct Visit {
  std::vector<WPARAM> keys;
  const char* screen;
};
const Visit kVisits[] = {{{VK_F1, VK_F1}, "Form13"},
                         {{VK_F1, VK_F2}, "Form7"},
                         {{VK_F1, VK_F4}, "Form9"},
                         {{VK_F2}, "Form1"},
                         {{VK_F3}, "Form10"}};

TEST_F(PixelProbesTest, EveryHostedControlShowsItsBackColourAtItsCornersAndDrawsInItsOwnColour) {
  for (const Visit& visit : kVisits) {
    Start(true);
    PressAll(visit.keys);
    ASSERT_EQ(Active(), visit.screen);
    const gdi::Bitmap& shown = GetScreenSurface();
    std::vector<Window> windows = WindowsOf(Screen(visit.screen)->definition());
    for (size_t i = 0; i < windows.size(); ++i) {
      const Window& w = windows[i];
      if (!w.control || w.control->clsid == scandemo::kDyLevelClsid) continue;  // bars: the table below
      const std::string where = std::string(visit.screen) + "." + w.name;
      OwnColours colours = ColoursOf(*w.control);
      auto shows = [&](COLORREF colour) {
        for (int y = w.at.top; y < w.at.bottom; ++y)
          for (int x = w.at.left; x < w.at.right; ++x)
            if (!CoveredAbove(windows, i, POINT{x, y}) && shown.at(x, y) == ToPixel(colour)) return true;
        return false;
      };
      if (w.control->clsid == scandemo::kMorletClsid) {
        // A caption starts at the label's very corner: its colours are probed anywhere inside.
        EXPECT_TRUE(shows(colours.back)) << where << " shows none of its back colour";
      } else {
        int probed = 0;
        for (POINT p : {POINT{w.at.left + 1, w.at.top + 1}, POINT{w.at.right - 2, w.at.top + 1},
                        POINT{w.at.left + 1, w.at.bottom - 2}, POINT{w.at.right - 2, w.at.bottom - 2}}) {
          if (CoveredAbove(windows, i, p)) continue;
          ++probed;
          EXPECT_EQ(shown.at(p.x, p.y), ToPixel(colours.back)) << where << " at " << p.x << "," << p.y;
        }
        EXPECT_GT(probed, 0) << where << " is covered at every corner";
      }
      if (!colours.drawn) continue;
      const bool drawn = shows(*colours.drawn);
      EXPECT_TRUE(drawn) << where << " draws nothing in its own colour";
    }
  }
}

// The rear-wheel-steering screen's level bars, probed along their middle row:
// the fill in the zone colour up to the value, the back colour beyond it.
TEST_F(PixelProbesTest, LevelBarsFillUpToTheirValueInTheirZoneColour) {
  struct Probe {
    int16_t index;
    double at;  // the spot, as a fraction of the bar's width from its left end
    COLORREF expected;
  };
  const Probe probes[] = {
      {1, 0.1, 0x000000},  {1, 0.9, 0x000000},                         // Value = Max: black over the whole width
      {3, 0.1, 0x00FF00},  {3, 0.55, 0x00FF00},  {3, 0.75, 0x000000},  // 1.6 of 2.5: green to 64 %
      {2, 0.5, 0x000000},  {4, 0.3, 0x00FF00},   {4, 0.9, 0x000000},
      {9, 0.1, 0x000000},  {9, 0.5, 0x00FF00},   {9, 0.9, 0x00FF00},    // 0.4 of 2.5: black to 16 %
      {0, 0.1, 0x000000},  {0, 0.5, 0x000000},   {0, 0.9, 0x000000},    // below its Min: no fill
      {12, 0.5, 0x00FF00}, {12, 0.85, 0x00FF00}, {12, 0.95, 0x000000},  // 14.1 of 16
      {13, 0.5, 0x00FF00}, {13, 0.84, 0x00FF00}, {13, 0.93, 0x000000},  // 13.9 of 16
  };
  PressAll({VK_F3});
  ASSERT_EQ(Active(), "Form10");
  const gdi::Bitmap& shown = GetScreenSurface();
  std::vector<Window> windows = WindowsOf(Screen("Form10")->definition());
  for (const Probe& probe : probes) {
    auto w = std::find_if(windows.begin(), windows.end(),
                          [&](const Window& w) { return w.name == "DyLevel1(" + std::to_string(probe.index) + ")"; });
    ASSERT_NE(w, windows.end()) << probe.index;
    const int x = w->at.left + static_cast<int>(probe.at * (w->at.right - w->at.left));
    const int y = (w->at.top + w->at.bottom) / 2;
    EXPECT_EQ(shown.at(x, y), ToPixel(probe.expected)) << "DyLevel1(" << probe.index << ") at " << probe.at;
  }
}

TEST_F(PixelProbesTest, TheFuelMapFillsItsFramedBoxAndShowsTheTpValue) {
  PressAll({VK_F1, VK_F2});
  const gdi::Bitmap& screen = GetScreenSurface();
  // The box spans 61..741: no back colour shows beside the 679-pixel picture.
  for (int x : {739, 740, 741})
    for (int y : {100, 200, 300}) EXPECT_NE(screen.at(x, y), 0xFFFFFFu) << x << ", " << y;
  // Right of the cyan TP cell, its value in red.
  int red = 0;
  for (int y = 80; y < 98; ++y)
    for (int x = 84; x < 104; ++x) red += screen.at(x, y) == 0xFF0000u;
  EXPECT_GT(red, 0);
}

// The label of a screen's definition by name, index and text.
const forms::Label& LabelOf(const forms::FormDefinition& form, std::string_view name, int16_t index = -1) {
  for (const forms::Item& item : form.items)
    if (const auto* label = std::get_if<forms::Label>(&item); label && label->name == name && label->index == index)
      return *label;
  throw std::runtime_error("no label " + std::string(name));
}

// The pixels that `text` puts down drawn alone at (x, y) in the font the
// label's layout chose, unclipped.
gdi::Bitmap InkAlone(const forms::Label& label, std::string_view cp932, int32_t x, int32_t y) {
  auto pixels = std::make_shared<gdi::Bitmap>(800, 600, 0u);
  gdi::DeviceContext dc;
  HBITMAP bitmap = CreateBitmapOver(pixels);
  HBITMAP old = dc.SelectObject(bitmap);
  dc.SetTextColor(0xFFFFFF);
  dc.SetBkMode(TRANSPARENT);
  {
    const forms::LabelLayout layout = forms::LayOutLabel(dc, label);
    const forms::LabelFont font(dc, label.font, layout.averageWidth16);
    font.TextOut(x, y, cp932);
  }
  dc.SelectObject(old);
  DeleteObject(bitmap);
  return *pixels;
}

TEST_F(PixelProbesTest, TheTopMenuShowsTheProductNumbersKatakanaOnItsOneLine) {
  const forms::Label& label = LabelOf(Screen("Form6")->definition(), "Label16");
  const RECT box = forms::LabelBox(label);
  gdi::DeviceContext dc;
  const forms::LabelLayout layout = forms::LayOutLabel(dc, label);
  ASSERT_EQ(layout.lines.size(), 1u);
  // Where the centred line puts "ｻﾝﾌﾟﾙ": after the rest of it.
  const std::string katakana = Utf8ToCp932("ｻﾝﾌﾟﾙ");
  const std::string before = layout.lines[0].substr(0, layout.lines[0].size() - katakana.size());
  int32_t x = box.left + (box.Width() - layout.widths[0]) / 2;
  {
    const forms::LabelFont font(dc, label.font, layout.averageWidth16);
    x += font.Measure(before);
  }
  const gdi::Bitmap ink = InkAlone(label, katakana, x, box.top);
  const gdi::Bitmap& shown = GetScreenSurface();
  int inked = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t px = 0; px < 800; ++px) {
      if (ink.at(px, y) == 0) continue;
      ++inked;
      EXPECT_TRUE(PtInRect(box, POINT{px, y})) << px << "," << y << " lies outside the label";
      EXPECT_EQ(shown.at(px, y), ToPixel(scandemo::kGreen)) << px << "," << y;
    }
  EXPECT_GT(inked, 40);
}

TEST_F(PixelProbesTest, TheActiveTestShowsTheMOfItsRpmUnitWhole) {
  PressAll({VK_F1, VK_F3});
  ASSERT_EQ(Active(), "Form15");
  const forms::Label& label = LabelOf(Screen("Form15")->definition(), "Label8", 0);
  ASSERT_EQ(label.text, "rpm");
  const RECT box = forms::LabelBox(label);
  const gdi::Bitmap ink = InkAlone(label, "rpm", box.left, box.top);
  const gdi::Bitmap& shown = GetScreenSurface();
  int32_t right = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      if (ink.at(x, y) == 0) continue;
      right = std::max(right, x);
      EXPECT_TRUE(PtInRect(box, POINT{x, y})) << x << "," << y << " is cut";
      EXPECT_EQ(shown.at(x, y), ToPixel(scandemo::kWhite)) << x << "," << y;
    }
  // The "m"'s last stem stands at the box's right side.
  EXPECT_GE(right, box.right - 3);
  int stem = 0;
  for (int32_t y = box.top; y < box.bottom; ++y) stem += shown.at(right, y) == ToPixel(scandemo::kWhite);
  EXPECT_GE(stem, 6);
}

TEST_F(PixelProbesTest, TheLogGraphsSecondBandCarriesTheThrottleScaleBesideTheVolts) {
  Press(VK_F4);
  const gdi::Bitmap& screen = GetScreenSurface();
  // Band 2 runs from 148 to 228; its throttle figures "8" and "0" stand right of the volts.
  for (int top : {148, 216}) {
    int white = 0;
    for (int y = top; y < top + 13; ++y)
      for (int x = 766; x < 778; ++x) white += screen.at(x, y) == 0xFFFFFFu;
    EXPECT_GT(white, 0) << top;
  }
}

}  // namespace
