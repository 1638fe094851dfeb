#pragma once
// Draws a scale's labels doing only the work that can reach the clip: a label
// whose box (bounded from its anchor and its longest possible text) misses
// the clip is never formatted; of one that meets it only the characters that
// can show are drawn, at the place the whole text puts them; a label whose
// visible characters were already drawn at the same place, clear of every
// tick, is not drawn again. The pixels are those of drawing every label whole.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "gdi/device_context.h"
#include "gdi/font_engine.h"
#include "panelctl/scale/draw_scale.h"

class LabelPainter {
 public:
  // `clip` is the rectangle the labels are clipped to; `ticks` a box (inclusive)
  // holding every pixel a tick or the base line may colour. Works on the
  // alignment the context holds; an unscaled raster context is bounded, any
  // other (a recording, a scaled mapping) gets every label whole.
  LabelPainter(gdi::DeviceContext& dc, const RECT& clip, const RECT& ticks, ScaleWork* work);

  // Draws the label of `number` at (x, y) clipped to the rectangle. True when
  // it may have coloured pixels inside the tick box.
  bool Draw(int32_t x, int32_t y, double number, int width, int decimals);

 private:
  struct Box {
    int64_t left, top, right, bottom;  // right and bottom exclusive
  };
  bool Meets(const Box& a, const Box& b) const;
  Box MostBox(int64_t x, int64_t y, size_t characters) const;
  int64_t Advance(char c) const;
  bool DrawWhole(int32_t x, int32_t y, double number, int width, int decimals);

  gdi::DeviceContext& dc_;
  RECT clip_;
  Box visible_{};
  Box ticks_{};
  ScaleWork* work_;
  bool bounded_ = false;
  uint32_t align_ = 0;
  std::shared_ptr<const gdi::RealizedFont> font_;
  int64_t advance_[128] = {};
  int64_t mostAdvance_ = 0, inkLeft_ = 0, inkRight_ = 0, inkTop_ = 0, inkBottom_ = 0;
  std::unordered_set<std::string> drawn_;
};
