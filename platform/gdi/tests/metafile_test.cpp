// Recording contexts: playback gives the same pixels as drawing directly.
#include <gtest/gtest.h>

#include "canvas.h"

using namespace gdi::testing;

namespace {

// The face name as raw bytes, shared by both font tests so the recorded and direct contexts ask
// for one face.
const std::string kMsPGothic = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// A drawing that touches every kind of call, creating and deleting its
// objects the way the controls do.
void DrawPanel(gdi::DeviceContext& dc, gdi::DeviceContext& picture) {
  // The objects are made inside each call, so a recording context sees their creation as well as
  // their use and deletion.
  HPEN nullPen = CreatePen(PS_NULL, 0, 0), wide = CreatePen(PS_SOLID, 3, kRed), thin = CreatePen(PS_SOLID, 1, kWhite);
  HBRUSH back = CreateSolidBrush(RGB(0, 0, 128)), green = CreateSolidBrush(kGreen),
         shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
  LOGFONT lf;
  lf.lfHeight = -12;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfFaceName = kMsPGothic;
  HFONT font = CreateFontIndirect(lf);

  // The previous selections are kept and put back at the end, so every created object is
  // unselected by the time it is deleted.
  HPEN oldPen = dc.SelectObject(nullPen);
  HBRUSH oldBrush = dc.SelectObject(back);
  HFONT oldFont = dc.SelectObject(font);
  dc.FillRect(RECT{0, 0, 60, 40}, back);
  dc.SelectObject(shadow);
  dc.Chord(0, 0, 40, 40, 40, 0, 0, 40);
  dc.SelectObject(green);
  dc.Chord(0, 0, 40, 40, 0, 40, 40, 0);
  dc.Pie(30, 0, 60, 30, 60, 15, 45, 0);
  POINT tri[] = {{40, 39}, {59, 20}, {59, 39}};
  dc.Polygon(tri, 3);
  dc.SelectObject(wide);
  dc.MoveTo(5, 35);
  dc.LineTo(55, 5);
  dc.SelectObject(thin);
  dc.Arc(2, 2, 38, 38, 38, 2, 2, 2);
  dc.RoundRect(42, 22, 58, 38, 6, 6);
  // SaveDC and RestoreDC(-1) bracket the clip, text colour, background mode and alignment, so only
  // the text is clipped to the lower-left part.
  dc.SaveDC();
  dc.IntersectClipRect(0, 20, 30, 40);
  dc.SetTextColor(kWhite);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
  RECT clip{0, 0, 60, 40};
  dc.ExtTextOut(30, 38, ETO_CLIPPED, &clip, "Ab\x83\x70");
  dc.RestoreDC(-1);
  dc.BitBlt(50, 0, 4, 4, &picture, 0, 0, SRCCOPY);
  // The 3 by 3 source corner is stretched to 6 by 6, a factor of 2 each way.
  dc.StretchBlt(54, 0, 6, 6, &picture, 0, 0, 3, 3, SRCCOPY);
  dc.SetPixel(0, 39, kRed);
  dc.InvertRect(RECT{0, 0, 3, 3});
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldFont);
  for (HGDIOBJ o :
       {HGDIOBJ(nullPen), HGDIOBJ(wide), HGDIOBJ(thin), HGDIOBJ(back), HGDIOBJ(green), HGDIOBJ(shadow), HGDIOBJ(font)})
    DeleteObject(o);
}

// Sixteen different colours in 4 by 4 pixels, so a blit that takes a wrong source pixel changes
// the result.
struct Picture : Canvas {
  Picture() : Canvas(4, 4) {
    for (int i = 0; i < 16; ++i) dc.SetPixel(i % 4, i / 4, RGB(i * 16, 255 - i * 16, i * 5));
  }
};

}  // namespace

TEST(Metafile, PlaybackEqualsDirectDrawing) {
  Picture picture;
  Canvas direct(60, 40);
  DrawPanel(direct.dc, picture.dc);

  gdi::MetafileDC recorder;
  EXPECT_TRUE(recorder.IsRecording());
  DrawPanel(recorder, picture.dc);  // every object is deleted again inside
  HMETAFILE mf = recorder.Close();
  ASSERT_TRUE(mf);
  // More than 20 recorded calls confirms the drawing was captured and not dropped.
  EXPECT_GT(GetMetaFileCallCount(mf), 20u);
  // Changing the source afterwards does not change the recording.
  picture.dc.FillRect(RECT{0, 0, 4, 4}, HBRUSH{GetStockObject(BLACK_BRUSH).value});

  Canvas played(60, 40);
  EXPECT_TRUE(PlayMetaFile(played.dc, mf));
  EXPECT_EQ(*played.pixels, *direct.pixels);
  EXPECT_TRUE(DeleteMetaFile(mf));
  // Once deleted, the metafile handle no longer plays.
  EXPECT_FALSE(PlayMetaFile(played.dc, mf));
}

