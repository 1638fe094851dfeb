// What many labels at one place show together, worked out from the digits of
// their numbers: the labels are drawn in one colour over one another (and in
// any order), so together they ink what each character of each of them inks at
// its pen. The numbers go by stretches of one fixed step (LabelNumbers); in a
// stretch, the labels of one sign and one length of text have one layout, and
// when the ten digits advance alike each character place stands at one pen in
// it: the place shows its fixed character, or each digit it takes across them
// (LabelDigits).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "label_digits.h"
#include "label_painter.h"
#include "printed_values.h"

namespace nivaro {

namespace {

float StretchNumber(int64_t first, int64_t step, int exponent, int64_t i) {
  return static_cast<float>(std::ldexp(static_cast<double>(first + i * step), exponent));
}

}  // namespace

std::vector<LabelPainter::Piece> LabelPainter::SpreadOf(int64_t x, int64_t count, LabelNumbers& numbers) {
  // Working out the digits takes a few dozen texts: fewer labels are each placed themselves.
  constexpr int64_t kFewLabels = 64;
  std::vector<Piece> pieces;
  if (FiniteLabelsLookAlike(POINT{static_cast<int32_t>(x), 0})) {
    // Every finite number's label shows the same pieces here; the finite numbers come first.
    if (const int64_t finite = numbers.FiniteAhead(count); finite > 0) {
      pieces = PiecesFor(x, static_cast<double>(numbers.Next()));
      numbers.Skip(finite - 1);
      count -= finite;
    }
  }
  if (count <= kFewLabels) {
    for (int64_t i = 0; i < count; ++i) {
      const std::vector<Piece> own = PiecesFor(x, static_cast<double>(numbers.Next()));
      pieces.insert(pieces.end(), own.begin(), own.end());
    }
    count = 0;
  }
  while (count > 0) {
    const LabelNumbers::Stretch stretch = numbers.Ahead(count);
    int64_t taken = stretch.length;
    if (stretch.step == 0) {  // one number, alone or staying as it is
      const std::vector<Piece> one = PiecesFor(x, static_cast<double>(stretch.number));
      pieces.insert(pieces.end(), one.begin(), one.end());
    } else {
      taken = std::min(count, stretch.length);
      // The numbers of one sign: up to the zero crossing, and from there on (0 counting as positive).
      int64_t from = 0;
      while (from < taken) {
        const int64_t value = stretch.first + from * stretch.step;
        int64_t to = taken;  // one past the last of this sign
        if (value >= 0 && stretch.step < 0) to = std::min(taken, from + value / -stretch.step + 1);
        else if (value < 0 && stretch.step > 0) to = std::min(taken, from + (-value + stretch.step - 1) / stretch.step);
        AddStretchPieces(x, value, stretch.step, stretch.exponent, to - from, pieces);
        from = to;
      }
    }
    numbers.Skip(taken);
    count -= taken;
  }
  // The same piece from several layouts or stretches is drawn once.
  auto key = [](const Piece& p) { return std::tie(p.left, p.shown); };
  std::sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) { return key(a) < key(b); });
  pieces.erase(
      std::unique(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) { return key(a) == key(b); }),
      pieces.end());
  return pieces;
}

void LabelPainter::AddStretchPieces(int64_t x, int64_t first, int64_t step, int exponent, int64_t count,
                                    std::vector<Piece>& pieces) {
  PrintedValues values(first, step, exponent, format_.decimals);
  for (int64_t from = 0; from < count;) {
    // The numbers from `from` with one length of text (it only grows, or only shrinks, with their size): up to
    // `to`, found by halving.
    const size_t length = values.LengthOf(from);
    int64_t to = count;
    if (values.LengthOf(count - 1) != length) {
      int64_t same = from;  // values.LengthOf(same) == length, values.LengthOf(to) != length
      to = count - 1;
      while (to - same > 1) {
        const int64_t middle = same + (to - same) / 2;
        (values.LengthOf(middle) == length ? same : to) = middle;
      }
    }
    const int64_t layoutFirst = first + from * step, labels = to - from;
    if (labels == 1 || !tabular_) {
      // Digits of different widths move the characters after them: each label's own pieces.
      for (int64_t i = 0; i < labels; ++i) {
        const std::vector<Piece> own = PiecesFor(x, static_cast<double>(StretchNumber(layoutFirst, step, exponent, i)));
        pieces.insert(pieces.end(), own.begin(), own.end());
      }
      from = to;
      continue;
    }
    const Placed& layout = LayoutOf(x, StretchNumber(layoutFirst, step, exponent, 0), length);
    LabelDigits digits(layoutFirst, step, exponent, labels, format_.decimals);
    // The digit places of the text, counted from its last digit: the body's digits, then its zeros.
    const FixedText& text = layout.text;
    const size_t bodyEnd = text.blanks + text.body.size();
    std::vector<int> bodyDigitsAfter(text.body.size() + 1, 0);
    for (size_t i = text.body.size(); i-- > 0;)
      bodyDigitsAfter[i] = bodyDigitsAfter[i + 1] + (text.body[i] >= '0' && text.body[i] <= '9' ? 1 : 0);
    auto placeOf = [&](size_t i) {
      if (i >= bodyEnd) return static_cast<int>(text.size() - 1 - i);
      return bodyDigitsAfter[i - text.blanks + 1] + static_cast<int>(text.zeros);
    };
    // Runs of characters every label shows alike are pieces (cut where a label's own runs are); a place whose
    // digit varies shows each of its digits.
    std::string run;
    size_t runFrom = layout.from;
    auto endRun = [&](size_t end) {
      if (!run.empty()) pieces.push_back(Piece{layout.Pen(runFrom), std::move(run)});
      run.clear();
      runFrom = end;
    };
    for (size_t i = layout.from; i < layout.to; ++i) {
      if (i > runFrom && i % kRunPiece == 0) endRun(i);
      char c = text.at(i);
      if (c >= '0' && c <= '9') {
        const uint16_t shown = digits.At(placeOf(i));
        if (std::popcount(shown) != 1) {
          endRun(i + 1);
          for (int d = 0; d < 10; ++d)
            if (shown & (1u << d)) pieces.push_back(Piece{layout.Pen(i), std::string(1, static_cast<char>('0' + d))});
          continue;
        }
        c = static_cast<char>('0' + std::countr_zero(shown));
      }
      run += c;
    }
    endRun(layout.to);
    if (work_) work_->labelsFormatted += digits.Formatted();
    from = to;
  }
  if (work_) work_->labelsFormatted += values.Formatted();
}

const LabelPainter::Placed& LabelPainter::LayoutOf(int64_t x, float number, size_t length) {
  // Labels of one sign and one length of text place their characters alike (the digits advancing alike).
  const auto key = std::make_tuple(x, std::signbit(number), length);
  auto found = layouts_.find(key);
  if (found == layouts_.end()) found = layouts_.emplace(key, PlaceAt(x, static_cast<double>(number))).first;
  return found->second;
}

}  // namespace nivaro
