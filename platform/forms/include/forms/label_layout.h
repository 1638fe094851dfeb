#pragma once
// How a label's caption lies in its rectangle: the lines the word-wrap rule
// makes of it, their widths, and how wide a face they are drawn in.
//
// The screens were laid out for a Japanese UI face narrower than the face
// that stands in for it here, so a few captions would be cut. The rule:
//  - A caption fits when every wrapped line is at most as wide as the
//    rectangle and every line's letters stand inside it (the last line's
//    baseline at most the rectangle's height down; its descent may be cut).
//  - A caption that fits in the face's own width is drawn as it is.
//  - Else the face is drawn narrower, its horizontal em taken in by one
//    whole pixel at a time, at most a fifth of the em (the hinted faces here
//    draw whole-pixel ems only, so finer steps would draw the same), the
//    caption wrapped anew and measured each time; the first (widest) width at
//    which it fits is kept.
//  - A caption that fits at none of them is drawn in the face's own width,
//    and clipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_definition.h"
#include "gdi/device_context.h"

namespace forms {

// The label's rectangle in pixels.
RECT LabelBox(const Label& label);

struct LabelLayout {
  // The average character width asked for, in sixteenths of a pixel; 0 for
  // the face's own width.
  int32_t averageWidth16 = 0;
  std::vector<std::string> lines;  // code page 932
  std::vector<int32_t> widths;     // each line's, in pixels
  int32_t lineHeight = 0;          // from one line's top to the next one's
  int32_t ascent = 0;

  // From the rectangle's top to the last line's baseline, in pixels.
  int32_t TextHeight() const;
  int32_t WidestLine() const;
};

// The label's caption laid out by the rule above, measured in `dc`.
LabelLayout LayOutLabel(gdi::DeviceContext& dc, const Label& label);

// A label's font selected into a context (pixels, MM_TEXT) while it lives,
// `averageWidth16` sixteenths of a pixel wide on average (0: the face's own
// width). A font's width is in logical units, so a condensed one is asked for
// and drawn with the context's logical unit a sixteenth of a pixel (its
// mapping and origins restored when it goes); its calls take and give pixels.
class LabelFont {
 public:
  LabelFont(gdi::DeviceContext& dc, const ScreenFont& font, int32_t averageWidth16);
  ~LabelFont();
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;

  int32_t Measure(std::string_view cp932) const;
  // Height, ascent and external leading, in pixels.
  TEXTMETRIC Metrics() const;
  void TextOut(int32_t x, int32_t y, std::string_view cp932) const;

 private:
  gdi::DeviceContext& dc_;
  int32_t unit_ = 1;  // logical units per pixel
  int32_t saved_ = 0;
  HFONT font_;
  HFONT previous_;
};

}  // namespace forms
