#pragma once
// The two numeric conversions every layer shares. There is exactly one of each
// in the project: call these, never a bare cast or a private copy.
#include <cstdint>

// Truncates toward zero into a 32-bit int, saturating the way the x87 unit did:
// NaN and anything outside the int range give the "integer indefinite" value
// INT32_MIN. Use it for every float-to-int conversion whose input can come
// from a stream, a property or a computation on them.
int32_t TruncToInt(double value);

// a * b / c with a 64-bit intermediate product, rounded to the nearest integer
// with halves away from zero. Returns -1 when c is 0 or the result does not
// fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
