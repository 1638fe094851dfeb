// libFuzzer entry for the font and picture stream loaders. Each input is read
// three ways: as a whole object (flag byte, class identifier, data), as font
// data and as picture data. Besides "no crash", whatever a loader accepts must
// save back to exactly the bytes it consumed, and a loaded picture must draw.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "ole/font.h"
#include "ole/object_stream.h"
#include "ole/picture.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> Consumed(const MemoryStream& stream) {
  const auto& all = stream.bytes();
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(stream.position())};
}

void Draw(IUnknown* object) {
  ComPtr<IUnknown> keep(object);
  if (auto picture = keep.As<IPicture>()) {
    auto surface = std::make_shared<gdi::Bitmap>(16, 16);
    HBITMAP target = CreateBitmapOver(surface);
    gdi::DeviceContext dc;
    dc.SelectObject(target);
    RenderPicture(picture.Get(), dc.handle(), RECT{0, 0, 16, 16});
    DeleteObject(target);
  }
  if (auto font = keep.As<IFont>()) {
    HFONT handle;
    font->get_hFont(&handle);
  }
}

void SavesWhatItRead(IPersistStreamInit* persist, const MemoryStream& input) {
  auto out = MakeComObject<MemoryStream>();
  Check(SUCCEEDED(persist->Save(out.Get(), true)));
  Check(out->bytes() == Consumed(input));
}

void ReadAsObject(const std::vector<uint8_t>& bytes) {
  auto in = MakeComObject<MemoryStream>(bytes);
  ComPtr<IUnknown> object;
  if (FAILED(LoadObjectFromStream(in.Get(), IID_IUnknown, object.PutVoid()))) return;
  auto out = MakeComObject<MemoryStream>();
  Check(SUCCEEDED(SaveObjectToStream(out.Get(), object.Get())));
  Check(out->bytes() == Consumed(*in));
  Draw(object.Get());
}

template <class Interface>
void ReadAsData(const std::vector<uint8_t>& bytes, ComPtr<Interface> object) {
  if (!object) return;
  auto persist = object.template As<IPersistStreamInit>();
  auto in = MakeComObject<MemoryStream>(bytes);
  if (FAILED(persist->Load(in.Get()))) return;
  SavesWhatItRead(persist.Get(), *in);
  Draw(object.Get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  ReadAsObject(bytes);

  ComPtr<IFont> font;
  OleCreateFontIndirect(FONTDESC{}, IID_IFont, font.PutVoid());
  ReadAsData(bytes, font);

  ComPtr<IPicture> picture;
  OleCreatePictureIndirect(nullptr, IID_IPicture, true, picture.PutVoid());
  ReadAsData(bytes, picture);
  return 0;
}
