#include "dirty_tiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "meterctl/draw/draw_work.h"

namespace teskar {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Angles a little beyond a tile's window still count as reaching it.
constexpr double kAngleSlack = 1e-9;

double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

bool Meet(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Grown(const RECT& r, int32_t by) {
  return {Bounded(int64_t{r.left} - by), Bounded(int64_t{r.top} - by), Bounded(int64_t{r.right} + by),
          Bounded(int64_t{r.bottom} + by)};
}

}  // namespace

bool CoversBox(const TickLine& line, int32_t penWidth, const RECT& box) {
  if (penWidth <= 1 || box.left >= box.right || box.top >= box.bottom) return false;
  // The drawing layer strokes a wide line from pixel centre to pixel centre
  // and paints the pixels whose centres its band holds; a pixel of slack
  // leaves rounding no say.
  const double ax = line.from.x + 0.5, ay = line.from.y + 0.5, bx = line.to.x + 0.5, by = line.to.y + 0.5;
  const double inside = penWidth / 2.0 - 1;
  for (double x : {box.left + 0.5, box.right - 0.5})
    for (double y : {box.top + 0.5, box.bottom - 0.5})
      if (!(DistanceToSegment(x, y, ax, ay, bx, by) <= inside)) return false;
  return true;
}

DirtyTiles::DirtyTiles(const TickFan& fan) : fan_(fan) {
  // A thin line paints within a pixel of its segment; a wide one within half
  // its width; the segment's ends lie within a pixel of the exact ray.
  reach_ = std::max(fan.penWidth, 1) / 2 + 3;
  const double radii[] = {std::abs(static_cast<double>(fan.rimStart)), std::abs(static_cast<double>(fan.beltStart)),
                          std::abs(static_cast<double>(fan.mainEnd)), std::abs(static_cast<double>(fan.auxEnd))};
  nearest_ = *std::min_element(std::begin(radii), std::end(radii));
  farthest_ = *std::max_element(std::begin(radii), std::end(radii));
}

void DirtyTiles::Add(const RECT& box) {
  for (int64_t left = box.left; left < box.right; left += kTileWidth) {
    Tile tile;
    tile.box = {static_cast<int32_t>(left), box.top,
                static_cast<int32_t>(std::min<int64_t>(left + kTileWidth, box.right)), box.bottom};
    // A line touches the tile only where a point of its segment, at a radius
    // between nearest_ and farthest_, comes within `within` of the tile's middle.
    const double mx = (static_cast<double>(tile.box.left) + tile.box.right) / 2 - fan_.centre.x;
    const double my = fan_.centre.y - (static_cast<double>(tile.box.top) + tile.box.bottom) / 2;
    const double within = reach_ + std::hypot(static_cast<double>(tile.box.right) - tile.box.left,
                                              static_cast<double>(tile.box.bottom) - tile.box.top) /
                                       2;
    const double distance = std::hypot(mx, my);
    // The point at radius r and an angle d from the tile's is within reach
    // when cos d >= (r^2 + distance^2 - within^2) / (2 r distance): least at
    // r = sqrt(distance^2 - within^2), held to the radii lines lie at.
    const double k = distance * distance - within * within;
    const double r = std::clamp(std::sqrt(std::max(k, 0.0)), nearest_, farthest_);
    const double least = r > 0 && distance > 0 ? (r * r + k) / (2 * r * distance) : -1;
    if (least > 1) continue;  // no line comes near it
    tile.anyAngle = least <= -1;
    if (!tile.anyAngle) {
      const double middle = std::atan2(my, mx), half = std::acos(least);
      tile.lowest = middle - half;
      tile.highest = middle + half;
    }
    tiles_.push_back(tile);
  }
}

RECT DirtyTiles::ReachOf(const TickLine& line) const {
  return Grown({std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y), std::max(line.from.x, line.to.x),
                std::max(line.from.y, line.to.y)},
               reach_);
}

bool DirtyTiles::Reaches(std::span<const TickLine> lines, const RECT& box) const {
  const double x = (static_cast<double>(box.left) + box.right) / 2, y = (static_cast<double>(box.top) + box.bottom) / 2;
  const double within =
      reach_ + std::hypot(static_cast<double>(box.right) - box.left, static_cast<double>(box.bottom) - box.top) / 2;
  for (const TickLine& line : lines)
    if (DistanceToSegment(x, y, line.from.x, line.from.y, line.to.x, line.to.y) <= within) return true;
  return false;
}

