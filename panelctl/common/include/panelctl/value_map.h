#pragma once
// The linear maps from a value range (lo..hi) to a target range (a..b) that
// every instrument uses. Equal ends (and a difference that is not a number)
// give a.
#include <cstdint>

namespace nivaro {

// a + ((v - lo) * (b - a)) / (hi - lo) in 32-bit integers (wrapping like the
// machine did), the division truncating toward zero.
int32_t MapInt(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t v);
// a + (b - a) * (v - lo) / (hi - lo) in extended precision, as a float.
float MapIndexToFloat(float a, float b, int32_t lo, int32_t hi, int32_t v);
// The same with a float range; hi - lo rounded to single precision first.
float MapFloat(float a, float b, float lo, float hi, float v);
// trunc((v - lo) * (b - a) / (hi - lo) + a): truncation, no rounding to nearest.
int32_t MapFloatToInt(int32_t a, int32_t b, float lo, float hi, float v);

}  // namespace nivaro
