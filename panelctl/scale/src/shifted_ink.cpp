#include "shifted_ink.h"

#include <algorithm>

namespace nivaro {

ShiftedInk::ShiftedInk(std::span<const int64_t> offsets) : offsets_(offsets.begin(), offsets.end()) {
  for (size_t i = 0; i + 1 < offsets_.size(); ++i)
    if (offsets_[i + 1] - offsets_[i] > 1) gaps_.push_back(i);
}

const std::vector<RowSpan>& ShiftedInk::ClustersFor(int64_t length) {
  auto [at, added] = clusters_.try_emplace(length);
  if (!added || offsets_.empty()) return at->second;
  // A run shifted by two neighbouring offsets stays one span while they lie at most its length apart.
  size_t first = 0;
  for (size_t i : gaps_) {
    if (offsets_[i + 1] - offsets_[i] <= length) continue;
    at->second.push_back({offsets_[first], offsets_[i]});
    first = i + 1;
  }
  at->second.push_back({offsets_[first], offsets_.back()});
  return at->second;
}

void ShiftedInk::ColumnSpans(std::span<const RowSpan> runs, std::vector<RowSpan>& spans) {
  spans.clear();
  for (const RowSpan& run : runs)
    for (const RowSpan& cluster : ClustersFor(run.bottom - run.top))
      spans.push_back({run.top + cluster.top, run.bottom + cluster.bottom});
  std::sort(spans.begin(), spans.end(), [](const RowSpan& a, const RowSpan& b) { return a.top < b.top; });
  // Spans of different runs may overlap or touch: merged.
  size_t kept = 0;
  for (const RowSpan& s : spans) {
    if (kept > 0 && s.top <= spans[kept - 1].bottom)
      spans[kept - 1].bottom = std::max(spans[kept - 1].bottom, s.bottom);
    else spans[kept++] = s;
  }
  spans.resize(kept);
}

}  // namespace nivaro
