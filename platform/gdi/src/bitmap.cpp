#include "gdi/bitmap.h"

#include <stdexcept>

namespace gdi {

Bitmap::Bitmap(int32_t width, int32_t height, Pixel fill) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  // 32768 x 32768 is far beyond any control or screen; refuse larger sizes
  // rather than trying to allocate gigabytes from a bad stored value.
  if (width > 32768 || height > 32768) throw std::length_error("bitmap too large");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

}  // namespace gdi