TEST(Metafile, PlaybackLeavesTheTargetStateAsItWas) {
  gdi::MetafileDC recorder;
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  recorder.SelectObject(pen);
  recorder.SetTextColor(kRed);
  recorder.SetMapMode(MM_ANISOTROPIC);
  recorder.SetWindowExt(2, 2);
  recorder.SaveDC();
  recorder.SaveDC();
  recorder.IntersectClipRect(0, 0, 1, 1);
  // Restoring to level 1 unwinds both saved levels, clip included.
  recorder.RestoreDC(1);
  recorder.RestoreDC(-5);  // deeper than recorded: nothing
  HMETAFILE mf = recorder.Close();
  DeleteObject(pen);

  Canvas target(4, 4);
  HPEN before = target.dc.GetCurrentPen();
  EXPECT_TRUE(PlayMetaFile(target.dc, mf));
  // Playback puts back the target's pen, text colour, map mode and clip, whatever the recording
  // selected or set.
  EXPECT_EQ(target.dc.GetCurrentPen(), before);
  EXPECT_EQ(target.dc.GetTextColor(), kBlack);
  EXPECT_EQ(target.dc.GetMapMode(), MM_TEXT);
  RECT box;
  target.dc.GetClipBox(&box);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
  // RestoreDC(-1) failing proves playback left no saved level on the target.
  EXPECT_FALSE(target.dc.RestoreDC(-1));  // no saved level left behind
  DeleteMetaFile(mf);
}

TEST(Metafile, RecordingScaledByTheTargetMapping) {
  // A container plays a control's metafile into its bounds through the mapping.
  gdi::MetafileDC recorder;
  HBRUSH red = CreateSolidBrush(kRed);
  recorder.FillRect(RECT{0, 0, 10, 10}, red);
  DeleteObject(red);
  HMETAFILE mf = recorder.Close();
  Canvas target(20, 20);
  target.dc.SetMapMode(MM_ANISOTROPIC);
  target.dc.SetWindowExt(10, 10);
  target.dc.SetViewportExt(20, 20);
  PlayMetaFile(target.dc, mf);
  // The 10 by 10 logical fill maps to 20 by 20 device pixels, all 400 of the target.
  EXPECT_EQ(target.Count(kRed), 400);
  DeleteMetaFile(mf);
}

TEST(Metafile, AttributeSideMeasuresTextAndHandleFormsWork) {
  HDC mdc = CreateMetaFile();
  gdi::DeviceContext* rec = gdi::DeviceContextFromHandle(mdc);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->GetDeviceCaps(TECHNOLOGY), DT_METAFILE);
  LOGFONT lf;
  lf.lfHeight = -12;
  lf.lfFaceName = kMsPGothic;
  HFONT font = CreateFontIndirect(lf);
  HFONT old = rec->SelectObject(font);
  SIZE recorded, direct;
  // The recording context measures text through its attribute side; the extent must equal that of
  // a real context with the same font.
  EXPECT_TRUE(rec->AttributeDC().GetTextExtentPoint("Hello", &recorded));
  Canvas c(1, 1);
  c.dc.SelectObject(font);
  c.dc.GetTextExtentPoint("Hello", &direct);
  EXPECT_EQ(recorded, direct);
  EXPECT_GT(recorded.cx, 0);
  // A recording has no pixels to read.
  EXPECT_EQ(rec->GetPixel(0, 0), CLR_INVALID);
  rec->SelectObject(old);
  // The stock font goes back into c before the font is deleted.
  c.dc.SelectObject(HFONT{GetStockObject(SYSTEM_FONT).value});
  DeleteObject(font);
  HMETAFILE mf = CloseMetaFile(mdc);
  EXPECT_TRUE(mf);
  // Closing retires the handle: it no longer resolves and a second close fails.
  EXPECT_EQ(gdi::DeviceContextFromHandle(mdc), nullptr);
  EXPECT_FALSE(CloseMetaFile(mdc));
  EXPECT_TRUE(PlayMetaFile(c.dc.handle(), mf));
  DeleteMetaFile(mf);
}

// With TA_UPDATECP the text starts at the current position (2, 2), not at (0, 0), and moves it on,
// so the following LineTo starts where the text ended; playback has to track that position to
// match.
TEST(Metafile, TextThatMovesTheCurrentPositionPlaysBackTheSame) {
  auto draw = [](gdi::DeviceContext& dc) {
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HPEN old = dc.SelectObject(pen);
    dc.SetTextAlign(TA_UPDATECP);
    dc.SetTextColor(kWhite);
    dc.MoveTo(2, 2);
    dc.TextOut(0, 0, "abc");
    dc.LineTo(60, 30);
    dc.SelectObject(old);
    DeleteObject(pen);
  };
  Canvas direct(60, 30), played(60, 30);
  draw(direct.dc);
  gdi::MetafileDC recorder;
  draw(recorder);
  HMETAFILE mf = recorder.Close();
  PlayMetaFile(played.dc, mf);
  EXPECT_EQ(*played.pixels, *direct.pixels);
  EXPECT_GT(direct.Count(kRed), 10);
  DeleteMetaFile(mf);
}
