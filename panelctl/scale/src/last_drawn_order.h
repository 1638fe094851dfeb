#pragma once
// Ticks and labels made over and over at one place. Each colours a fixed set
// of pixels in a fixed colour whatever lies below, so a pixel ends in the
// colour of the last drawing that covers it: a long sequence of them leaves
// the pixels of drawing each different one once, in the order of its last
// making. This keeps that order for the main tick, the auxiliary tick and the
// label of each kind of number (labels whose finite numbers all show alike).
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "label_numbers.h"

namespace nivaro {

class LastDrawnOrder {
 public:
  enum Drawing { kMainTick, kAuxTick, kLabel };

  void Tick(Drawing tick) { last_[tick] = ++made_; }
  // The label of `number`; the last number of its kind stands for all of them.
  void Label(float number) {
    const int kind = NumberKindOf(number);
    last_[int{kLabel} + kind] = ++made_;
    numbers_[kind] = number;
  }

  // Calls visit(drawing, number) for each drawing made, in the order of its last making.
  template <typename Visit>
  void Replay(Visit&& visit) const {
    std::array<int, kDrawings> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return last_[a] < last_[b]; });
    for (int drawing : order) {
      if (last_[drawing] == 0) continue;
      if (drawing < kLabel) visit(static_cast<Drawing>(drawing), 0.0f);
      else visit(kLabel, numbers_[drawing - kLabel]);
    }
  }

 private:
  static constexpr int kDrawings = int{kLabel} + int{kNumberKinds};
  std::array<int64_t, kDrawings> last_{};  // 0: never made
  std::array<float, kNumberKinds> numbers_{};
  int64_t made_ = 0;
};

}  // namespace nivaro
