#pragma once
// A 64-bit fingerprint (FNV-1a) of a canvas's pixels: pins a drawing over a
// table of cases without checking in the pictures. Chain canvases by passing
// the previous fingerprint as the start.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"

inline constexpr uint64_t kEmptyFingerprint = 14695981039346656037ull;

inline uint64_t PixelFingerprint(const gdi::testing::Canvas &canvas, uint64_t start = kEmptyFingerprint) {
  uint64_t hash = start;
  for (gdi::Pixel pixel : canvas.pixels->pixels()) {
    const uint32_t colour = gdi::ColorFromPixel(pixel);
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (colour >> shift) & 0xFF;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

// The fingerprints as C++ initialiser text, four to a line, for a failure
// message that can be pasted as the new expectation.
inline std::string FingerprintList(const std::vector<uint64_t> &fingerprints) {
  std::string text;
  for (size_t i = 0; i < fingerprints.size(); ++i) {
    char item[32];
    std::snprintf(item, sizeof item, "0x%016llxull,", static_cast<unsigned long long>(fingerprints[i]));
    text += (i % 4 == 0 ? "\n    " : " ") + std::string(item);
  }
  return text;
}
