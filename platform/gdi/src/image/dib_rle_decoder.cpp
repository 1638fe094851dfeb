#include "dib_rle_decoder.h"

#include <algorithm>

#include "byte_reader.h"
#include "image_error.h"

namespace gdi::image_detail {
namespace {

// Escape codes: a zero count followed by one of these.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

// Rows are counted from the bottom of the image as the stream stores them.
class IndexCanvas {
 public:
  IndexCanvas(int32_t width, int32_t height)
      : width_(width), height_(height), indices_(static_cast<size_t>(width) * height, 0) {}

  void Put(uint8_t index) {
    if (x_ < width_ && y_ < height_) indices_[static_cast<size_t>(height_ - 1 - y_) * width_ + x_] = index;
    if (x_ < width_) ++x_;
  }
  void NextLine() {
    x_ = 0;
    ++y_;
  }
  void Move(int64_t dx, int64_t dy) {
    x_ = std::min<int64_t>(x_ + dx, width_);
    y_ = std::min<int64_t>(y_ + dy, height_);
  }
  bool Full() const { return y_ >= height_; }
  std::vector<uint8_t> Take() { return std::move(indices_); }

 private:
  int64_t width_, height_;
  int64_t x_ = 0, y_ = 0;
  std::vector<uint8_t> indices_;
};

}  // namespace

std::vector<uint8_t> DecodeRle(std::span<const uint8_t> data, int32_t width, int32_t height, bool fourBit) {
  IndexCanvas canvas(width, height);
  ByteReader in(data);
  for (;;) {
    // Rows past the top can never show: stop there even without the end mark.
    if (canvas.Full()) break;
    const uint8_t count = in.U8("run-length data");
    const uint8_t value = in.U8("run-length data");
    if (count > 0) {  // a run: one index, or two alternating 4-bit ones
      for (int i = 0; i < count; ++i) canvas.Put(fourBit ? ((i & 1) ? value & 0xF : value >> 4) : value);
      continue;
    }
    if (value == kEndOfLine) {
      canvas.NextLine();
    } else if (value == kEndOfBitmap) {
      break;
    } else if (value == kDelta) {
      const uint8_t dx = in.U8("run-length delta");
      const uint8_t dy = in.U8("run-length delta");
      canvas.Move(dx, dy);
    } else {  // absolute mode: `value` literal indices, padded to a 16-bit boundary
      const size_t bytes = fourBit ? (value + 1u) / 2 : value;
      std::span<const uint8_t> literal = in.Bytes(bytes, "run-length literal");
      for (int i = 0; i < value; ++i) {
        canvas.Put(fourBit ? ((i & 1) ? literal[i / 2] & 0xF : literal[i / 2] >> 4) : literal[i]);
      }
      if (bytes & 1) in.Skip(1, "run-length literal padding");
    }
  }
  return canvas.Take();
}

}  // namespace gdi::image_detail
