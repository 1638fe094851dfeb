// drawdemo OUT.png: draws a small instrument panel with the drawing layer
// (the panel controls' four bevelled frame kinds and round frame, a pie, a needle, text in
// Japanese and English) and writes it as a PNG, to look at the pixels.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/codepage.h"
#include "base/replace_file.h"
#include "gdi/gdi.h"
#include "gdi/image_io.h"
#include "panelctl/frame.h"
#include "panelctl/round_frame.h"

namespace {

// A negative height asks GDI for that character height in pixels. The face is converted to code
// page 932 to match the Shift-JIS charset.
HFONT MakeFont(const std::string& faceUtf8, int height, int weight = FW_NORMAL) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = Utf8ToCp932(faceUtf8);
  return CreateFontIndirect(lf);
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  // Exit code 2 for wrong usage, 1 when the PNG cannot be written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawdemo OUT.png\n");
    return 2;
  }
  constexpr int kWidth = 420, kHeight = 250;
  gdi::DeviceContext dc;
  HBITMAP bitmap = CreateCompatibleBitmap(dc.handle(), kWidth, kHeight);
  // The old bitmap is selected back at the end so the new one can be deleted.
  HBITMAP oldBitmap = dc.SelectObject(bitmap);
  // A system brush, left out of the objects deleted at the end.
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  dc.FillRect(RECT{0, 0, kWidth, kHeight}, face);

  // The four frame kinds, each with a label inside.
  HFONT ui = MakeFont("ＭＳ Ｐゴシック", -12);
  HFONT oldFont = dc.SelectObject(ui);
  dc.SetBkMode(TRANSPARENT);
  const char* names[] = {"窪み ftSunk", "浮き ftRaised", "凹型 ftGroove", "凸型 ftBank"};
  for (int i = 0; i < 4; ++i) {
    // 90 x 50 frames every 100 pixels: i = 0 spans x 10..100, i = 3 spans 310..400.
    RECT r{10 + i * 100, 10, 100 + i * 100, 60};
    // ftSunk + i runs through frame kinds 1 to 4, with bevel 2, border 3 and a black fill.
    nivaro::FrameSpec frame{static_cast<int16_t>(nivaro::ftSunk + i), 2, 3, RGB(0, 0, 0)};
    RECT inner = nivaro::DrawFrame(dc, r, frame);
    dc.SetTextColor(RGB(0, 255, 0));
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    std::string label = Utf8ToCp932(names[i]);
    // Centred on the inner rectangle: x at its middle, and y half a text height above its middle
    // because the alignment is TA_TOP. The text is clipped to inner.
    dc.ExtTextOut((inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2 - tm.tmHeight / 2, ETO_CLIPPED, &inner,
                  label);
  }

  // A round frame with a dial: belt pie, ticks, needle, joint.
  RECT dial{10, 70, 170, 240};
  nivaro::RoundFrameSpec roundFrame;
  roundFrame.bevelWidth = 3;
  roundFrame.back = GetSysColor(COLOR_BTNFACE);
  RECT q = nivaro::DrawRoundFrame(dc, dial, roundFrame);
  HPEN nullPen = CreatePen(PS_NULL, 0, 0);
  HBRUSH panel = CreateSolidBrush(RGB(0, 0, 0)), belt = CreateSolidBrush(RGB(255, 0, 0)),
         joint = CreateSolidBrush(RGB(192, 192, 192));
  HPEN oldPen = dc.SelectObject(nullPen);
  HBRUSH oldBrush = dc.SelectObject(panel);
  // The +1 lets the null-pen ellipse reach q's right and bottom edges, which GDI leaves out.
  dc.Ellipse(q.left, q.top, q.right + 1, q.bottom + 1);
  // The radius comes from the width alone, 6 pixels inside the frame, and is used for both axes.
  int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2, rad = (q.right - q.left) / 2 - 6;
  // Degrees counterclockwise from east to a point; y is subtracted because screen y grows
  // downward. at(0, r) is (cx + r, cy).
  auto at = [&](double deg, double len) {
    double a = deg * 3.14 / 180;
    return POINT{cx + static_cast<int32_t>(std::cos(a) * len), cy - static_cast<int32_t>(std::sin(a) * len)};
  };
  dc.SelectObject(belt);
  POINT p0 = at(45, rad), p1 = at(0, rad);
  // GDI draws counterclockwise from p1 (0°) to p0 (45°), giving a 45° red wedge. The black disc 8
  // pixels smaller drawn next leaves only an 8-pixel red band at the rim.
  dc.Pie(cx - rad, cy - rad, cx + rad, cy + rad, p1.x, p1.y, p0.x, p0.y);
  dc.SelectObject(panel);
  dc.Ellipse(cx - rad + 8, cy - rad + 8, cx + rad - 8, cy + rad - 8);
  HPEN tick = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  dc.SelectObject(tick);
  for (int i = 0; i <= 10; ++i) {
    // Eleven ticks, 27° apart, from 225° down to -45°, covering 270°. Each runs from rad - 8 to
    // rad.
    POINT outer = at(225 - i * 27, rad), inner = at(225 - i * 27, rad - 8);
    dc.MoveTo(inner.x, inner.y);
    dc.LineTo(outer.x, outer.y);
  }
  HPEN needle = CreatePen(PS_SOLID, 3, RGB(255, 255, 0));
  dc.SelectObject(needle);
  dc.MoveTo(cx, cy);
  POINT tip = at(60, rad * 100.0);  // far beyond the panel: clipped, and cheap
  // SaveDC/RestoreDC(-1) removes the elliptic clip again, so later drawing is not clipped to the
  // dial face.
  dc.SaveDC();
  HRGN faceRgn = CreateEllipticRgn(q.left + 10, q.top + 10, q.right - 10, q.bottom - 10);
  dc.SelectClipRgn(faceRgn);
  dc.LineTo(tip.x, tip.y);
  dc.RestoreDC(-1);
  DeleteObject(faceRgn);
  dc.SelectObject(nullPen);
  dc.SelectObject(joint);
  // Counterclockwise from east to west across the 20-pixel circle: the upper half, capping the
  // needle's root.
  dc.Chord(cx - 10, cy - 10, cx + 10, cy + 10, cx + 10, cy, cx - 10, cy);

  // A pie chart, an arc and a rounded lamp.
  HBRUSH colors[] = {CreateSolidBrush(RGB(255, 0, 0)), CreateSolidBrush(RGB(0, 160, 0)),
                     CreateSolidBrush(RGB(0, 0, 255))};
  RECT pie{190, 80, 290, 180};
  // Points on the pie's edge: east middle, top middle, lower left. Each slice runs
  // counterclockwise to the next point, and the third wraps back to the first, so the three slices
  // fill the whole disc.
  POINT cuts[] = {{290, 130}, {240, 80}, {190, 160}};
  for (int i = 0; i < 3; ++i) {
    dc.SelectObject(colors[i]);
    POINT from = cuts[i], to = cuts[(i + 1) % 3];
    dc.Pie(pie.left, pie.top, pie.right + 1, pie.bottom + 1, from.x, from.y, to.x, to.y);
  }
  HPEN arcPen = CreatePen(PS_SOLID, 5, RGB(0, 0, 128));
  dc.SelectObject(arcPen);
  // Its box is slightly larger than the pie's. From the top-right corner (45°) to the top-left
  // (135°) counterclockwise, it draws a 5-pixel arc over the top of the pie.
  dc.Arc(185, 75, 296, 186, 296, 75, 185, 75);
  dc.SelectObject(nullPen);
  dc.SelectObject(colors[1]);
  dc.RoundRect(310, 80, 410, 130, 20, 20);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  // One pixel inside the RoundRect's right and bottom; "READY" is centred at x 360 and clipped to
  // it.
  RECT lamp{310, 80, 409, 129};
  dc.ExtTextOut(360, 97, ETO_CLIPPED, &lamp, "READY");

  // Text lines in two faces.
  HFONT big = MakeFont("ＭＳ Ｐゴシック", -16, FW_BOLD);
  dc.SelectObject(big);
  // With TA_BASELINE, the y values 210 and 235 below are baselines, not tops.
  dc.SetTextAlign(TA_LEFT | TA_BASELINE);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.TextOut(190, 210, Utf8ToCp932("ＭＳ Ｐゴシック 計器パネル"));
  HFONT arial = MakeFont("Arial", -14);
  dc.SelectObject(arial);
  // OPAQUE fills the text cell with the light yellow background behind the English line.
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(RGB(255, 255, 225));
  dc.TextOut(190, 235, "Engine speed 3000 rpm");

  // Selecting the old objects back frees the pens, brushes and fonts selected last, so all of them
  // can be deleted.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldFont);
  for (HGDIOBJ o :
       {HGDIOBJ(ui), HGDIOBJ(big), HGDIOBJ(arial), HGDIOBJ(nullPen), HGDIOBJ(panel), HGDIOBJ(belt), HGDIOBJ(joint),
        HGDIOBJ(tick), HGDIOBJ(needle), HGDIOBJ(arcPen), HGDIOBJ(colors[0]), HGDIOBJ(colors[1]), HGDIOBJ(colors[2])})
    DeleteObject(o);

  // The pixels are read while the bitmap is still selected; it is deleted only after the old
  // bitmap is put back.
  auto written = gdi::WritePng(*GetBitmapPixels(bitmap), argv[1]);
  dc.SelectObject(oldBitmap);
  DeleteObject(bitmap);
  if (!written) {
    std::fprintf(stderr, "drawdemo: %s\n", written.error().c_str());
    return 1;
  }
  return 0;
}
