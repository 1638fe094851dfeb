#pragma once
// The fonts the painting benchmarks hand their looks.
#include <string>
#include <utility>

#include "gdi/gdi.h"

// A font of the given height (negative: character height in pixels), face
// (code page 932), character set and weight.
inline HFONT BenchFont(int32_t height, std::string faceCp932, uint8_t charset, int32_t weight = FW_NORMAL) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = charset;
  lf.lfFaceName = std::move(faceCp932);
  return CreateFontIndirect(lf);
}
