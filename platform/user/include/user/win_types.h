#pragma once
// The plain value types of the window calls: message parameters and the
// handles of windows and cursors. Handles are 32-bit ids that are never
// reused, so a handle kept after its object is gone is refused, not misread.
#include <cstddef>
#include <cstdint>
#include <functional>

using UINT = uint32_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LONG_PTR = intptr_t;

constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(MAKELPARAM(low, high)); }
// Mouse coordinates are signed 16-bit halves: a captured pointer left of or
// above the window gives negative values.
constexpr int32_t GET_X_LPARAM(LPARAM l) { return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(l))); }
constexpr int32_t GET_Y_LPARAM(LPARAM l) { return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(l))); }

// A window handle. The null handle is "no window".
struct HWND {
  uint32_t id = 0;
  constexpr HWND() = default;
  constexpr HWND(std::nullptr_t) {}
  constexpr explicit HWND(uint32_t value) : id(value) {}
  constexpr explicit operator bool() const { return id != 0; }
  friend constexpr bool operator==(HWND, HWND) = default;
};

// A cursor handle.
struct HCURSOR {
  uint32_t id = 0;
  constexpr HCURSOR() = default;
  constexpr HCURSOR(std::nullptr_t) {}
  constexpr explicit HCURSOR(uint32_t value) : id(value) {}
  constexpr explicit operator bool() const { return id != 0; }
  friend constexpr bool operator==(HCURSOR, HCURSOR) = default;
};

template <>
struct std::hash<HWND> {
  size_t operator()(HWND h) const noexcept { return std::hash<uint32_t>()(h.id); }
};
template <>
struct std::hash<HCURSOR> {
  size_t operator()(HCURSOR h) const noexcept { return std::hash<uint32_t>()(h.id); }
};
