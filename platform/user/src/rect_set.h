#pragma once
// An area as a set of non-overlapping rectangles: the update and visible
// regions of the window system. Small by nature (a window's update region
// rarely holds more than a few rectangles), so plain lists do.
#include <vector>

#include "gdi/types.h"

namespace user {

class RectSet {
 public:
  RectSet() = default;
  explicit RectSet(const RECT& r) { Add(r); }

  bool empty() const { return rects_.empty(); }
  const std::vector<RECT>& rects() const { return rects_; }
  RECT Bounds() const;
  bool Contains(POINT p) const;
  long long Area() const;

  void Add(const RECT& r);
  void Add(const RectSet& other);
  void Subtract(const RECT& r);
  void Subtract(const RectSet& other);
  void Intersect(const RECT& r);
  void Intersect(const RectSet& other);
  void Offset(int32_t dx, int32_t dy);
  void Clear() { rects_.clear(); }

 private:
  std::vector<RECT> rects_;
};

}  // namespace user
