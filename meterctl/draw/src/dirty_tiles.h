#pragma once
// Where tick values drawn since every line of a fan was painted may show
// their own colour on a pixel a later line of the fan paints again. Once all
// of a fan's lines are painted, a line drawn again changes only such pixels:
// elsewhere it paints its colour over its colour. So each stretch of lines
// between two values is painted again only within these tiles; a tile is
// done with once a line has painted over all of it, or when no later line of
// the fan can reach it.
#include <cstdint>
#include <span>
#include <vector>

#include "tick_fan.h"

namespace teskar {

// Whether a line of a pen `penWidth` wide paints every pixel of `box`: every
// pixel centre of the box lies a pixel inside its round-ended band.
bool CoversBox(const TickLine& line, int32_t penWidth, const RECT& box);

// A value's box is kept in pieces at most this wide, so that a line can be
// found to paint over one piece of a long value at a time.
inline constexpr int32_t kTileWidth = 32;

class DirtyTiles {
 public:
  explicit DirtyTiles(const TickFan& fan);
  bool empty() const { return tiles_.empty(); }
  // The box of a value just drawn: every pixel it can have changed.
  void Add(const RECT& box);
  // Paints `lines` (those of one stretch, the fan's pen selected) again
  // within the tiles they can reach, then lets go the tiles one of them has
  // painted over entirely and those that no tick at an angle below
  // `lastAngle` can reach.
  void Repaint(gdi::DeviceContext& dc, std::span<const TickLine> lines, double lastAngle);

 private:
  struct Tile {
    RECT box{};
    bool anyAngle = false;       // the fan can reach it at every angle
    double lowest = 0, highest;  // else only at angles in [lowest, highest] (modulo a turn)
  };
  RECT ReachOf(const TickLine& line) const;
  // Whether one of `lines` can paint a pixel of `box`.
  bool Reaches(std::span<const TickLine> lines, const RECT& box) const;
  bool StillReached(const Tile& tile, double lastAngle) const;

  const TickFan& fan_;
  int32_t reach_ = 0;                  // how far from its segment a line can paint, with slack
  double nearest_ = 0, farthest_ = 0;  // the radii between which lines lie
  std::vector<Tile> tiles_;
  std::vector<RECT> reached_;
  std::vector<POINT> points_;
  std::vector<uint32_t> twos_;
};

}  // namespace teskar
