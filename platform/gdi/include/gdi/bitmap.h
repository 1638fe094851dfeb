#pragma once
// A 32-bit pixel buffer: the surface every device context draws into.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "gdi/pixel_memory.h"
#include "gdi/types.h"

namespace gdi {

// Pixels are 0x00RRGGBB (the memory order of a 32-bit device-independent
// bitmap: blue, green, red, unused), rows top-down.
using Pixel = uint32_t;

constexpr Pixel PixelFromColor(COLORREF c) {
  return (static_cast<Pixel>(GetRValue(c)) << 16) | (static_cast<Pixel>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorFromPixel(Pixel p) {
  return RGB(static_cast<uint8_t>((p >> 16) & 0xFF), static_cast<uint8_t>((p >> 8) & 0xFF),
             static_cast<uint8_t>(p & 0xFF));
}

// The largest bitmap: 32768 pixels on a side, 64 Mi pixels (256 MiB) in all.
constexpr int32_t kMaxBitmapSide = 32768;
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

class Bitmap {
 public:
  Bitmap() = default;
  // New content is defined: every pixel is `fill` (zero, black, by default).
  // A negative size throws std::invalid_argument, one beyond the largest
  // bitmap std::length_error: callers that take sizes from outside use
  // CreateCompatibleBitmap, which answers null instead.
  Bitmap(int32_t width, int32_t height, Pixel fill = 0);
  // A bitmap whose pixels are left as the allocator gives them: only for a
  // caller that writes every pixel before anything reads one (a decoder, a
  // surface a picture is decoded into), so that nothing is cleared twice.
  // Sizes as for the constructor above.
  static Bitmap ForOverwrite(int32_t width, int32_t height);
  // A bitmap over pixels someone else keeps (a display's frame memory):
  // `width` x `height` pixels, rows `width` pixels apart, not cleared. The
  // memory must outlive the bitmap; a copy of the bitmap holds its own pixels.
  static Bitmap Over(Pixel* pixels, int32_t width, int32_t height);
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  // True when the pixels are someone else's memory.
  bool borrowed() const { return data_ != nullptr && pixels_.empty(); }

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  RECT bounds() const { return RECT{0, 0, width_, height_}; }
  bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Pixel* row(int32_t y) { return data_ + static_cast<size_t>(y) * width_; }
  const Pixel* row(int32_t y) const { return data_ + static_cast<size_t>(y) * width_; }
  Pixel at(int32_t x, int32_t y) const { return row(y)[x]; }
  void set(int32_t x, int32_t y, Pixel p) { row(y)[x] = p; }
  std::span<Pixel> pixels() { return {data_, count()}; }
  std::span<const Pixel> pixels() const { return {data_, count()}; }

  // The format the bitmap was made in (1, 4, 8, 24 or 32 bits per pixel) and,
  // for 1, 4 and 8 bits, its colour table. Pixels are always held expanded;
  // the format matters when the bitmap is written back to a file.
  int bitsPerPixel = 32;
  std::vector<Pixel> colorTable;

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  size_t count() const { return data_ ? static_cast<size_t>(width_) * height_ : 0; }
  static void CheckSize(int32_t width, int32_t height);

  // Leaves new elements default-initialised (for pixels: not cleared) unless
  // a value is given; the memory is pixel memory (gdi/pixel_memory.h).
  template <typename T>
  struct DefaultInitAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
      using other = DefaultInitAllocator<U>;
    };
    using std::allocator<T>::allocator;
    T* allocate(size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { FreePixelMemory(p, n * sizeof(T)); }
    template <typename U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  };

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Pixel, DefaultInitAllocator<Pixel>> pixels_;  // empty when the pixels are borrowed
  Pixel* data_ = nullptr;                                   // the pixels: pixels_.data() or borrowed memory
};

}  // namespace gdi
