#pragma once
// Property pages as a property frame (or a test container) drives them, and
// how a control names its pages.
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "gdi/types.h"
#include "user/win_types.h"

inline constexpr IID IID_IPropertyPage = MakeGuid("{4E1B5F3A-7D62-4C0B-8E19-2B6F0C9A3D71}");

// What a property frame asks of a page it hosts.
struct IPropertyPage : IUnknown {
  static constexpr const IID& kIid = IID_IPropertyPage;
  using Base = IUnknown;

  // The controls the page edits (their automation interfaces).
  virtual HRESULT SetObjects(uint32_t count, IDispatch* const* objects) = 0;
  // Creates the page's dialog as a child of parent at position and fills it
  // from the first control's properties.
  virtual HRESULT Activate(HWND parent, const RECT& position) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetWindow(HWND* window) = 0;
  // Writes the changed fields to every control; on a refused value returns
  // DISP_E_EXCEPTION with the control's error in *error.
  virtual HRESULT Apply(EXCEPINFO* error) = 0;
  virtual HRESULT GetCaption(std::string* captionUtf8) = 0;
  // The size the page's dialog wants, in pixels, known once SetObjects ran
  // (the frame sizes itself to its largest page before any page is shown).
  // A page that cannot tell gets the frame's standard page size.
  virtual HRESULT GetPageSize(SIZE* pixels) {
    (void)pixels;
    return E_NOTIMPL;
  }
};

inline constexpr IID IID_ISpecifyPropertyPages = MakeGuid("{4E1B5F3A-7D62-4C0B-8E19-2B6F0C9A3D72}");

// A control's pages, its own first, then the standard pages it uses.
struct ISpecifyPropertyPages : IUnknown {
  static constexpr const IID& kIid = IID_ISpecifyPropertyPages;
  using Base = IUnknown;

  virtual HRESULT GetPages(std::vector<CLSID>* pages) = 0;
};
