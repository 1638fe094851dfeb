/*
 * Implements the behaviour shared by controls. This covers drawing to a device context or a
 * recording, sizing in HIMETRIC with pixel conversions, stock events sent through an events
 * connection point, and IDispatch calls routed through the control's table. A kept picture caches
 * drawing; resizing, a new site, a reset and any Invoke other than a plain get invalidate it, so
 * the next paint redraws. The control owns an IFont and watches it through a FontChangeSink
 * advised on the font's property-notify point. Changes made through the handed-out font object
 * therefore mark the control modified and notify listeners.
 */
#include "ctl/ole_control.h"

#include <new>
#include <stdexcept>

#include "base/numeric.h"
#include "com/coerce.h"
#include "com/dispatch_table.h"
#include "com/error_info.h"
#include "com/typelib.h"
#include "ctl/module_state.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "ole/extent.h"
#include "stock_defaults.h"
#include "user/paint.h"
#include "user/window.h"

namespace {

// Tells the control when its font object changes (a container setting
// Font.Size through the object the Font property handed out). It holds the
// control by a plain pointer: the control unadvises it before it goes.
class FontChangeSink final : public ComObject<IPropertyNotifySink> {
 public:
  explicit FontChangeSink(COleControl& control) : control_(control) {}
  // Any change on the font, whatever its DISPID, is treated as a font change.
  HRESULT OnChanged(DISPID) override {
    control_.OnFontObjectChanged();
    return S_OK;
  }
  // Never vetoes an edit.
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }

 private:
  COleControl& control_;
};

// Gives an empty pointer when the font is null, has no connection-point container, or lacks a
// property-notify point; callers test it before use.
ComPtr<IConnectionPoint> NotifyPointOf(IFont* font) {
  ComPtr<IConnectionPoint> point;
  if (!font) return point;
  ComPtr<IConnectionPointContainer> container = ComPtr<IFont>(font).As<IConnectionPointContainer>();
  if (container) container->FindConnectionPoint(IID_IPropertyNotifySink, point.Put());
  return point;
}

}  // namespace

// The sink is made before the default font is attached because AttachFont advises only when
// fontSink_ exists.
COleControl::COleControl() : backColor_(kDefaultBackColor), foreColor_(kDefaultForeColor) {
  fontSink_ = MakeComObject<FontChangeSink>(*this);
  ComPtr<IFont> font;
  OleCreateFontIndirect(FONTDESC{}, IID_IFont, font.PutVoid());
  AttachFont(font);
}

COleControl::~COleControl() {
  // Detaching the font first unadvises the sink, so the font stops reaching this control before it
  // is destroyed.
  AttachFont(nullptr);
  propertyNotify_.UnadviseAll();
  if (events_) events_->UnadviseAll();
}

void COleControl::AttachFont(ComPtr<IFont> font) {
  // Unadvises from the old font before replacing it; a zero cookie means nothing was advised.
  if (auto point = NotifyPointOf(font_.Get()); point && fontCookie_) point->Unadvise(fontCookie_);
  fontCookie_ = 0;
  font_ = std::move(font);
  // A null font just detaches, leaving fontCookie_ at 0.
  if (auto point = NotifyPointOf(font_.Get()); point && fontSink_) point->Advise(fontSink_.Get(), &fontCookie_);
}

// Listeners are notified only after the control's own OnFontChanged hook has run.
void COleControl::OnFontObjectChanged() {
  SetModifiedFlag();
  OnFontChanged();
  propertyNotify_.NotifyChanged(DISPID_FONT);
}

void COleControl::InitializeIIDs(const IID&, const IID& eventsIid) {
  events_ = std::make_unique<ConnectionPoint>(*this, eventsIid);
}
// --- drawing ---------------------------------------------------------------------

void COleControl::OnDraw(gdi::DeviceContext&, const RECT&, const RECT&) {}

// By default a recording draws the same way as the screen, with bounds passed as both rectangles.
void COleControl::OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) { OnDraw(dc, bounds, bounds); }

// Chooses the path from the context: a recording goes through OnDrawMetafile and is checked for
// overflow, anything else goes through OnDraw. An unknown handle gives E_INVALIDARG.
HRESULT COleControl::Draw(HDC dc, const RECT& bounds) {
  gdi::DeviceContext* context = gdi::DeviceContextFromHandle(dc);
  if (!context) return E_INVALIDARG;
  // Nothing the drawing runs into crosses to the container as an exception.
  try {
    if (context->IsRecording()) {
      OnDrawMetafile(*context, bounds);
      // A full recording refused part of the drawing: its picture would be broken.
      if (gdi::RecordingFull(*context)) {
        SetErrorDescription("the drawing is too large to record");
        return E_OUTOFMEMORY;
      }
    } else {
      OnDraw(*context, bounds, bounds);
    }
  } catch (const std::bad_alloc&) {
    SetErrorDescription("not enough memory to draw the control");
    return E_OUTOFMEMORY;
  } catch (const std::exception& e) {
    SetErrorDescription(std::string("the control cannot draw: ") + e.what());
    return E_FAIL;
  }
  return S_OK;
}

