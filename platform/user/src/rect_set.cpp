/*
 * Keeps an area as a list of rectangles that never overlap. Add first cuts the new rectangle's
 * footprint out of every stored piece and then appends it whole. Subtract splits each piece into
 * up to four leftovers, and Intersect keeps only the overlaps. The set forms apply the
 * single-rectangle forms one at a time. Pieces are never merged back, so the count can grow with
 * each cut.
 */
#include "rect_set.h"

#include <algorithm>

namespace user {
namespace {

// The parts of `r` outside `cut`, as up to four rectangles: full-width bands
// above and below, then the pieces left and right within the overlap's rows.
void AppendDifference(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
  // The pieces are disjoint because the sides stay within the overlap's rows; e.g. r {0,0,10,10}
  // cut by {3,3,6,6} gives bands {0,0,10,3} and {0,6,10,10}, then sides {0,3,3,6} and {6,3,10,6}.
  RECT overlap;
  if (!IntersectRect(&overlap, r, cut)) {
    out.push_back(r);
    return;
  }
  if (r.top < overlap.top) out.push_back({r.left, r.top, r.right, overlap.top});
  if (overlap.bottom < r.bottom) out.push_back({r.left, overlap.bottom, r.right, r.bottom});
  if (r.left < overlap.left) out.push_back({r.left, overlap.top, overlap.left, overlap.bottom});
  if (overlap.right < r.right) out.push_back({overlap.right, overlap.top, r.right, overlap.bottom});
}

}  // namespace

RECT RectSet::Bounds() const {
  RECT bounds{};
  for (const RECT& r : rects_) UnionRect(&bounds, bounds, r);
  return bounds;
}

bool RectSet::Contains(POINT p) const {
  return std::any_of(rects_.begin(), rects_.end(), [p](const RECT& r) { return PtInRect(r, p); });
}

long long RectSet::Area() const {
  long long area = 0;
  // Each product is widened to long long before multiplying so that a large rectangle cannot
  // overflow 32 bits; the sum is the true area only because pieces never overlap.
  for (const RECT& r : rects_) area += static_cast<long long>(r.Width()) * r.Height();
  return area;
}

void RectSet::Add(const RECT& r) {
  // Empty input is dropped, and cutting its footprint from the stored pieces first keeps the list
  // free of overlaps.
  if (IsRectEmpty(r)) return;
  Subtract(r);
  rects_.push_back(r);
}

void RectSet::Add(const RectSet& other) {
  for (const RECT& r : other.rects_) Add(r);
}

void RectSet::Subtract(const RECT& cut) {
  if (IsRectEmpty(cut)) return;
  std::vector<RECT> kept;
  kept.reserve(rects_.size() + 4);
  for (const RECT& r : rects_) AppendDifference(r, cut, kept);
  rects_ = std::move(kept);
}

void RectSet::Subtract(const RectSet& other) {
  for (const RECT& r : other.rects_) Subtract(r);
}

void RectSet::Intersect(const RECT& clip) {
  std::vector<RECT> kept;
  for (const RECT& r : rects_) {
    RECT overlap;
    if (IntersectRect(&overlap, r, clip)) kept.push_back(overlap);
  }
  rects_ = std::move(kept);
}

void RectSet::Intersect(const RectSet& other) {
  std::vector<RECT> kept;
  for (const RECT& a : rects_) {
    for (const RECT& b : other.rects_) {
      RECT overlap;
      if (IntersectRect(&overlap, a, b)) kept.push_back(overlap);
    }
  }
  rects_ = std::move(kept);
}

void RectSet::Offset(int32_t dx, int32_t dy) {
  for (RECT& r : rects_) OffsetRect(&r, dx, dy);
}

}  // namespace user
