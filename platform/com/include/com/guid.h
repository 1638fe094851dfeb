#pragma once
// 128-bit class, interface and library identifiers, with the registry's
// "{D8D22660-4A94-11CF-996F-444553540000}" text form and the 16-byte stream form.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  std::array<uint8_t, 8> Data4{};

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
  friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{};

namespace guid_detail {
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses exactly "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (any hex case).
constexpr std::optional<GUID> Parse(std::string_view text) {
  constexpr std::string_view kShape = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  if (text.size() != kShape.size()) return std::nullopt;
  uint8_t bytes[16]{};
  int nibble = 0;
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != 'X') {
      if (text[i] != kShape[i]) return std::nullopt;
      continue;
    }
    int digit = HexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    bytes[nibble / 2] = static_cast<uint8_t>(bytes[nibble / 2] << 4 | digit);
    ++nibble;
  }
  GUID g;
  g.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  g.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
  g.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return g;
}
}  // namespace guid_detail

// A GUID written in its braced text form, checked at compile time:
//   constexpr CLSID CLSID_DyLevel = MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}");
consteval GUID MakeGuid(std::string_view text) {
  auto g = guid_detail::Parse(text);
  if (!g) throw "malformed GUID literal";  // a compile error in a consteval context
  return *g;
}

std::optional<GUID> GuidFromString(std::string_view text);
// Upper-case braced form, as the registry keys use it.
std::string GuidToString(const GUID& guid);

// The 16-byte layout persisted streams use: Data1..Data3 little-endian, then Data4.
std::array<uint8_t, 16> GuidToBytes(const GUID& guid);
GUID GuidFromBytes(const uint8_t (&bytes)[16]);

struct GuidHash {
  size_t operator()(const GUID& g) const noexcept;
};
