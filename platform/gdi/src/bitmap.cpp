#include "gdi/bitmap.h"

#include <stdexcept>
#include <string>

namespace gdi {

Bitmap::Bitmap(int32_t width, int32_t height, Pixel fill) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  // Far beyond any control or screen; refuse larger sizes rather than trying
  // to allocate gigabytes from a bad stored value.
  if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
      static_cast<int64_t>(width) * height > kMaxBitmapPixels)
    throw std::length_error("bitmap too large: " + std::to_string(width) + " x " + std::to_string(height));
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

}  // namespace gdi