// Without a window there is nothing on screen to repaint: a container that
// draws the control itself does so through Draw when it chooses.
void COleControl::InvalidateControl(const RECT* rect) {
  // The kept picture is dropped even without a window, so no later paint reuses it.
  keptPicture_.Invalidate();
  if (hwnd_ && IsWindow(hwnd_)) InvalidateRect(hwnd_, rect, false);
}

COLORREF COleControl::TranslateColor(OLE_COLOR color, HPALETTE palette) const {
  // The high byte picks the kind. Example: 0x80000005 gives GetSysColor(5); 0x00FF0000 with a
  // palette becomes PALETTERGB(0, 0, 255); 0x12345678 draws as 0x345678.
  switch (color >> 24) {
    case 0x80: return GetSysColor(static_cast<int32_t>(color & 0xFF));
    case 0x00: return palette ? PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)) : color;
    case 0x01:
    case 0x02: return color;              // already palette-relative
    default: return color & 0x00FFFFFFu;  // an unknown kind draws as its RGB part
  }
}

void COleControl::GetControlSize(int32_t* cx, int32_t* cy) const {
  // Either pointer may be null to skip that axis.
  if (cx) *cx = HimetricToPixels(extent_.cx);
  if (cy) *cy = HimetricToPixels(extent_.cy);
}

bool COleControl::SetControlSize(int32_t cx, int32_t cy) {
  // Negative sizes are refused; the rest are clamped by BoundedPixels first, so the stored extent
  // and the window size come from the same numbers.
  if (cx < 0 || cy < 0) return false;
  cx = BoundedPixels(cx);
  cy = BoundedPixels(cy);
  extent_ = {PixelsToHimetric(cx), PixelsToHimetric(cy)};
  if (hwnd_ && IsWindow(hwnd_)) {
    RECT r;
    // The window keeps its place: the corner of its screen rectangle is turned into parent
    // coordinates, because MoveWindow positions a child relative to its parent.
    GetWindowRect(hwnd_, &r);
    POINT origin{r.left, r.top};
    if (HWND parent = GetParent(hwnd_)) ScreenToClient(parent, &origin);
    MoveWindow(hwnd_, origin.x, origin.y, cx, cy, true);
  }
  InvalidateControl();
  return true;
}

HFONT COleControl::SelectStockFont(gdi::DeviceContext& dc) {
  HFONT font{};
  // With no font, or no handle from it, nothing is selected and a null handle is returned.
  if (!font_ || FAILED(font_->get_hFont(&font))) return {};
  return dc.SelectObject(font);
}

bool COleControl::AmbientUserMode() const {
  // Counts as true when there is no site, the ambient is missing, or it cannot be coerced to a
  // boolean; any nonzero VARIANT_BOOL is true.
  if (!site_) return true;
  Variant v;
  if (FAILED(site_->GetAmbientProperty(DISPID_AMBIENT_USERMODE, &v))) return true;
  Variant b;
  if (FAILED(VariantChangeType(&b, v, 0, VT_BOOL))) return true;
  return b.Bool() != VARIANT_FALSE;
}

HRESULT COleControl::SetClientSite(IOleClientSite* site) {
  keptPicture_.Invalidate();  // the ambient properties may differ
  // A null site is accepted and clears the stored one.
  site_ = ComPtr<IOleClientSite>(site);
  return S_OK;
}

HRESULT COleControl::SetExtent(SIZE himetric) {
  if (himetric.cx < 0 || himetric.cy < 0) return E_INVALIDARG;
  // Oversized extents are clamped by BoundedExtent rather than refused.
  extent_ = {BoundedExtent(himetric.cx), BoundedExtent(himetric.cy)};
  InvalidateControl();
  return S_OK;
}

HRESULT COleControl::GetExtent(SIZE* himetric) {
  if (!himetric) return E_POINTER;
  *himetric = extent_;
  return S_OK;
}

HRESULT COleControl::GetMiscStatus(uint32_t* status) {
  if (!status) return E_POINTER;
  *status = GetControlClass().miscStatus;
  return S_OK;
}

HRESULT COleControl::GetPages(std::vector<CLSID>* pages) {
  if (!pages) return E_POINTER;
  *pages = GetControlClass().propertyPages;
  return S_OK;
}

