// libFuzzer entry: a TeskarLook filled from the bytes (any stored value a
// stream can hold: negative or huge widths and percentages, any division
// counts, positions and types, NaN or infinite values), with no picture or a
// small bitmap, icon or metafile picture, painted with both dials into a
// bitmap of a fuzzed size (up to 1024 pixels a side; the stream target
// reaches the largest control through its stored extent) and through both
// metafile paths. Nothing may crash, read or write outside a buffer, convert
// a float out of range or run away: the figures and counts take their whole
// range, so a tick text may be tens of thousands of characters long, and
// tick counts reach a billion auxiliary ticks.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>

#include "com/com_ptr.h"
#include "gdi/gdi.h"
#include "gdi/metafile.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/teskar_paint.h"
#include "ole/picture.h"

using namespace teskar;

namespace {

double AnyDouble(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return in.ConsumeFloatingPoint<double>();
    case 1: return in.ConsumeIntegralInRange<int>(-5, 5) * 0.25;
    case 2: {
      const double special[] = {0.0, -0.0, 1e308, -1e308, __builtin_inf(), -__builtin_inf(), __builtin_nan("")};
      return special[in.ConsumeIntegralInRange<size_t>(0, 6)];
    }
    default: return in.ConsumeIntegral<int16_t>();
  }
}

ComPtr<IPicture> AnyPicture(FuzzedDataProvider& in) {
  PICTDESC desc;
  desc.picType = static_cast<int16_t>(in.ConsumeIntegralInRange<int>(-1, 4));
  const int32_t w = in.ConsumeIntegralInRange<int32_t>(1, 40), h = in.ConsumeIntegralInRange<int32_t>(1, 40);
  switch (desc.picType) {
    case PICTYPE_BITMAP: {
      gdi::Bitmap pixels(w, h, in.ConsumeIntegral<uint32_t>() & 0xFFFFFF);
      desc.hbitmap = CreateBitmapFromPixels(std::move(pixels));
      if (in.ConsumeBool()) {
        const PALETTEENTRY entries[] = {{1, 2, 3, 0}, {200, 100, 50, 0}};
        desc.hpal = CreatePalette(entries);
      }
      break;
    }
    case PICTYPE_ICON: desc.hicon = CreateIconFromImages(gdi::Bitmap(w, h, 0x00FF00), gdi::Bitmap(w, h, 0)); break;
    case PICTYPE_METAFILE: {
      gdi::MetafileDC recorder;
      HBRUSH brush = CreateSolidBrush(0x0000FF);
      recorder.FillRect(RECT{0, 0, w, h}, brush);
      DeleteObject(brush);
      desc.hmeta = recorder.Close();
      desc.xExt = in.ConsumeIntegralInRange<int32_t>(0, 5000);
      desc.yExt = in.ConsumeIntegralInRange<int32_t>(0, 5000);
      break;
    }
    case PICTYPE_NONE: break;
    default: return nullptr;  // no picture at all (an enhanced metafile cannot be made here)
  }
  ComPtr<IPicture> picture;
  if (FAILED(OleCreatePictureIndirect(&desc, IID_IPicture, true, picture.PutVoid()))) return nullptr;
  return picture;
}

TeskarLook AnyLook(FuzzedDataProvider& in, IPicture* picture) {
  TeskarLook look;
  look.frameType = in.ConsumeIntegral<int16_t>();
  look.bevelOuterWidth = in.ConsumeIntegral<int16_t>();
  look.bevelInnerWidth = in.ConsumeIntegral<int16_t>();
  look.borderWidth = in.ConsumeIntegral<int16_t>();
  look.meterType = in.ConsumeIntegral<int16_t>();
  look.panelPicture = picture;
  look.panelPictureMode = in.ConsumeIntegral<int16_t>();
  look.level = AnyDouble(in);
  look.min = AnyDouble(in);
  look.max = AnyDouble(in);
  look.loLimit = AnyDouble(in);
  look.hiLimit = AnyDouble(in);
  look.needleLength = in.ConsumeIntegral<int16_t>();
  look.minPosition = in.ConsumeIntegral<int16_t>();
  look.maxPosition = in.ConsumeIntegral<int16_t>();
  look.showScaleValue = in.ConsumeBool();
  look.integerFigure = in.ConsumeIntegral<int16_t>();
  look.floatFigure = in.ConsumeIntegral<int16_t>();
  look.scaleDivision = in.ConsumeIntegral<int16_t>();
  look.auxScaleDivision = in.ConsumeIntegral<int16_t>();
  look.scaleLength = in.ConsumeIntegral<int16_t>();
  look.scaleLineWidth = in.ConsumeIntegral<int16_t>();
  look.beltSize = in.ConsumeIntegral<int16_t>();
  look.showLoBelt = in.ConsumeBool();
  look.showMiddleBelt = in.ConsumeBool();
  look.showHiBelt = in.ConsumeBool();
  look.needleWidth = in.ConsumeIntegral<int16_t>();
  look.needleType = in.ConsumeIntegral<int16_t>();
  look.jointSize = in.ConsumeIntegral<int16_t>();
  look.jointBevelWidth = in.ConsumeIntegral<int16_t>();
  look.minLabel = in.ConsumeRandomLengthString(16);
  look.loLimitLabel = in.ConsumeRandomLengthString(16);
  look.titleLabel = in.ConsumeRandomLengthString(16);
  // Values in a colour of their own part the tick lines between them.
  if (in.ConsumeBool()) look.scaleValueColor = RGB(255, 64, 0);
  return look;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int32_t w = in.ConsumeIntegralInRange<int32_t>(0, 1024), h = in.ConsumeIntegralInRange<int32_t>(0, 1024);
  const RECT bounds{in.ConsumeIntegralInRange<int32_t>(-40, 40), in.ConsumeIntegralInRange<int32_t>(-40, 40),
                    in.ConsumeIntegralInRange<int32_t>(-40, w + 40), in.ConsumeIntegralInRange<int32_t>(-40, h + 40)};
  ComPtr<IPicture> picture = AnyPicture(in);
  const TeskarLook look = AnyLook(in, picture.Get());

  auto pixels = std::make_shared<gdi::Bitmap>(w, h);
  HBITMAP bitmap = CreateBitmapOver(pixels);
  {
    gdi::DeviceContext dc;
    HBITMAP previous = dc.SelectObject(bitmap);
    DrawRectMeter(dc, bounds, look);
    DrawEllipseMeter(dc, bounds, look);
    PaintTeskarScreen(dc, RECT{0, 0, w, h}, bounds, look);
    dc.SelectObject(previous);
  }
  DeleteObject(bitmap);

  gdi::MetafileDC metafile;
  PaintTeskarMetafile(metafile, bounds, w, h, look, [](gdi::DeviceContext&) { return HFONT{}; });
  DeleteMetaFile(metafile.Close());
  return 0;
}
