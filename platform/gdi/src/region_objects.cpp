// Region objects: the handle calls over gdi::Region.
#include <algorithm>

#include "gdi/objects.h"
#include "object_table.h"

using namespace gdi;

namespace {

// Swaps the coordinates so that left <= right and top <= bottom: (10, 20, 0, 5) becomes {0, 5, 10,
// 20}. Equal coordinates still give an empty rect.
RECT Normalized(int32_t l, int32_t t, int32_t r, int32_t b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

// The object table owns the new RegionObject through a shared pointer; the caller gets only its
// handle.
HRGN CreateRegion(Region region) {
  return HRGN{
      ObjectTable::Get().Add(ObjectKind::Region, std::make_shared<RegionObject>(RegionObject{std::move(region)}))};
}

HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return CreateRegion(Region(Normalized(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT& r) { return CreateRectRgn(r.left, r.top, r.right, r.bottom); }

HRGN CreateEllipticRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return CreateRegion(Region::Ellipse(Normalized(left, top, right, bottom)));
}

HRGN CreateEllipticRgnIndirect(const RECT& r) { return CreateEllipticRgn(r.left, r.top, r.right, r.bottom); }

HRGN CreateRoundRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ellipseWidth,
                        int32_t ellipseHeight) {
  return CreateRegion(Region::RoundRect(Normalized(left, top, right, bottom), ellipseWidth, ellipseHeight));
}

HRGN CreatePolygonRgn(const POINT* points, int32_t count, int32_t fillMode) {
  // Null points, a negative count or an unknown fill mode gives a null handle; only WINDING turns
  // on the winding rule.
  if (!points || count < 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return {};
  return CreateRegion(Region::Polygon({points, static_cast<size_t>(count)}, fillMode == WINDING));
}

// Returns a copy of the region, so later changes made through the handle do not reach it.
std::optional<Region> GetRegion(HRGN region) {
  auto r = FindRegion(region);
  if (!r) return std::nullopt;
  return r->region;
}

// RGN_COPY needs only the first source, so b is looked up after it. A missing b or an unknown mode
// returns ERROR with dest unchanged. dest may also be a or b, because Combined builds a new region
// before it is assigned.
int32_t CombineRgn(HRGN dest, HRGN a, HRGN b, int32_t mode) {
  auto d = FindRegion(dest), ra = FindRegion(a);
  if (!d || !ra) return ERROR;
  if (mode == RGN_COPY) {
    d->region = ra->region;
    return d->region.kind();
  }
  auto rb = FindRegion(b);
  if (!rb) return ERROR;
  Region::Op op;
  switch (mode) {
    case RGN_AND: op = Region::Op::And; break;
    case RGN_OR: op = Region::Op::Or; break;
    case RGN_XOR: op = Region::Op::Xor; break;
    case RGN_DIFF: op = Region::Op::Diff; break;
    default: return ERROR;
  }
  d->region = ra->region.Combined(rb->region, op);
  return d->region.kind();
}

int32_t OffsetRgn(HRGN region, int32_t dx, int32_t dy) {
  auto r = FindRegion(region);
  // A shift that would leave int32 range keeps the region as it was and reports ERROR.
  if (!r || !r->region.Offset(dx, dy)) return ERROR;
  return r->region.kind();
}

bool PtInRegion(HRGN region, int32_t x, int32_t y) {
  auto r = FindRegion(region);
  return r && r->region.Contains(x, y);
}

int32_t GetRgnBox(HRGN region, RECT* box) {
  auto r = FindRegion(region);
  if (!r) return ERROR;
  // A null box still gets the region's kind back.
  if (box) *box = r->region.bounds();
  return r->region.kind();
}

bool SetRectRgn(HRGN region, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  auto r = FindRegion(region);
  if (!r) return false;
  r->region = Region(Normalized(left, top, right, bottom));
  return true;
}
