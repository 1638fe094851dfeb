#pragma once
// The label control: a child window that shows its caption in its font and
// fore colour on its back colour, from the properties of its stored stream.
#include "com/object.h"
#include "com/stream.h"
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

 private:
  ~MorletControl() override;
  static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  MorletProperties properties_;
  ComPtr<IOleClientSite> site_;
  HWND window_;
};

}  // namespace morlet