const CLSID* COleControl::GetPropPageIDs(uint32_t* count) const {
  const auto& pages = GetControlClass().propertyPages;
  if (count) *count = static_cast<uint32_t>(pages.size());
  // Points into the control class's page list, so it stays valid only while that list is
  // unchanged.
  return pages.data();
}

// --- errors and events -------------------------------------------------------------

void COleControl::ThrowError(HRESULT scode, std::string_view descriptionUtf8, uint32_t helpContext) const {
  // The help file and program ID come from the control class, so every thrown error carries them.
  const ControlClass& cls = GetControlClass();
  throw DispatchException(scode, Bstr::FromUtf8(descriptionUtf8), helpContext, Bstr::FromUtf8(cls.helpFile),
                          Bstr::FromUtf8(cls.progId));
}

void COleControl::ThrowInvalidPropertyValue(uint32_t helpContext) const {
  // Looks the text up in the static module state, not the current one, and falls back to the
  // built-in text when the class's string ID is absent.
  uint32_t id = GetControlClass().invalidValueStringId;
  const auto& strings = AfxGetStaticModuleState().strings;
  auto it = strings.find(id);
  std::string text = it != strings.end() ? it->second : kInvalidPropertyValueText;
  ThrowError(CTL_E_INVALIDPROPERTYVALUE, text, helpContext);
}

void COleControl::FireEvent(DISPID id, std::span<const Variant> args) {
  // Does nothing until InitializeIIDs has created the events point.
  if (events_) events_->FireEvent(id, args);
}

void COleControl::FireClick() { FireEvent(DISPID_CLICK, {}); }
void COleControl::FireDblClick() { FireEvent(DISPID_DBLCLICK, {}); }
void COleControl::FireKeyDown(int16_t* keyCode, int16_t shift) {
  // The key code goes by reference so a handler can change it; shift is passed by value.
  Variant args[] = {Variant::ByRef(keyCode), Variant(shift)};
  FireEvent(DISPID_KEYDOWN, args);
}
void COleControl::FireKeyPress(int16_t* keyAscii) {
  Variant args[] = {Variant::ByRef(keyAscii)};
  FireEvent(DISPID_KEYPRESS, args);
}
void COleControl::FireKeyUp(int16_t* keyCode, int16_t shift) {
  Variant args[] = {Variant::ByRef(keyCode), Variant(shift)};
  FireEvent(DISPID_KEYUP, args);
}
void COleControl::FireMouseDown(int16_t button, int16_t shift, int32_t x, int32_t y) {
  Variant args[] = {Variant(button), Variant(shift), Variant(x), Variant(y)};
  FireEvent(DISPID_MOUSEDOWN, args);
}
void COleControl::FireMouseMove(int16_t button, int16_t shift, int32_t x, int32_t y) {
  Variant args[] = {Variant(button), Variant(shift), Variant(x), Variant(y)};
  FireEvent(DISPID_MOUSEMOVE, args);
}
void COleControl::FireMouseUp(int16_t button, int16_t shift, int32_t x, int32_t y) {
  Variant args[] = {Variant(button), Variant(shift), Variant(x), Variant(y)};
  FireEvent(DISPID_MOUSEUP, args);
}
// --- automation ---------------------------------------------------------------------

HRESULT COleControl::GetTypeInfoCount(uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT COleControl::GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  const ControlClass& cls = GetControlClass();
  ComPtr<ITypeLib> lib;
  // The type library is loaded from the registry on each call with the class's GUID and version; a
  // failure is returned unchanged.
  HRESULT hr = LoadRegTypeLib(cls.libraryGuid, cls.majorVersion, cls.minorVersion, lcid, lib.Put());
  if (FAILED(hr)) return hr;
  return lib->GetTypeInfoOfGuid(cls.dispatchIid, out);
}

HRESULT COleControl::GetIDsOfNames(const IID&, const Bstr* names, uint32_t count, LCID, DISPID* ids) {
  return GetControlTable().Dispatch().GetIDsOfNames(names, count, ids);
}

HRESULT COleControl::Invoke(DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS* params, Variant* result,
                            EXCEPINFO* excepInfo, uint32_t* argErr) {
  // A put or a method can change what the control draws; a plain get cannot.
  if (flags != DISPATCH_PROPERTYGET) keptPicture_.Invalidate();
  // The picture is invalidated before dispatch, so it is stale even if the put then fails.
  return GetControlTable().Dispatch().Invoke(static_cast<COleControl*>(this), id, flags, params, result, excepInfo,
                                             argErr);
}

HRESULT COleControl::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  // propertyNotify_ is always searched; the events point is searched only once created.
  std::vector<ConnectionPoint*> points{&propertyNotify_};
  if (events_) points.push_back(events_.get());
  return FindConnectionPointIn(points, iid, out);
}
