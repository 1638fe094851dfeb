/*
 * Converts script text into automation values and back. ParseValue reads a string as an integer
 * only when all of it after "0x" is a hex number that fits in 32 bits, and passes everything else
 * to the control as text. FormatValue first resolves a by-reference value, then prints it in the
 * script's notation. Types it does not list show as "(object)".
 */
#include "value_text.h"

#include <charconv>
#include <cstdio>

Variant ParseValue(const std::string& text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    // The bits are kept: "0xFFFFFFFF" becomes -1. "0x" alone, "0x1G" and nine or more significant
    // digits (out of range) fall through as text.
    if (error == std::errc() && end == text.data() + text.size()) return Variant(static_cast<int32_t>(value));
  }
  return Variant(Bstr::FromUtf8(text));
}

std::string FormatValue(const Variant& v, bool hex) {
  Variant value = v.Dereferenced();
  char buffer[64];
  switch (value.vt()) {
    case VT_EMPTY: return "(empty)";
    case VT_I2:
    case VT_I4: {
      int32_t n = value.vt() == VT_I2 ? value.I2() : value.I4();
      if (hex) std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<uint32_t>(n));
      else std::snprintf(buffer, sizeof buffer, "%d", n);
      return buffer;
    }
    case VT_R4: {
      // to_chars without a precision gives the shortest text that reads back the same value, so
      // 0.3 prints as "0.3", not 0.30000001.
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.R4());
      return std::string(buffer, end);
    }
    case VT_R8: {
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.R8());
      return std::string(buffer, end);
    }
    case VT_BOOL: return value.Bool() ? "True" : "False";
    case VT_BSTR: return value.Str().ToUtf8();
    case VT_ERROR:
      std::snprintf(buffer, sizeof buffer, "error 0x%08X", static_cast<uint32_t>(value.ErrorCode()));
      return buffer;
    default: return "(object)";
  }
}
