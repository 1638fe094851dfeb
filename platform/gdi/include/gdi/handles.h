#pragma once
// Handles to drawing objects: 32-bit ids into one process-wide table, never
// pointers and never reused, so a stale, deleted or wrong-kind handle is
// refused by every call instead of being followed.
#include <cstdint>

namespace gdi {

enum class ObjectKind : uint8_t { Pen = 1, Brush, Font, Bitmap, Region, Palette, DC, Icon, Metafile };

template <ObjectKind K>
struct Handle {
  uint32_t value = 0;
  static constexpr ObjectKind kind = K;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(Handle, Handle) = default;
};

}  // namespace gdi

using HPEN = gdi::Handle<gdi::ObjectKind::Pen>;
using HBRUSH = gdi::Handle<gdi::ObjectKind::Brush>;
using HFONT = gdi::Handle<gdi::ObjectKind::Font>;
using HBITMAP = gdi::Handle<gdi::ObjectKind::Bitmap>;
using HRGN = gdi::Handle<gdi::ObjectKind::Region>;
using HPALETTE = gdi::Handle<gdi::ObjectKind::Palette>;
using HDC = gdi::Handle<gdi::ObjectKind::DC>;
using HICON = gdi::Handle<gdi::ObjectKind::Icon>;
using HMETAFILE = gdi::Handle<gdi::ObjectKind::Metafile>;

// Any drawing object (what DeleteObject and the generic SelectObject take).
struct HGDIOBJ {
  uint32_t value = 0;
  HGDIOBJ() = default;
  template <gdi::ObjectKind K>
  HGDIOBJ(gdi::Handle<K> h) : value(h.value) {}  // NOLINT: every typed handle is an object handle
  explicit operator bool() const { return value != 0; }
  friend bool operator==(HGDIOBJ, HGDIOBJ) = default;
};
