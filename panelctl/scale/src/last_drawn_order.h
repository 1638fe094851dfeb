#pragma once
// Ticks and labels made over and over at one place. Each colours a fixed set
// of pixels in a fixed colour whatever lies below, so a pixel ends in the
// colour of the last drawing that covers it: a long sequence of them leaves
// the pixels of drawing each different one once, in the order of its last
// making. This keeps that order for the main tick, the auxiliary tick and a
// few different labels (told apart by what they show, or by their number's
// kind when every finite number's label shows alike).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "label_numbers.h"

namespace nivaro {

class LastDrawnOrder {
 public:
  enum Drawing { kMainTick, kAuxTick, kLabel };
  // The most different labels held: past them the order is replayed and begun anew.
  static constexpr size_t kMostLabels = 64;

  void Tick(Drawing tick) { (tick == kMainTick ? mainLast_ : auxLast_) = ++made_; }
  // The label of `number`, which shows `look`; the last number with a look stands for all of them.
  void Label(float number, const std::string& look) {
    auto same = std::find_if(labels_.begin(), labels_.end(), [&](const Made& m) { return m.look == look; });
    if (same == labels_.end()) same = labels_.insert(labels_.end(), Made{0, 0.0f, look});
    same->last = ++made_, same->number = number;
  }
  // The label of `number`, where every finite number's label shows alike.
  void Label(float number) { Label(number, KindLook(number)); }
  static std::string KindLook(float number) { return std::string(1, static_cast<char>('0' + NumberKindOf(number))); }
  // Leaves out the label showing `look`: it is made again later, and only its last making counts.
  void Forget(const std::string& look) {
    std::erase_if(labels_, [&](const Made& m) { return m.look == look; });
  }
  bool Full() const { return labels_.size() >= kMostLabels; }

  // Calls visit(drawing, number) for each drawing made, in the order of its last making.
  template <typename Visit>
  void Replay(Visit&& visit) const {
    std::vector<Made> order = labels_;
    order.push_back(Made{mainLast_, 0.0f, {}});
    order.push_back(Made{auxLast_, 0.0f, {}});
    std::sort(order.begin(), order.end(), [](const Made& a, const Made& b) { return a.last < b.last; });
    for (const Made& m : order) {
      if (m.last == 0) continue;
      if (m.last == mainLast_) visit(kMainTick, 0.0f);
      else if (m.last == auxLast_) visit(kAuxTick, 0.0f);
      else visit(kLabel, m.number);
    }
  }

 private:
  struct Made {
    int64_t last;  // 0: never made
    float number;
    std::string look;
  };
  int64_t mainLast_ = 0, auxLast_ = 0;
  std::vector<Made> labels_;
  int64_t made_ = 0;
};

}  // namespace nivaro
