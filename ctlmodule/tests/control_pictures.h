#pragma once
// What a hosted control's drawing tests do to it: record it into a metafile
// for bounds and play the recording back on a canvas of that size, or paint
// it on a canvas and record it both, as a container does.
#include <gtest/gtest.h>

#include <memory>

#include "canvas.h"
#include "gdi/metafile.h"

// The control recorded for `bounds` (from the origin), played back on a
// canvas of that size filled with `background`.
template <class Control>
std::unique_ptr<gdi::testing::Canvas> PlayedRecording(Control& control, const RECT& bounds,
                                                      COLORREF background = RGB(1, 2, 3)) {
  gdi::MetafileDC metafile;
  control.OnDrawMetafile(metafile, bounds);
  HMETAFILE recorded = metafile.Close();
  auto canvas = std::make_unique<gdi::testing::Canvas>(bounds.right, bounds.bottom, background);
  EXPECT_TRUE(PlayMetaFile(canvas->dc, recorded));
  DeleteMetaFile(recorded);
  return canvas;
}

// The control painted on a canvas of `paint` pixels and recorded for `record`.
template <class Control>
void PaintAndRecord(Control& control, SIZE paint, const RECT& record) {
  gdi::testing::Canvas canvas(paint.cx, paint.cy);
  control.OnDraw(canvas.dc, RECT{0, 0, paint.cx, paint.cy}, RECT{0, 0, paint.cx, paint.cy});
  gdi::MetafileDC metafile;
  control.OnDrawMetafile(metafile, record);
  DeleteMetaFile(metafile.Close());
}
