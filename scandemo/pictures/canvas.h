#pragma once
// A picture being drawn with the drawing layer: shapes and text by colour,
// then written as an 8-bit BMP or a 16-colour icon.
#include <memory>
#include <string>
#include <string_view>

#include "gdi/bitmap.h"
#include "gdi/device_context.h"

namespace pictures {

struct TextStyle {
  std::string_view face = "ＭＳ Ｐゴシック";
  int pixels = 12;  // character height
  bool bold = false;
  COLORREF color = RGB(255, 255, 255);
};

class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill);
  ~Canvas();

  void Fill(RECT r, COLORREF color);
  void Frame(RECT r, COLORREF color, int width = 1);
  void RoundBox(RECT r, int radius, COLORREF fill, COLORREF edge, int edgeWidth = 1);
  void Ellipse(RECT r, COLORREF fill, COLORREF edge);
  void Line(int x1, int y1, int x2, int y2, COLORREF color, int width = 1);
  void DashedLine(int x1, int y1, int x2, int y2, COLORREF color);
  // Text with its top-left corner at (x, y); the centred form centres it in r.
  void Text(int x, int y, std::string_view utf8, const TextStyle& style);
  void TextCentered(RECT r, std::string_view utf8, const TextStyle& style);
  int TextWidth(std::string_view utf8, const TextStyle& style);

  const gdi::Bitmap& pixels() const { return *pixels_; }
  gdi::DeviceContext& dc() { return dc_; }

 private:
  std::shared_ptr<gdi::Bitmap> pixels_;
  gdi::DeviceContext dc_;
  HBITMAP target_;
  HBITMAP old_;
};

}  // namespace pictures