bool DirtyTiles::StillReached(const Tile& tile, double lastAngle) const {
  if (tile.anyAngle) return true;
  // The lines still to come lie at angles from the Max end up to lastAngle.
  const double low = fan_.maxAngle - kAngleSlack, high = lastAngle + kAngleSlack;
  const double turns = std::ceil((low - tile.highest) / kTurn);
  return tile.lowest + turns * kTurn <= high;
}

void DirtyTiles::Repaint(gdi::DeviceContext& dc, std::span<const TickLine> lines, double lastAngle) {
  if (tiles_.empty() || lines.empty()) return;
  RECT all = ReachOf(lines.front());
  int64_t wholeArea = 0;  // about what painting the stretch whole costs
  const int64_t pen = std::max(fan_.penWidth, 1);
  for (const TickLine& line : lines) {
    const RECT r = ReachOf(line);
    all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
           std::max(all.bottom, r.bottom)};
    wholeArea += (std::abs(int64_t{line.to.x} - line.from.x) + std::abs(int64_t{line.to.y} - line.from.y) + pen) * pen;
  }
  // The tiles the stretch can reach, neighbours in one value's row joined:
  // painting the stretch within them (or anywhere more) gives its pixels
  // wherever a value drawn since may show, and its own colour again elsewhere.
  reached_.clear();
  size_t kept = 0;
  for (size_t k = 0; k < tiles_.size(); ++k) {
    const Tile tile = tiles_[k];
    bool covered = false;
    if (Meet(tile.box, all) && Reaches(lines, tile.box)) {
      const RECT box = tile.box;
      for (const TickLine& line : lines) covered = covered || CoversBox(line, fan_.penWidth, tile.box);
      if (!reached_.empty() && reached_.back().top == box.top && reached_.back().bottom == box.bottom &&
          reached_.back().right == box.left)
        reached_.back().right = box.right;
      else reached_.push_back(box);
    }
    if (!covered && StillReached(tile, lastAngle)) tiles_[kept++] = tile;
  }
  tiles_.resize(kept);
  int64_t clippedArea = 0;
  for (const RECT& r : reached_) clippedArea += (int64_t{r.right} - r.left) * (int64_t{r.bottom} - r.top);
  auto paint = [&](const RECT* clip) {
    points_.clear();
    for (const TickLine& line : lines)
      if (!clip || (Meet(ReachOf(line), *clip) && Reaches({&line, 1}, *clip))) {
        points_.push_back(line.from);
        points_.push_back(line.to);
      }
    if (points_.empty()) return;
    const size_t count = points_.size() / 2;
    twos_.resize(count, 2);
    if (clip) {
      dc.SaveDC();
      dc.IntersectClipRect(clip->left, clip->top, clip->right, clip->bottom);
    }
    dc.PolyPolyline(points_.data(), twos_.data(), static_cast<int32_t>(count));
    if (clip) dc.RestoreDC(-1);
    ThreadDrawWork().tickLines += static_cast<int64_t>(count);
  };
  // A clipped call costs about as much as a few thousand pixels.
  constexpr int64_t kClipCost = 4096;
  if (reached_.empty()) return;
  if (wholeArea <= clippedArea + kClipCost * static_cast<int64_t>(reached_.size())) {
    paint(nullptr);
    return;
  }
  // Many pieces: one call within all of them, when the context's clip is a
  // plain rectangle that the pieces can take the place of.
  RECT clipBox;
  const int32_t kind = reached_.size() > 2 ? dc.GetClipBox(&clipBox) : COMPLEXREGION;
  if (kind == NULLREGION) return;
  if (kind != SIMPLEREGION) {
    for (const RECT& r : reached_) paint(&r);
    return;
  }
  std::vector<RECT> device;
  RECT bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const RECT& r : reached_) {
    RECT piece = Intersection(r, clipBox);
    if (piece.left >= piece.right || piece.top >= piece.bottom) continue;
    bounds = {std::min(bounds.left, piece.left), std::min(bounds.top, piece.top), std::max(bounds.right, piece.right),
              std::max(bounds.bottom, piece.bottom)};
    dc.LPtoDP(&piece);
    device.push_back(piece);
  }
  if (device.empty()) return;
  const gdi::Region within = gdi::Region::FromRects(device);
  points_.clear();
  for (const TickLine& line : lines)
    if (Meet(ReachOf(line), bounds)) {
      points_.push_back(line.from);
      points_.push_back(line.to);
    }
  if (points_.empty()) return;
  const size_t count = points_.size() / 2;
  twos_.resize(count, 2);
  dc.SaveDC();
  dc.SelectClipRegion(&within);
  dc.PolyPolyline(points_.data(), twos_.data(), static_cast<int32_t>(count));
  dc.RestoreDC(-1);
  ThreadDrawWork().tickLines += static_cast<int64_t>(count);
}

}  // namespace teskar
