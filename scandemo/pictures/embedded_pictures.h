#pragma once
// The pictures the build drew and embedded (BMP and icon files), by name.
#include <cstdint>
#include <span>
#include <string_view>

namespace scandemo {

// Empty for an unknown name.
std::span<const uint8_t> EmbeddedPicture(std::string_view name);

}  // namespace scandemo
