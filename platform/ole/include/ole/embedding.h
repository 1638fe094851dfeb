#pragma once
// Embedding a control in a container: what a host (a form, the test
// container) asks of a control it places, and what the control asks back of
// its host. A hosted control is also an IPersistStreamInit (its stored
// property stream) and an IDispatch (its automation members).
//
// A host's sequence: create the object by class identifier; SetClientSite;
// Load the stored stream (or InitNew); SetExtent; Activate in the parent
// window at a pixel rectangle, which creates and shows the control's own
// child window; ... ; Close, which destroys the window and drops the site;
// Release.
#include <cstdint>

#include "com/dispatch.h"
#include "com/object.h"
#include "com/variant.h"
#include "gdi/handles.h"
#include "gdi/types.h"
#include "user/win_types.h"

inline constexpr IID IID_IOleClientSite = MakeGuid("{6B2F56AE-3BA3-4DEF-A402-0F72561B4AB4}");
inline constexpr IID IID_IOleObject = MakeGuid("{38708819-586F-4EB3-9EAE-FA4315C7A130}");
inline constexpr IID IID_IViewObject = MakeGuid("{2DCEECB6-9589-4B23-BF2A-EBCB75411748}");

// Ambient properties a site answers (standard numbers).
inline constexpr DISPID DISPID_AMBIENT_BACKCOLOR = -701;
inline constexpr DISPID DISPID_AMBIENT_DISPLAYNAME = -702;
inline constexpr DISPID DISPID_AMBIENT_FONT = -703;
inline constexpr DISPID DISPID_AMBIENT_FORECOLOR = -704;
inline constexpr DISPID DISPID_AMBIENT_USERMODE = -709;

// Verbs a host can ask a control to carry out.
inline constexpr int32_t OLEIVERB_PRIMARY = 0;
inline constexpr int32_t OLEIVERB_SHOW = -1;
inline constexpr int32_t OLEIVERB_PROPERTIES = -7;

// The host's side, given to the control before it loads.
struct IOleClientSite : IUnknown {
  static constexpr const IID& kIid = IID_IOleClientSite;
  using Base = IUnknown;

  // The value of an ambient property; DISP_E_MEMBERNOTFOUND when the host
  // has none (the control then uses its own default: UserMode TRUE).
  virtual HRESULT GetAmbientProperty(DISPID id, Variant* value) = 0;
  // The control's index among the host's controls of one name (0 when the
  // host keeps no control arrays).
  virtual HRESULT GetControlIndex(int32_t* index) = 0;
};

// The control's side: site, size, activation in a window, verbs.
struct IOleObject : IUnknown {
  static constexpr const IID& kIid = IID_IOleObject;
  using Base = IUnknown;

  virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
  // The control's size in HIMETRIC (0.01 mm).
  virtual HRESULT SetExtent(SIZE himetric) = 0;
  virtual HRESULT GetExtent(SIZE* himetric) = 0;
  virtual HRESULT GetMiscStatus(uint32_t* status) = 0;
  // Creates (once) the control's child window in `parent` at `position`
  // (pixels, in the parent's client coordinates) and shows it; a later call
  // moves and resizes it.
  virtual HRESULT Activate(HWND parent, const RECT& position) = 0;
  virtual HRESULT GetWindow(HWND* window) = 0;
  // Carries out a verb (OLEIVERB_PROPERTIES opens the property frame).
  virtual HRESULT DoVerb(int32_t verb, HWND parent) = 0;
  // Destroys the window, drops the site; the object stays usable for saving.
  virtual HRESULT Close() = 0;
};

// Drawing without a window: into any device context, screen or metafile.
struct IViewObject : IUnknown {
  static constexpr const IID& kIid = IID_IViewObject;
  using Base = IUnknown;

  // Draws the whole control into `bounds` of `dc`. A recording (metafile)
  // context gets the control's metafile drawing, any other its screen drawing.
  virtual HRESULT Draw(HDC dc, const RECT& bounds) = 0;
};
