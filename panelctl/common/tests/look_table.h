#pragma once
// A control's whole drawing pinned over a table of looks: each case is loaded
// from a stream (the head a new control saves, then the case's own values),
// drawn, and fingerprinted; the fingerprints must be those the drawing gave
// when the table was pinned, and a failure prints the new list ready to paste.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "pixel_fingerprint.h"
#include "stream_bytes.h"

namespace look_table {

using gdi::testing::Canvas;

// What a screen canvas holds before the drawing: any pixel left so shows.
inline constexpr COLORREF kUntouched = RGB(1, 2, 3);

}  // namespace look_table

// Calls fingerprintCase(c, fingerprint) for each case (it loads, draws and
// fingerprints; a fatal failure in it stops the table) and checks the list.
template <class Case, class FingerprintCase>
void ExpectEachLookFingerprint(const std::vector<Case>& cases, std::span<const uint64_t> expected,
                               FingerprintCase&& fingerprintCase) {
  std::vector<uint64_t> fingerprints;
  for (const Case& c : cases) {
    uint64_t fingerprint = kEmptyFingerprint;
    fingerprintCase(c, fingerprint);
    if (::testing::Test::HasFatalFailure()) return;
    fingerprints.push_back(fingerprint);
  }
  EXPECT_EQ(fingerprints, std::vector<uint64_t>(expected.begin(), expected.end())) << FingerprintList(fingerprints);
}
