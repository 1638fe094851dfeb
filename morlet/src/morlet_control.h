#pragma once
// The label control: a child window that shows its caption in its font and
// fore colour on its back colour, from the properties of its stored stream.
#include <memory>

#include "com/object.h"
#include "com/stream.h"
#include "gdi/bitmap.h"
#include "morlet_properties.h"
#include "ole/embedding.h"

namespace morlet {

inline constexpr CLSID kMorletClsid = MakeGuid("{44551F4B-54A5-11CF-996F-444553540000}");
inline constexpr IID kMorletDispatchIid = MakeGuid("{44551F49-54A5-11CF-996F-444553540000}");
inline constexpr IID kMorletEventsIid = MakeGuid("{44551F4A-54A5-11CF-996F-444553540000}");
inline constexpr const char* kMorletProgId = "MorletLib.Morlet";

class MorletControl final : public ComObject<IOleObject, IViewObject, IPersistStreamInit> {
 public:
  MorletControl() = default;

  // IOleObject
  HRESULT SetClientSite(IOleClientSite* site) override;
  HRESULT SetExtent(SIZE himetric) override;
  HRESULT GetExtent(SIZE* himetric) override;
  HRESULT GetMiscStatus(uint32_t* status) override;
  HRESULT Activate(HWND parent, const RECT& position) override;
  HRESULT GetWindow(HWND* window) override;
  HRESULT DoVerb(int32_t verb, HWND parent) override;
  HRESULT Close() override;

  // IViewObject
  HRESULT Draw(HDC dc, const RECT& bounds) override;

  // IPersistStreamInit
  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT InitNew() override;

  const MorletProperties& properties() const { return properties_; }
  // How many times the window's picture was drawn rather than shown as kept.
  uint32_t picturesDrawn() const { return picturesDrawn_; }

 private:
  ~MorletControl() override;
  static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The label as a `width` x `height` picture: the one kept from the last
  // paint while nothing it shows has changed, else drawn anew (and kept).
  // Null when no bitmap of that size can be made.
  std::shared_ptr<gdi::Bitmap> Picture(int32_t width, int32_t height);

  MorletProperties properties_;
  std::shared_ptr<gdi::Bitmap> picture_;  // the last picture drawn; stale once the properties change
  bool pictureCurrent_ = false;
  uint32_t picturesDrawn_ = 0;
  ComPtr<IOleClientSite> site_;
  HWND window_;
};

}  // namespace morlet
