#pragma once
// Dots kept to be drawn in one call. Dots drawn one after another with one
// brush and one pen leave each pixel in the colour of the last dot on it, so
// drawing those kept at once paints each pixel once: wide dots many to a
// pixel cost the pixels they cover, not every dot's rows. The kept dots are
// drawn before anything else may draw over them; a kept dot the next one
// wholly covers is left out.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gdi/device_context.h"
#include "panelctl/scale/draw_scale.h"

namespace nivaro {

class DotBatch {
 public:
  // `outlineWidth`: the width of the pen that outlines the dots.
  DotBatch(gdi::DeviceContext& dc, ScaleWork* work, int32_t outlineWidth)
      : dc_(dc), work_(work), outset_(std::max(outlineWidth, 1) / 2 + 1) {}
  // Keeps the dots from now on (until then each is drawn at once).
  void KeepDots() { keep_ = true; }
  void Dot(const RECT& box) {
    if (keep_) {
      while (!boxes_.empty() && Covers(box, boxes_.back())) boxes_.pop_back();
      return boxes_.push_back(box);
    }
    Counted(1);
    dc_.Ellipse(box);
  }
  // Draws the dots kept so far.
  void DrawKept() {
    if (boxes_.empty()) return;
    Counted(static_cast<int64_t>(boxes_.size()));
    dc_.Ellipses(boxes_);
    boxes_.clear();
  }

 private:
  // Whether the dot on square `over` colours every pixel the dot on square `under` colours. A dot colours
  // pixels only within its radius and the outline's outset of its centre, and every pixel whose centre lies
  // within its radius less 1.5 of it (the outline's centring and the null pen's smaller box included); in
  // half pixels (the widths are doubled radii).
  bool Covers(const RECT& over, const RECT& under) const {
    constexpr int64_t kLargest = int64_t{1} << 28;  // squares stay far inside 64 bits
    const int64_t overWidth = int64_t{over.right} - over.left, underWidth = int64_t{under.right} - under.left;
    if (overWidth != int64_t{over.bottom} - over.top || underWidth != int64_t{under.bottom} - under.top) return false;
    if (overWidth > 2 * kLargest || underWidth < 0) return false;
    const int64_t dx = int64_t{over.left} + over.right - under.left - under.right;
    const int64_t dy = int64_t{over.top} + over.bottom - under.top - under.bottom;
    if (std::max(std::llabs(dx), std::llabs(dy)) > 2 * kLargest) return false;
    const int64_t room = overWidth - 3 - underWidth - 2 * outset_ - 2;  // doubled: radius less 1.5, less the reach
    return room > 0 && dx * dx + dy * dy < room * room;
  }
  void Counted(int64_t dots) {
    if (work_) ++work_->dotCalls, work_->dotsDrawn += dots;
  }
  gdi::DeviceContext& dc_;
  ScaleWork* work_;
  int64_t outset_;  // at least how far the outline reaches beyond a dot's radius, and a pixel more
  bool keep_ = false;
  std::vector<RECT> boxes_;
};

}  // namespace nivaro
