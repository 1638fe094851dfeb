// Every paint of the meter gives the context back as it found it: the pen,
// brush and font selected before are selected after, and every pen, brush,
// region, bitmap and context the paint made is gone again.
#include <gtest/gtest.h>

#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/teskar_paint.h"
#include "selection_probe.h"
#include "teskar_test_support.h"

using namespace teskar;

namespace {

using namespace teskar_testing;

// The handles made between two probes (handles are never reused, so every
// one of them lies between the probes' own) that are still alive.
class MadeObjects {
 public:
  MadeObjects() : first_(Probe()) {}
  int32_t StillAlive() const {
    const uint32_t last = Probe();
    int32_t alive = 0;
    for (uint32_t id = first_ + 1; id < last; ++id) {
      HGDIOBJ object;
      object.value = id;
      if (GetObjectKind(object)) ++alive;
    }
    return alive;
  }

 private:
  static uint32_t Probe() {
    const HBRUSH probe = CreateSolidBrush(RGB(1, 1, 1));
    DeleteObject(probe);
    return probe.value;
  }
  uint32_t first_;
};

struct PaintCase {
  const char* name;
  int16_t meterType;
  int16_t pictureMode;  // -1: no picture
};

TEST(TeskarPaints, KeepTheSelectionAndLeaveNoObjectBehind) {
  ComPtr<IPicture> picture = BitmapPicture(3, 2, [](int32_t x, int32_t) { return RGB(10 * x, 90, 20); });
  const PaintCase cases[] = {
      {"rectangular", 0, -1},
      {"rectangular, tiled picture", 0, 2},
      {"elliptic", 1, -1},
      {"elliptic, tiled picture", 1, 2},
      {"elliptic, outer picture cut to the disc", 1, 5},
  };
  TwelvePixelFont font;
  for (const PaintCase& c : cases) {
    TeskarLook look;
    look.meterType = c.meterType;
    look.frameType = 3;
    look.level = 0.3;
    look.titleLabel = "kPa";
    look.font = font.handle;
    if (c.pictureMode >= 0) {
      look.panelPicture = picture.Get();
      look.panelPictureMode = c.pictureMode;
    }
    Canvas canvas(90, 70, kBackground);
    const SelectionProbe probe(canvas.dc);
    {
      const MadeObjects made;
      DrawMeter(canvas.dc, {0, 0, 90, 70}, look);
      PaintTeskarScreen(canvas.dc, {0, 0, 90, 70}, {0, 0, 90, 70}, look);
      {
        gdi::MetafileDC recorder;
        PaintTeskarMetafile(recorder, {0, 0, 45, 35}, 90, 70, look, [&](gdi::DeviceContext&) { return HFONT{}; });
        DeleteMetaFile(recorder.Close());
      }
      EXPECT_EQ(made.StillAlive(), 0) << c.name;
    }
    EXPECT_TRUE(probe.StillSelected()) << c.name;
  }
}

}  // namespace
