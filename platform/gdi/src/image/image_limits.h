#pragma once
// Sizes a reader accepts before it allocates anything. A header can claim any
// size; these keep a lying one from asking for gigabytes.
#include <cstddef>
#include <cstdint>

namespace gdi::image_detail {

// The largest side a gdi::Bitmap accepts.
constexpr int64_t kMaxImageSide = 32768;
// 16 Mi pixels (64 MiB expanded): well above any picture, icon or screen the
// programs use, and small enough that a run-length stream claiming it is harmless.
constexpr int64_t kMaxImagePixels = int64_t{1} << 24;
// Whole files read from disk.
constexpr uint64_t kMaxImageFileBytes = uint64_t{256} << 20;

inline bool ImageSizeAcceptable(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

}  // namespace gdi::image_detail
