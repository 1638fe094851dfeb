#pragma once
// A small memory context over a bitmap, and a picture of its pixels as text
// (one character per pixel), so tests show the pixels they expect.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "gdi/gdi.h"

namespace gdi::testing {

struct Canvas {
  Canvas(int32_t width, int32_t height, COLORREF background = RGB(0, 0, 0)) {
    pixels = std::make_shared<Bitmap>(width, height, PixelFromColor(background));
    bitmap = CreateBitmapOver(pixels);
    previous = dc.SelectObject(bitmap);
  }
  ~Canvas() {
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  COLORREF at(int32_t x, int32_t y) const { return ColorFromPixel(pixels->at(x, y)); }

  // Rows joined by '\n'; a colour missing from the legend shows as '?'.
  std::string Picture(const std::map<COLORREF, char>& legend) const {
    std::string out;
    for (int32_t y = 0; y < pixels->height(); ++y) {
      if (y) out += '\n';
      for (int32_t x = 0; x < pixels->width(); ++x) {
        auto it = legend.find(at(x, y));
        out += it == legend.end() ? '?' : it->second;
      }
    }
    return out;
  }
  // One pixel a test expects.
  struct Probe {
    int32_t x, y;
    COLORREF color;
  };
  // The probes whose pixel differs, one "x,y is C not E" each; empty when all match.
  std::string Misses(std::initializer_list<Probe> probes) const {
    std::string out;
    for (const Probe& p : probes) {
      COLORREF seen = at(p.x, p.y);
      if (seen == p.color) continue;
      char line[64];
      std::snprintf(line, sizeof line, "%d,%d is %06X not %06X\n", p.x, p.y, seen, p.color);
      out += line;
    }
    return out;
  }
  int Count(COLORREF c) const {
    int n = 0;
    for (Pixel p : pixels->pixels()) n += ColorFromPixel(p) == c;
    return n;
  }
  // The bounding box of the pixels of one colour ({0, 0, 0, 0} when none has it).
  RECT BoxOf(COLORREF c) const {
    RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = 0; y < pixels->height(); ++y)
      for (int32_t x = 0; x < pixels->width(); ++x)
        if (at(x, y) == c)
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
  }

  std::shared_ptr<Bitmap> pixels;
  HBITMAP bitmap;
  HBITMAP previous;
  DeviceContext dc;
};

// Selects an object for the life of the scope and deletes it afterwards.
template <class H>
struct Selected {
  Selected(DeviceContext& dc, H object) : dc(dc), object(object), previous(dc.SelectObject(object)) {}
  ~Selected() {
    dc.SelectObject(previous);
    DeleteObject(object);
  }
  DeviceContext& dc;
  H object;
  H previous;
};

// Lines given as a C++ raw string: strips the leading newline.
inline std::string Rows(const char* text) { return text[0] == '\n' ? std::string(text + 1) : std::string(text); }

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace gdi::testing
