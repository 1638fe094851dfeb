#pragma once
// The colours the lamp's pixel tests paint with and look for.
#include "canvas.h"

using gdi::testing::Canvas;

inline constexpr COLORREF kBack = RGB(0, 0, 128);
inline constexpr COLORREF kOn = RGB(0, 255, 0);
inline constexpr COLORREF kOff = RGB(64, 64, 64);
inline constexpr COLORREF kFrame = RGB(192, 192, 192);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kUntouched = RGB(1, 2, 3);
