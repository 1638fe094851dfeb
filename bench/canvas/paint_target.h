#pragma once
// A device context drawing into a bitmap of its own, for a benchmark's paints:
// the pixels stay reachable so that the loop can read one back.
#include <cstdint>
#include <memory>

#include "gdi/gdi.h"

struct PaintTarget {
  PaintTarget(int32_t width, int32_t height)
      : pixels(std::make_shared<gdi::Bitmap>(width, height)), bitmap(CreateBitmapOver(pixels)) {
    previous = dc.SelectObject(bitmap);
  }
  ~PaintTarget() {
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  PaintTarget(const PaintTarget&) = delete;
  PaintTarget& operator=(const PaintTarget&) = delete;

  std::shared_ptr<gdi::Bitmap> pixels;
  HBITMAP bitmap;
  HBITMAP previous;
  gdi::DeviceContext dc;
};
