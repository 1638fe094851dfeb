/*
 * Rectangle helpers over RECT with half-open extents: a rect holds columns [left, right) and rows
 * [top, bottom), so one with right <= left or bottom <= top is empty. Intersection and union both
 * return whether their result is non-empty, and write a value-initialised RECT when it is empty.
 */
#include <algorithm>

#include "gdi/types.h"

bool IsRectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Half-open, so a point on the right or bottom edge lies outside, and two rects that share an edge
// never both hold it.
bool PtInRect(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void SetRect(RECT* r, int32_t left, int32_t top, int32_t right, int32_t bottom) { *r = RECT{left, top, right, bottom}; }

// A negative dx or dy shrinks the rect instead, and it may then become empty.
void InflateRect(RECT* r, int32_t dx, int32_t dy) {
  r->left -= dx;
  r->top -= dy;
  r->right += dx;
  r->bottom += dy;
}

void OffsetRect(RECT* r, int32_t dx, int32_t dy) {
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
}

bool IntersectRect(RECT* out, const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (IsRectEmpty(r)) {
    *out = RECT{};
    return false;
  }
  *out = r;
  return true;
}

// An empty input is ignored rather than stretching the union toward it: a = {0,0,0,0} and b =
// {5,5,10,10} give b, not {0,0,10,10}.
bool UnionRect(RECT* out, const RECT& a, const RECT& b) {
  if (IsRectEmpty(a)) {
    *out = IsRectEmpty(b) ? RECT{} : b;
  } else if (IsRectEmpty(b)) {
    *out = a;
  } else {
    *out = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
  }
  return !IsRectEmpty(*out);
}
