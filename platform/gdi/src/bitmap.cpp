/*
 * Sizing, building, copying, moving and comparing bitmaps. An owning bitmap keeps its pixels in
 * pixels_ with data_ pointing at them, while Over makes a bitmap that points at outside memory and
 * leaves pixels_ empty. A copy always gets pixel storage of its own, even when copied from such a
 * view. A move hands over the storage and the pointer and leaves the source as an empty 0 x 0
 * bitmap.
 */
#include "gdi/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace gdi {

// The pixel count is worked out in 64 bits, so two sides within the limit cannot overflow while
// being multiplied.
void Bitmap::CheckSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  // Far beyond any control or screen; refuse larger sizes rather than trying
  // to allocate gigabytes from a bad stored value.
  if (width > kMaxBitmapSide || height > kMaxBitmapSide || static_cast<int64_t>(width) * height > kMaxBitmapPixels)
    throw std::length_error("bitmap too large: " + std::to_string(width) + " x " + std::to_string(height));
}

Bitmap::Bitmap(int32_t width, int32_t height, Pixel fill) {
  CheckSize(width, height);
  width_ = width;
  height_ = height;
  // Memory fresh from the system is all zero already: writing zeros again
  // would only fault in every page before the first paint does.
  pixels_.resize(static_cast<size_t>(width) * height);
  // A non-zero fill is always written. A zero fill is skipped only when the last pixel allocation
  // on this thread was fresh, zeroed memory.
  if (!pixels_.empty() && (fill != 0 || !LastPixelMemoryWasZero())) std::fill(pixels_.begin(), pixels_.end(), fill);
  data_ = pixels_.data();
}

// Unlike the constructor, this makes no fill of its own after the resize.
Bitmap Bitmap::ForOverwrite(int32_t width, int32_t height) {
  CheckSize(width, height);
  Bitmap b;
  b.width_ = width;
  b.height_ = height;
  b.pixels_.resize(static_cast<size_t>(width) * height);
  b.data_ = b.pixels_.data();
  return b;
}

// A null pointer or a size that is not positive gives an empty bitmap instead of throwing. The
// memory is not owned here, so it must outlive the bitmap.
Bitmap Bitmap::Over(Pixel* pixels, int32_t width, int32_t height) {
  if (!pixels || width <= 0 || height <= 0) return Bitmap();
  if (width > kMaxBitmapSide || height > kMaxBitmapSide || static_cast<int64_t>(width) * height > kMaxBitmapPixels)
    throw std::length_error("bitmap too large: " + std::to_string(width) + " x " + std::to_string(height));
  Bitmap b;
  b.width_ = width;
  b.height_ = height;
  b.data_ = pixels;
  return b;
}

Bitmap::Bitmap(const Bitmap& other)
    : bitsPerPixel(other.bitsPerPixel),
      colorTable(other.colorTable),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels().begin(), other.pixels().end()) {
  // An empty copy has a null data pointer.
  data_ = pixels_.empty() ? nullptr : pixels_.data();
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : bitsPerPixel(other.bitsPerPixel),
      colorTable(std::move(other.colorTable)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)),
      data_(std::exchange(other.data_, nullptr)) {
  other.pixels_.clear();
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  // Building the copy first leaves this bitmap as it was if the copy throws.
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this == &other) return *this;
  bitsPerPixel = other.bitsPerPixel;
  colorTable = std::move(other.colorTable);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  data_ = std::exchange(other.data_, nullptr);
  return *this;
}

// Only the size and the pixels are compared; bitsPerPixel and colorTable play no part.
bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  const auto pa = a.pixels(), pb = b.pixels();
  return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end());
}

}  // namespace gdi
