#pragma once
// The base of every control: automation from the control's table, events
// through a connection point, persistence through DoPropExchange, drawing
// through OnDraw and OnDrawMetafile, and the stock properties, methods and
// events. A control class derives from it, gives its class data and table,
// and overrides what its behaviour needs.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "com/connection.h"
#include "com/stream.h"
#include "ctl/control_class.h"
#include "ctl/control_table.h"
#include "ctl/kept_picture.h"
#include "ctl/prop_exchange.h"
#include "gdi/device_context.h"
#include "ole/embedding.h"
#include "ole/font.h"
#include "ole/in_place.h"
#include "ole/property_page.h"
#include "user/messages.h"
#include "user/win_types.h"

class COleControl : public ComObject<IDispatch, IConnectionPointContainer, IPersistStreamInit, IOleObject, IViewObject,
                                     ISpecifyPropertyPages, IOleInPlaceActiveObject> {
 public:
  // --- what a control class gives --------------------------------------------
  virtual const ControlClass& GetControlClass() const = 0;
  virtual const ControlTable& GetControlTable() const = 0;

  // The persisted stream. The base part exchanges the extent (HIMETRIC), the
  // stock-property mask and the stock values; a control's override exchanges
  // the version first, then calls this, then its own properties.
  virtual void DoPropExchange(CPropExchange& px);
  // Every property to its default: DoPropExchange in reset mode.
  virtual void OnResetState();
  // bounds and invalid in logical units of dc. The base draws nothing.
  virtual void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid);
  // The base draws with OnDraw.
  virtual void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds);
  // The stock AboutBox method: the standard about box, modal, no parent.
  virtual void AboutBox();
  // Stock property notifications; the base repaints.
  virtual void OnBackColorChanged() { InvalidateControl(); }
  virtual void OnForeColorChanged() { InvalidateControl(); }
  virtual void OnFontChanged() { InvalidateControl(); }
  virtual void OnBorderStyleChanged() { InvalidateControl(); }
  virtual void OnEnabledChanged() { InvalidateControl(); }
  virtual void OnAppearanceChanged() { InvalidateControl(); }
  // Focus of the control's window.
  virtual void OnSetFocus(HWND) {}
  virtual void OnKillFocus(HWND) {}
  // A message for the control's window before the container's loop
  // translates it; true takes it (the operable controls take their keys).
  virtual bool PreTranslateMessage(MSG&) { return false; }
  // The Properties verb: opens the property frame with the control's pages.
  // False when no frame can be shown.
  virtual bool OnProperties(HWND parent);
  // The control window's messages: paint, the stock mouse and key events
  // (with the capture held from the first button down to the last button
  // up), focus. Unhandled messages go to DefWindowProc.
  virtual LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // --- services for control classes -------------------------------------------
  // Persists the version: current when saving; the stream's, into the loaded
  // version, when loading; current when resetting.
  bool ExchangeVersion(CPropExchange& px, uint32_t currentVersion, bool convert = true);
  uint32_t GetLoadedVersion() const { return loadedVersion_; }
  // The table's persisted properties, in stream order, each with its default.
  bool ExchangeOwnProperties(CPropExchange& px);

  void InvalidateControl(const RECT* rect = nullptr);
  // Tells the container that a bound property (its DISPID) has changed.
  void BoundPropertyChanged(DISPID id) { propertyNotify_.NotifyChanged(id); }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  bool IsModified() const { return modified_; }

  // Raises an automation error to the caller (never returns).
  [[noreturn]] void ThrowError(HRESULT scode, std::string_view descriptionUtf8, uint32_t helpContext = 0) const;
  // CTL_E_INVALIDPROPERTYVALUE with the module's text and the property's help context.
  [[noreturn]] void ThrowInvalidPropertyValue(uint32_t helpContext) const;

  // Calls every advised sink before it returns; by-reference arguments let a
  // handler write back.
  void FireEvent(DISPID id, std::span<const Variant> args);
  void FireClick();
  void FireDblClick();
  void FireKeyDown(int16_t* keyCode, int16_t shift);
  void FireKeyPress(int16_t* keyAscii);
  void FireKeyUp(int16_t* keyCode, int16_t shift);
  void FireMouseDown(int16_t button, int16_t shift, int32_t x, int32_t y);
  void FireMouseMove(int16_t button, int16_t shift, int32_t x, int32_t y);
  void FireMouseUp(int16_t button, int16_t shift, int32_t x, int32_t y);

  // A colour to draw with: system colours through GetSysColor; with a
  // palette, plain colours become palette-relative.
  COLORREF TranslateColor(OLE_COLOR color, HPALETTE palette = {}) const;
  // The control's size in pixels, from its extent.
  void GetControlSize(int32_t* cx, int32_t* cy) const;
  bool SetControlSize(int32_t cx, int32_t cy);
  // Selects the stock font into dc; returns the font that was selected.
  HFONT SelectStockFont(gdi::DeviceContext& dc);
  // The container's UserMode ambient: true (run mode) when it does not say.
  bool AmbientUserMode() const;

  // Stock property values.
  OLE_COLOR GetBackColor() const { return backColor_; }
  void SetBackColor(OLE_COLOR color);
  OLE_COLOR GetForeColor() const { return foreColor_; }
  void SetForeColor(OLE_COLOR color);
  // The stock font object (never null once the control is initialised or loaded).
  IFont* GetFont() const { return font_.Get(); }
  // Keeps a copy of font; later changes of the caller's object do not reach the control.
  void SetFont(IFont* font);
  // A change made through the font object the Font property handed out.
  void OnFontObjectChanged();
  int16_t GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t style);
  BOOL GetEnabled() const { return enabled_; }
  void SetEnabled(BOOL enabled);
  int16_t GetAppearance() const { return appearance_; }
  void SetAppearance(int16_t appearance);
  HWND GetHwnd() const { return hwnd_; }
  void Refresh();
  void DoClick();

  // What the last failed Load or Save said, for a container that shows it.
  const std::string& LastStreamError() const { return lastStreamError_; }

  // --- IDispatch ---------------------------------------------------------------
  HRESULT GetTypeInfoCount(uint32_t* count) override;
  HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** out) override;
  HRESULT GetIDsOfNames(const IID& riid, const Bstr* names, uint32_t count, LCID lcid, DISPID* ids) override;
  HRESULT Invoke(DISPID id, const IID& riid, LCID lcid, uint16_t flags, DISPPARAMS* params, Variant* result,
                 EXCEPINFO* excepInfo, uint32_t* argErr) override;
  // --- IConnectionPointContainer -------------------------------------------------
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;
  // --- IPersistStreamInit ---------------------------------------------------------
  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override { return modified_ ? S_OK : S_FALSE; }
  // A stream that cannot be read leaves the control at its defaults and
  // returns the error (STG_E_READFAULT, CTL_E_INVALIDFILEFORMAT).
  HRESULT Load(IStream* stream) override;
  // Writes nothing when a value cannot be saved.
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT InitNew() override;
  // --- IOleObject ----------------------------------------------------------------
  HRESULT SetClientSite(IOleClientSite* site) override;
  HRESULT SetExtent(SIZE himetric) override;
  HRESULT GetExtent(SIZE* himetric) override;
  HRESULT GetMiscStatus(uint32_t* status) override;
  HRESULT Activate(HWND parent, const RECT& position) override;
  HRESULT GetWindow(HWND* window) override;
  HRESULT DoVerb(int32_t verb, HWND parent) override;
  HRESULT Close() override;
  // --- IViewObject ----------------------------------------------------------------
  // A recording context gets OnDrawMetafile, any other OnDraw. A recording
  // that fills up fails with E_OUTOFMEMORY, "the drawing is too large to record".
  HRESULT Draw(HDC dc, const RECT& bounds) override;

  // --- IOleInPlaceActiveObject ----------------------------------------------------
  // Messages for the control's window go to PreTranslateMessage.
  HRESULT TranslateAccelerator(MSG* msg) override;
  // --- ISpecifyPropertyPages -------------------------------------------------------
  HRESULT GetPages(std::vector<CLSID>* pages) override;

  // The class identifiers of the control's property pages, its own first:
  // the same array on every call.
  const CLSID* GetPropPageIDs(uint32_t* count) const;

 protected:
  COleControl();
  ~COleControl() override;
  // Names the dispatch and event interfaces (the constructor of every control calls it).
  void InitializeIIDs(const IID& dispatchIid, const IID& eventsIid);

 private:
  void ExchangeStockProperties(CPropExchange& px);
  // Holds font, listening to its changes.
  void AttachFont(ComPtr<IFont> font);

  ConnectionPoint propertyNotify_{*this, IID_IPropertyNotifySink};
  std::unique_ptr<ConnectionPoint> events_;
  void OnMouseButton(UINT message, WPARAM wParam, LPARAM lParam);
  // The window's paint: the kept picture when it is current, else OnDraw.
  void PaintWindow(gdi::DeviceContext& dc, const RECT& client, const RECT& invalid);

  ComPtr<IOleClientSite> site_;
  uint16_t buttonsDown_ = 0;  // stock mouse buttons held: 1 left, 2 right, 4 middle
  SIZE extent_{2646, 1323};   // 100 x 50 pixels until the container says otherwise
  uint32_t loadedVersion_ = 0;
  bool modified_ = false;
  std::string lastStreamError_;

  OLE_COLOR backColor_;
  OLE_COLOR foreColor_;
  ComPtr<IFont> font_;
  ComPtr<IPropertyNotifySink> fontSink_;
  uint32_t fontCookie_ = 0;
  int16_t borderStyle_ = 0;
  BOOL enabled_ = TRUE;
  int16_t appearance_ = 0;
  HWND hwnd_;
  ctl::KeptPicture keptPicture_;  // the window's last picture, while nothing has changed
};
