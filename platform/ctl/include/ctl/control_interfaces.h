#pragma once
// What a container and a control say to each other besides automation and
// persistence: the container's site answers ambient properties and repaints
// the control; the control draws itself, keeps its extent and names its
// pages.
#include <vector>

#include "com/dispatch.h"
#include "gdi/handles.h"
#include "gdi/types.h"

inline constexpr IID IID_IControlSite = MakeGuid("{7C1E0B6A-3B0F-4E4B-9E51-0C2A5F1D6B11}");
inline constexpr IID IID_IOleControlObject = MakeGuid("{7C1E0B6A-3B0F-4E4B-9E51-0C2A5F1D6B12}");

struct IControlSite : IUnknown {
  static constexpr const IID& kIid = IID_IControlSite;
  using Base = IUnknown;

  // The control asks to be repainted (rect null: all of it), in its own pixels.
  virtual HRESULT InvalidateControl(const RECT* rect) = 0;
  // DISP_E_MEMBERNOTFOUND when the container has no such ambient property.
  virtual HRESULT GetAmbientProperty(DISPID id, Variant* value) = 0;
};

struct IOleControlObject : IUnknown {
  static constexpr const IID& kIid = IID_IOleControlObject;
  using Base = IUnknown;

  virtual HRESULT SetClientSite(IControlSite* site) = 0;  // null: the container lets go
  virtual HRESULT SetExtent(const SIZE& himetric) = 0;
  virtual HRESULT GetExtent(SIZE* himetric) = 0;
  // The control's own double-buffered paint (bounds and invalid part in logical units of dc).
  virtual HRESULT Draw(HDC dc, const RECT& bounds, const RECT& invalid) = 0;
  // Drawing for a recording context, scaled to bounds.
  virtual HRESULT DrawMetafile(HDC dc, const RECT& bounds) = 0;
  virtual HRESULT GetMiscStatus(uint32_t* status) = 0;
  // The class identifiers of the control's property pages, its own first.
  virtual HRESULT GetPropertyPages(std::vector<CLSID>* pages) = 0;
};
