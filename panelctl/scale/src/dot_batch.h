#pragma once
// Dots kept to be drawn in one call. Dots drawn one after another with one
// brush and one pen leave each pixel in the colour of the last dot on it, so
// drawing those kept at once paints each pixel once: wide dots many to a
// pixel cost the pixels they cover, not every dot's rows. The kept dots are
// drawn before anything else may draw over them.
#include <vector>

#include "gdi/device_context.h"
#include "panelctl/scale/draw_scale.h"

namespace nivaro {

class DotBatch {
 public:
  DotBatch(gdi::DeviceContext& dc, ScaleWork* work) : dc_(dc), work_(work) {}
  // Keeps the dots from now on (until then each is drawn at once).
  void KeepDots() { keep_ = true; }
  void Dot(const RECT& box) {
    if (keep_) return boxes_.push_back(box);
    Counted();
    dc_.Ellipse(box);
  }
  // Draws the dots kept so far.
  void DrawKept() {
    if (boxes_.empty()) return;
    Counted();
    dc_.Ellipses(boxes_);
    boxes_.clear();
  }

 private:
  void Counted() {
    if (work_) ++work_->dotCalls;
  }
  gdi::DeviceContext& dc_;
  ScaleWork* work_;
  bool keep_ = false;
  std::vector<RECT> boxes_;
};

}  // namespace nivaro
