#pragma once
// The controls' toolbox pictures: 16 x 15 pixels of the 16-colour palette,
// each kept as rows of letters, one a pixel, top row first, with a legend of
// its own.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "gdi/gdi.h"

namespace ctlmodule {

inline constexpr int32_t kToolboxWidth = 16;
inline constexpr int32_t kToolboxHeight = 15;

using ToolboxRows = std::array<const char*, kToolboxHeight>;

// One letter of a picture's legend.
struct ToolboxInk {
  char letter;
  COLORREF color;
};

// The picture as a bitmap of its colours; a letter the legend does not name
// is light grey, the palette's button face.
std::shared_ptr<gdi::Bitmap> ToolboxBitmap(const ToolboxRows& rows, std::span<const ToolboxInk> legend);

}  // namespace ctlmodule
