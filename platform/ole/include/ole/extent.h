#pragma once
// A control's extent: HIMETRIC (0.01 mm) as stored in its stream and handed
// between container and control, pixels at kLogPixels (96 per inch) as drawn.
//
// A control is never larger than kMaxControlPixels on a side, more than any
// screen shows: a larger stored or requested extent is clamped to that, so a
// bad stream cannot make a paint allocate gigabytes. A negative extent is
// refused (a load error, or E_INVALIDARG from SetExtent).
#include <algorithm>
#include <cstdint>

#include "base/numeric.h"

constexpr int32_t kHimetricPerInch = 2540;
constexpr int32_t kExtentPixelsPerInch = 96;
constexpr int32_t kMaxControlPixels = 4096;
// kMaxControlPixels in HIMETRIC, rounded as MulDiv rounds.
constexpr int32_t kMaxControlHimetric =
    (kMaxControlPixels * kHimetricPerInch + kExtentPixelsPerInch / 2) / kExtentPixelsPerInch;

inline int32_t HimetricToPixels(int32_t himetric) { return MulDiv(himetric, kExtentPixelsPerInch, kHimetricPerInch); }
inline int32_t PixelsToHimetric(int32_t pixels) { return MulDiv(pixels, kHimetricPerInch, kExtentPixelsPerInch); }

// A non-negative extent bounded to the largest control.
inline int32_t BoundedExtent(int32_t himetric) { return std::min(himetric, kMaxControlHimetric); }
inline int32_t BoundedPixels(int32_t pixels) { return std::min(pixels, kMaxControlPixels); }
