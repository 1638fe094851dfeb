/*
 * Paints a screen's fixed look into one bitmap. It starts in the button-face colour with the
 * background at its top-left, then labels, images and lines are drawn in reverse list order.
 * Pictures come either already decoded through one lookup or, when gdi fast paths are on, as BMP
 * bytes decoded straight into the surface, which skips a separate decode and copy. DrawLabel lays
 * out and prints one label through LayOutLabel and LabelFont, and ResolveColor turns stored
 * colours, including system-colour references, into RGB.
 */
#include "forms/surface_painter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "forms/form.h"
#include "forms/label_layout.h"
#include "forms/twips.h"
#include "gdi/device_context.h"
#include "gdi/fast_paths.h"
#include "gdi/image_io.h"
#include "gdi/objects.h"

namespace forms {

namespace {

// Copies a picture unscaled with its top-left corner at (x, y), clipped to the surface.
void CopyPicture(gdi::Bitmap& surface, const gdi::Bitmap& picture, int32_t x, int32_t y) {
  for (int32_t row = 0; row < picture.height(); ++row) {
    int32_t sy = y + row;
    if (sy < 0 || sy >= surface.height()) continue;
    // Columns left of the surface or past its right edge are dropped: x = -3 with a 10-wide
    // picture copies columns 3 to 9 onto 0 to 6.
    int32_t from = std::max(0, -x), to = std::min(picture.width(), surface.width() - x);
    if (from >= to) continue;
    std::copy(picture.row(row) + from, picture.row(row) + to, surface.row(sy) + x + from);
  }
}

void DrawLine(gdi::DeviceContext& dc, const Line& line) {
  HPEN pen = CreatePen(PS_SOLID, line.widthPixels, ResolveColor(line.color));
  HPEN old = dc.SelectObject(pen);
  dc.MoveTo(TwipsToPixels(line.x1), TwipsToPixels(line.y1));
  dc.LineTo(TwipsToPixels(line.x2), TwipsToPixels(line.y2));
  // The old pen is selected back before this one is deleted.
  dc.SelectObject(old);
  DeleteObject(pen);
}

}  // namespace

COLORREF ResolveColor(COLORREF stored) {
  // With the high bit set, the low byte is a system colour index, so 0x8000000F gives
  // GetSysColor(15). Otherwise the top byte is dropped and the value is taken as RGB.
  if (stored & 0x80000000u) return GetSysColor(static_cast<int32_t>(stored & 0xFF));
  return stored & 0x00FFFFFFu;
}

void DrawLabel(HDC handle, const Label& label) {
  gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(handle);
  // A handle with no context wrapped around it draws nothing.
  if (!dc) return;
  const RECT box = LabelBox(label);
  // Without a back colour the label is transparent and the surface shows through.
  if (label.backColor) {
    HBRUSH brush = CreateSolidBrush(ResolveColor(*label.backColor));
    dc->FillRect(box, brush);
    DeleteObject(brush);
  }
  const LabelLayout layout = LayOutLabel(*dc, label);
  dc->SetTextColor(ResolveColor(label.foreColor));
  int32_t oldMode = dc->SetBkMode(TRANSPARENT);
  // The clip to the box is undone by RestoreDC. The font lives in the inner block so that its
  // destructor, which restores its own saved state, runs before this outer restore.
  int32_t saved = dc->SaveDC();
  dc->IntersectClipRect(box.left, box.top, box.right, box.bottom);
  {
    const LabelFont font(*dc, label.font, layout.averageWidth16);
    int32_t y = box.top;
    // Stops once a line would start at or below the box bottom; a line that starts inside may
    // still be clipped.
    for (size_t i = 0; i < layout.lines.size() && y < box.bottom; ++i, y += layout.lineHeight) {
      int32_t x = box.left;
      if (label.alignment == Alignment::Right) x = box.right - layout.widths[i];
      // Centred example: a 100-wide box at left 20 and a 40-wide line give x = 20 + 30 = 50.
      if (label.alignment == Alignment::Centre) x = box.left + (box.Width() - layout.widths[i]) / 2;
      font.TextOut(x, y, layout.lines[i]);
    }
  }
  dc->RestoreDC(saved);
  dc->SetBkMode(oldMode);
}

namespace {

gdi::Bitmap SurfaceOf(SIZE size, const gdi::Bitmap* background) {
  gdi::Bitmap surface(size.cx, size.cy, gdi::PixelFromColor(GetSysColor(COLOR_BTNFACE)));
  if (background) CopyPicture(surface, *background, 0, 0);
  return surface;
}

// The background decoded straight into a surface that is not cleared first;
// only what the picture leaves uncovered gets the button face colour.
gdi::Bitmap DecodedSurfaceOf(SIZE size, std::span<const uint8_t> background, std::string_view name) {
  gdi::Bitmap surface = gdi::Bitmap::ForOverwrite(size.cx, size.cy);
  gdi::ImageResult<SIZE> covered = gdi::DecodeBmpInto(background, surface, POINT{0, 0});
  if (!covered) throw FormsError("the picture \"" + std::string(name) + "\" cannot be read: " + covered.error());
  // Rows inside the picture's height are filled only to the right of it, and the rest are filled
  // across. An 800 x 600 surface with a 640 x 480 background fills x 640 to 799 in rows 0 to 479,
  // and whole rows 480 to 599.
  const int32_t right = std::min(covered->cx, size.cx), bottom = std::min(covered->cy, size.cy);
  const gdi::Pixel face = gdi::PixelFromColor(GetSysColor(COLOR_BTNFACE));
  for (int32_t y = 0; y < size.cy; ++y)
    std::fill(surface.row(y) + (y < bottom ? right : 0), surface.row(y) + size.cx, face);
  return surface;
}

// A picture decoded from its bytes straight onto the surface at (x, y), clipped.
void DecodePictureOnto(gdi::Bitmap& surface, std::span<const uint8_t> bytes, std::string_view name, POINT at) {
  gdi::ImageResult<SIZE> decoded = gdi::DecodeBmpInto(bytes, surface, at);
  if (!decoded) throw FormsError("the picture \"" + std::string(name) + "\" cannot be read: " + decoded.error());
}

// Labels, pictures and lines drawn on the surface from the bottom of the list up;
// with `bytes`, the pictures are decoded straight onto it.
void PaintItems(const FormDefinition& form, gdi::Bitmap& pixels, const PictureLookup& picture,
                const PictureBytesLookup& bytes = {}) {
  // The context draws on the pixels where they lie; they stay the caller's.
  auto surface = std::shared_ptr<gdi::Bitmap>(&pixels, [](gdi::Bitmap*) {});
  gdi::DeviceContext dc;
  // The GDI bitmap is made over these pixels, so drawing through dc changes the caller's bitmap
  // directly. It is deselected and deleted before returning.
  HBITMAP target = CreateBitmapOver(surface);
  HBITMAP old = dc.SelectObject(target);
  // Bottom of the list first: earlier items end up above later ones.
  for (auto item = form.items.rbegin(); item != form.items.rend(); ++item) {
    if (const Label* label = std::get_if<Label>(&*item)) DrawLabel(dc.handle(), *label);
    if (const Image* image = std::get_if<Image>(&*item)) {
      const POINT at{TwipsToPixels(image->left), TwipsToPixels(image->top)};
      // With bytes, the picture is decoded onto the surface, and an unreadable one throws
      // FormsError.
      if (bytes) {
        DecodePictureOnto(*surface, bytes(image->picture), image->picture, at);
      } else {
        CopyPicture(*surface, picture(image->picture), at.x, at.y);
      }
    }
    if (const Line* line = std::get_if<Line>(&*item)) DrawLine(dc, *line);
  }
  dc.SelectObject(old);
  DeleteObject(target);
}

}  // namespace

gdi::Bitmap PaintSurface(const FormDefinition& form, SIZE size, const PictureLookup& picture) {
  gdi::Bitmap surface = SurfaceOf(size, form.background.empty() ? nullptr : &picture(form.background));
  PaintItems(form, surface, picture);
  return surface;
}

gdi::Bitmap PaintSurface(const FormDefinition& form, SIZE size, const PictureLookup& picture,
                         std::span<const uint8_t> background, const PictureBytesLookup& itemBytes) {
  gdi::Bitmap surface;
  if (form.background.empty()) {
    surface = SurfaceOf(size, nullptr);
  } else if (gdi::FastPathsEnabled()) {
    surface = DecodedSurfaceOf(size, background, form.background);
  } else {
    gdi::ImageResult<gdi::Bitmap> decoded = gdi::DecodeBmp(background);
    if (!decoded)
      throw FormsError("the picture \"" + std::string(form.background) + "\" cannot be read: " + decoded.error());
    surface = SurfaceOf(size, &*decoded);
  }
  // Item bytes are passed only on the fast path; otherwise an empty lookup makes PaintItems copy
  // decoded pictures from `picture`.
  PaintItems(form, surface, picture, gdi::FastPathsEnabled() ? itemBytes : PictureBytesLookup());
  return surface;
}

}  // namespace forms
