#pragma once
// One recorded call of a recording context, and the recording itself.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "object_table.h"

namespace gdi::record {

struct SelectPen {
  std::shared_ptr<const PenObject> pen;
};
struct SelectBrush {
  std::shared_ptr<const BrushObject> brush;
};
struct SelectFont {
  std::shared_ptr<const FontObject> font;
};
struct SelectPalette {
  std::shared_ptr<const PaletteObject> palette;
  bool background;
};
struct RealizePalette {};
struct SelectClip {
  std::optional<Region> region;
};
struct IntersectClip {
  RECT r;
};
struct ExcludeClip {
  RECT r;
};
struct SaveDC {};
struct RestoreDC {
  int32_t level;
};
enum class Setting { TextColor, BkColor, BkMode, TextAlign, PolyFillMode, StretchMode, MapMode };
struct Set {
  Setting which;
  uint32_t value;
};
enum class Mapping { WindowOrg, ViewportOrg, WindowExt, ViewportExt };
struct SetMapping {
  Mapping which;
  int32_t x, y;
};
struct MoveTo {
  int32_t x, y;
};
struct LineTo {
  int32_t x, y;
};
struct Polyline {
  std::vector<POINT> points;
};
struct PolyPolyline {
  std::vector<POINT> points;
  std::vector<uint32_t> counts;
};
struct Polygon {
  std::vector<POINT> points;
};
enum class ShapeKind { Rectangle, Ellipse, RoundRect, Arc, Chord, Pie };
struct Shape {
  ShapeKind kind;
  std::array<int32_t, 8> v;
};
struct Ellipses {
  std::vector<RECT> boxes;
};
struct FillRect {
  RECT r;
  std::shared_ptr<const BrushObject> brush;
};
struct FrameRect {
  RECT r;
  std::shared_ptr<const BrushObject> brush;
};
struct InvertRect {
  RECT r;
};
struct FocusRect {
  RECT r;
};
struct FillRgn {
  Region region;
  std::shared_ptr<const BrushObject> brush;
};  // null brush: the selected one
struct PatBlt {
  int32_t x, y, w, h;
  uint32_t rop;
};
struct SetPixel {
  int32_t x, y;
  COLORREF color;
};
struct Text {
  int32_t x, y;
  uint32_t options;
  std::optional<RECT> rect;
  std::string text;
  std::vector<int32_t> dx;
};
// Source pixels are captured when the call is made.
struct Blit {
  int32_t x, y, w, h;
  std::shared_ptr<const Bitmap> source;
  int64_t sx, sy, sw, sh;
  uint32_t rop;
};
struct Icon {
  int32_t x, y, w, h;
  std::shared_ptr<const IconObject> icon;
  uint32_t flags;
};

using Call = std::variant<SelectPen, SelectBrush, SelectFont, SelectPalette, RealizePalette, SelectClip, IntersectClip,
                          ExcludeClip, SaveDC, RestoreDC, Set, SetMapping, MoveTo, LineTo, Polyline, PolyPolyline,
                          Polygon, Shape, Ellipses, FillRect, FrameRect, InvertRect, FocusRect, FillRgn, PatBlt,
                          SetPixel, Text, Blit, Icon>;

}  // namespace gdi::record

namespace gdi {

// The most one recording holds: far more than any control's paint records,
// yet a bound on the time and memory a runaway paint can take.
inline constexpr size_t kMaxRecordedCalls = size_t{1} << 22;
inline constexpr size_t kMaxRecordedBytes = size_t{64} << 20;  // the calls and their texts, points, regions

struct MetafileRecord {
  // In blocks: a long recording never holds an old and a new copy of
  // itself while it grows.
  std::deque<record::Call> calls;
  size_t bytes = 0;
  bool closed = false;
  bool full = false;  // a call was refused: the recording is incomplete and closes as no metafile
};

// Appends a call when `d` is recording; true if `d` is a recording (the
// caller then draws nothing), whether the call fitted or not.
bool Record(DeviceContext::Impl& d, record::Call call);

}  // namespace gdi
