#pragma once
// What the drawing tests share: the canvas of the drawing layer's tests, a
// legend of the meter's fixed tones, a known font, and pictures made from
// pixels, icons and recordings.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "canvas.h"
#include "com/com_ptr.h"
#include "gdi/gdi.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/draw_work.h"
#include "ole/picture.h"
#include "twelve_pixel_font.h"

using namespace teskar;

namespace teskar_testing {

using gdi::testing::Canvas;
using gdi::testing::Rows;

constexpr COLORREF kBackground = RGB(1, 2, 3);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFrameGrey = RGB(192, 192, 192);
inline COLORREF Shadow() { return GetSysColor(COLOR_BTNSHADOW); }

using ::TwelvePixelFont;

// A bitmap picture of w x h pixels, each pixel given by fill(x, y).
template <class Fill>
ComPtr<IPicture> BitmapPicture(int32_t w, int32_t h, Fill fill, HPALETTE palette = {}) {
  gdi::Bitmap pixels(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) pixels.set(x, y, gdi::PixelFromColor(fill(x, y)));
  PICTDESC desc;
  desc.picType = PICTYPE_BITMAP;
  desc.hbitmap = CreateBitmapFromPixels(std::move(pixels));
  desc.hpal = palette;
  ComPtr<IPicture> picture;
  EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, true, picture.PutVoid()), S_OK);
  return picture;
}

// A solid icon of size x size pixels.
inline ComPtr<IPicture> IconPicture(int32_t size, COLORREF colour) {
  gdi::Bitmap image(size, size, gdi::PixelFromColor(colour));
  gdi::Bitmap mask(size, size, 0);
  PICTDESC desc;
  desc.picType = PICTYPE_ICON;
  desc.hicon = CreateIconFromImages(std::move(image), std::move(mask));
  ComPtr<IPicture> picture;
  EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, true, picture.PutVoid()), S_OK);
  return picture;
}

// A metafile that fills its 4 x 4 frame with one colour.
inline ComPtr<IPicture> MetafilePicture(COLORREF colour) {
  gdi::MetafileDC recorder;
  HBRUSH brush = CreateSolidBrush(colour);
  recorder.FillRect(RECT{0, 0, 4, 4}, brush);
  DeleteObject(brush);
  PICTDESC desc;
  desc.picType = PICTYPE_METAFILE;
  desc.hmeta = recorder.Close();
  desc.xExt = 106;  // 4 pixels in HIMETRIC
  desc.yExt = 106;
  ComPtr<IPicture> picture;
  EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, true, picture.PutVoid()), S_OK);
  return picture;
}

inline std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Every pixel of a canvas as text, row by row: two pictures compared.
inline std::string PixelText(const Canvas& c) {
  std::string text;
  for (int32_t y = 0; y < c.pixels->height(); ++y)
    for (int32_t x = 0; x < c.pixels->width(); ++x) text += std::to_string(c.at(x, y)) + ",";
  return text;
}

// The work one paint of the meter on bounds of c does.
inline DrawWork CountedPaint(Canvas& c, const RECT& bounds, const TeskarLook& look) {
  ThreadDrawWork() = {};
  DrawMeter(c.dc, bounds, look);
  return ThreadDrawWork();
}

// A dial crowded with tick values: the most divisions a setter accepts,
// hairline ticks, values with floatFigure decimals.
inline TeskarLook CrowdedDial(const TwelvePixelFont& font, int16_t meterType, int16_t floatFigure) {
  TeskarLook look;
  look.font = font.handle;
  look.meterType = meterType;
  look.scaleDivision = 32767;
  look.floatFigure = floatFigure;
  look.scaleLineWidth = 0;
  return look;
}

// The meter drawn on a plain context and, as the reference, on a context
// whose mapping is one to one but not MM_TEXT, where every tick value is
// formatted, measured and drawn whole, and every one of them is drawn.
inline std::pair<std::string, std::string> BoundedAndWhole(const TeskarLook& k, int32_t w, int32_t h,
                                                           const RECT* clip = nullptr) {
  Canvas bounded(w, h, kBackground), whole(w, h, kBackground);
  if (clip) bounded.dc.IntersectClipRect(clip->left, clip->top, clip->right, clip->bottom);
  DrawMeter(bounded.dc, {0, 0, w, h}, k);
  whole.dc.SetMapMode(MM_ANISOTROPIC);
  whole.dc.SetWindowExt(w, h);
  whole.dc.SetViewportExt(w, h);
  if (clip) whole.dc.IntersectClipRect(clip->left, clip->top, clip->right, clip->bottom);
  DrawMeter(whole.dc, {0, 0, w, h}, k);
  return {PixelText(bounded), PixelText(whole)};
}

// A dial of tick values in the twelve-pixel font: its figures, divisions,
// line width, range and tones, and whether it is painted through a clip.
struct ValuesCase {
  int16_t integerFigure, floatFigure, divisions, auxDivisions, lineWidth;
  double min, max;
  COLORREF scale, values;
  bool clipped;
};

inline TeskarLook ValuesLook(const ValuesCase& c, int16_t meterType, const TwelvePixelFont& font) {
  TeskarLook look;
  look.font = font.handle;
  look.meterType = meterType;
  look.integerFigure = c.integerFigure;
  look.floatFigure = c.floatFigure;
  look.scaleDivision = c.divisions;
  look.auxScaleDivision = c.auxDivisions;
  look.scaleLineWidth = c.lineWidth;
  look.min = c.min;
  look.max = c.max;
  look.scaleColor = c.scale;
  look.scaleValueColor = c.values;
  return look;
}

// The case's dial painted on 160 x 130 pixels gives the same pixels as with
// every value formatted and drawn whole.
inline void ExpectTheValuesDrawTheirWholePixels(const ValuesCase& c, int16_t meterType, const TwelvePixelFont& font) {
  static constexpr RECT kClip{23, 17, 131, 101};
  const auto [bounded, whole] = BoundedAndWhole(ValuesLook(c, meterType, font), 160, 130, c.clipped ? &kClip : nullptr);
  EXPECT_TRUE(bounded == whole) << "meter type " << meterType << ", figures " << c.integerFigure << "." << c.floatFigure
                                << ", " << c.divisions << " divisions";
}

}  // namespace teskar_testing
