#pragma once
#include <string_view>

// The first line of every registry file.
inline constexpr std::string_view kRegistryHeader = "instruments-registry 1";
