#pragma once
// One picture drawn at many rows in one colour colours, column by column, the
// union of its ink shifted down by each of those rows. A column's ink run
// [top, bottom) shifted by neighbouring offsets closer than its length joins
// into one span, so the spans follow the offsets' wide gaps, not their count.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace nivaro {

struct RowSpan {
  int64_t top, bottom;  // bottom exclusive
  bool operator==(const RowSpan&) const = default;
};

class ShiftedInk {
 public:
  // `offsets` ascending, without repeats.
  explicit ShiftedInk(std::span<const int64_t> offsets);
  // The rows a column whose ink runs are `runs` (ascending, apart) colours over
  // every offset, ascending and apart, into `spans`.
  void ColumnSpans(std::span<const RowSpan> runs, std::vector<RowSpan>& spans);

 private:
  // The offsets' clusters for runs `length` rows long: [first, last] offsets.
  const std::vector<RowSpan>& ClustersFor(int64_t length);

  std::vector<int64_t> offsets_;
  std::vector<size_t> gaps_;  // i where offsets_[i + 1] - offsets_[i] > 1
  std::unordered_map<int64_t, std::vector<RowSpan>> clusters_;
};

}  // namespace nivaro
