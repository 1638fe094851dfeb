#include "forms/surface_painter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/codepage.h"
#include "forms/twips.h"
#include "forms/word_wrap.h"
#include "gdi/device_context.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"

namespace forms {

namespace {

// Copies a picture unscaled with its top-left corner at (x, y), clipped to the surface.
void CopyPicture(gdi::Bitmap& surface, const gdi::Bitmap& picture, int32_t x, int32_t y) {
  for (int32_t row = 0; row < picture.height(); ++row) {
    int32_t sy = y + row;
    if (sy < 0 || sy >= surface.height()) continue;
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
  dc.SelectObject(old);
  DeleteObject(pen);
}

}  // namespace

COLORREF ResolveColor(COLORREF stored) {
  if (stored & 0x80000000u) return GetSysColor(static_cast<int32_t>(stored & 0xFF));
  return stored & 0x00FFFFFFu;
}

void DrawLabel(HDC handle, const Label& label) {
  gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(handle);
  if (!dc) return;
  RECT box{TwipsToPixels(label.left), TwipsToPixels(label.top), TwipsToPixels(label.left + label.width),
           TwipsToPixels(label.top + label.height)};
  if (label.backColor) {
    HBRUSH brush = CreateSolidBrush(ResolveColor(*label.backColor));
    dc->FillRect(box, brush);
    DeleteObject(brush);
  }
  HFONT font = CreateFontIndirect(ToLogFont(label.font));
  HFONT oldFont = dc->SelectObject(font);
  dc->SetTextColor(ResolveColor(label.foreColor));
  int32_t oldMode = dc->SetBkMode(TRANSPARENT);
  auto measure = [dc](std::string_view text) {
    SIZE size;
    dc->GetTextExtentPoint(text, &size);
    return size.cx;
  };
  TEXTMETRIC metrics;
  dc->GetTextMetrics(&metrics);
  const std::string text = Utf8ToCp932(label.text);
  int32_t saved = dc->SaveDC();
  dc->IntersectClipRect(box.left, box.top, box.right, box.bottom);
  int32_t y = box.top;
  for (const std::string& line : WrapText(text, box.Width(), measure)) {
    if (y >= box.bottom) break;
    int32_t width = measure(line);
    int32_t x = box.left;
    if (label.alignment == Alignment::Right) x = box.right - width;
    if (label.alignment == Alignment::Centre) x = box.left + (box.Width() - width) / 2;
    dc->TextOut(x, y, line);
    y += metrics.tmHeight + metrics.tmExternalLeading;
  }
  dc->RestoreDC(saved);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
  DeleteObject(font);
}

gdi::Bitmap PaintSurface(const FormDefinition& form, SIZE size, const PictureLookup& picture) {
  if (form.background.empty()) return PaintSurface(form, size, picture, gdi::Bitmap());
  return PaintSurface(form, size, picture, gdi::Bitmap(picture(form.background)));
}

gdi::Bitmap PaintSurface(const FormDefinition& form, SIZE size, const PictureLookup& picture, gdi::Bitmap background) {
  std::shared_ptr<gdi::Bitmap> surface;
  if (gdi::FastPathsEnabled() && background.width() == size.cx && background.height() == size.cy) {
    // Every pixel of the surface would be the background's: take it over as it is.
    surface = std::make_shared<gdi::Bitmap>(std::move(background));
    surface->bitsPerPixel = 32;
    surface->colorTable.clear();
  } else {
    surface = std::make_shared<gdi::Bitmap>(size.cx, size.cy, gdi::PixelFromColor(GetSysColor(COLOR_BTNFACE)));
    if (!form.background.empty()) CopyPicture(*surface, background, 0, 0);
  }
  gdi::DeviceContext dc;
  HBITMAP target = CreateBitmapOver(surface);
  HBITMAP old = dc.SelectObject(target);
  // Bottom of the list first: earlier items end up above later ones.
  for (auto item = form.items.rbegin(); item != form.items.rend(); ++item) {
    if (const Label* label = std::get_if<Label>(&*item)) DrawLabel(dc.handle(), *label);
    if (const Image* image = std::get_if<Image>(&*item))
      CopyPicture(*surface, picture(image->picture), TwipsToPixels(image->left), TwipsToPixels(image->top));
    if (const Line* line = std::get_if<Line>(&*item)) DrawLine(dc, *line);
  }
  dc.SelectObject(old);
  DeleteObject(target);
  // Nothing else holds the pixels now: they move out instead of being copied.
  return std::move(*surface);
}

}  // namespace forms
