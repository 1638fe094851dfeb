#pragma once
// What every control's toolbox picture test checks: the picture is 16 x 15
// pixels of the 16-colour palette, and chosen pixels have their colours.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ctlmodule/toolbox_picture.h"
#include "gdi/gdi.h"

// The colour of one pixel of a picture.
inline COLORREF ColourAt(const gdi::Bitmap& picture, int32_t x, int32_t y) {
  return gdi::ColorFromPixel(picture.at(x, y));
}

// 16 x 15 pixels of at most 16 colours.
inline ::testing::AssertionResult IsToolboxPicture(const gdi::Bitmap& picture) {
  if (picture.width() != ctlmodule::kToolboxWidth || picture.height() != ctlmodule::kToolboxHeight)
    return ::testing::AssertionFailure() << picture.width() << " x " << picture.height() << " pixels";
  std::set<COLORREF> colours;
  for (gdi::Pixel p : picture.pixels()) colours.insert(gdi::ColorFromPixel(p));
  if (colours.size() > 16) return ::testing::AssertionFailure() << colours.size() << " colours";
  return ::testing::AssertionSuccess();
}

// A pixel of a picture and the colour it has.
struct PixelColour {
  int32_t x, y;
  COLORREF colour;
};

inline void ExpectPixelColours(const gdi::Bitmap& picture, const std::vector<PixelColour>& pixels) {
  for (const PixelColour& p : pixels) EXPECT_EQ(ColourAt(picture, p.x, p.y), p.colour) << p.x << "," << p.y;
}
