#pragma once
// A 64-bit fingerprint (FNV-1a) of a canvas's pixels: pins a drawing over a
// table of cases without checking in the pictures. Chain canvases by passing
// the previous fingerprint as the start.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "gdi/metafile.h"

inline constexpr uint64_t kEmptyFingerprint = 14695981039346656037ull;

inline uint64_t PixelFingerprint(const gdi::testing::Canvas& canvas, uint64_t start = kEmptyFingerprint) {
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

// A control's metafile on bounds (from the origin), played back on a bitmap
// of their size, fingerprinted after start.
template <class Control>
uint64_t MetafileFingerprint(Control& control, const RECT& bounds, uint64_t start = kEmptyFingerprint) {
  gdi::MetafileDC metafile;
  control.OnDrawMetafile(metafile, bounds);
  HMETAFILE recorded = metafile.Close();
  gdi::testing::Canvas played(bounds.right, bounds.bottom, RGB(1, 2, 3));
  PlayMetaFile(played.dc, recorded);
  DeleteMetaFile(recorded);
  return PixelFingerprint(played, start);
}

// The fingerprints as C++ initialiser text, four to a line, for a failure
// message that can be pasted as the new expectation.
inline std::string FingerprintList(const std::vector<uint64_t>& fingerprints) {
  std::string text;
  for (size_t i = 0; i < fingerprints.size(); ++i) {
    char item[32];
    std::snprintf(item, sizeof item, "0x%016llxull,", static_cast<unsigned long long>(fingerprints[i]));
    text += (i % 4 == 0 ? "\n    " : " ") + std::string(item);
  }
  return text;
}
