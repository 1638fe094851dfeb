#include "ctl/ole_control.h"

#include "base/numeric.h"
#include "com/coerce.h"
#include "com/dispatch_table.h"
#include "com/typelib.h"
#include "ctl/module_state.h"
#include "ctl/px.h"
#include "gdi/constants.h"
#include "gdi/objects.h"
#include "user/paint.h"
#include "user/window.h"
#include "user/capture.h"
#include "ctl/control_window.h"

namespace {

constexpr OLE_COLOR kDefaultBackColor = 0x80000000u | COLOR_BTNFACE;
constexpr OLE_COLOR kDefaultForeColor = 0x80000000u | COLOR_BTNTEXT;
constexpr int32_t kHimetricPerInch = 2540;

// Stock values in the order the stream holds them.
constexpr Stock kStockStreamOrder[] = {Stock::ForeColor, Stock::BackColor,  Stock::Font,
                                       Stock::BorderStyle, Stock::Enabled, Stock::Appearance};
// Caption (0x02) and Text (0x10) have bits of their own, but no control here has them.
constexpr uint32_t kKnownStockBits = 0x01 | 0x04 | 0x08 | 0x20 | 0x40 | 0x80;

}  // namespace

namespace {

// Tells the control when its font object changes (a container setting
// Font.Size through the object the Font property handed out). It holds the
// control by a plain pointer: the control unadvises it before it goes.
class FontChangeSink final : public ComObject<IPropertyNotifySink> {
 public:
  explicit FontChangeSink(COleControl& control) : control_(control) {}
  HRESULT OnChanged(DISPID) override {
    control_.OnFontObjectChanged();
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }

 private:
  COleControl& control_;
};

ComPtr<IConnectionPoint> NotifyPointOf(IFont* font) {
  ComPtr<IConnectionPoint> point;
  if (!font) return point;
  ComPtr<IConnectionPointContainer> container = ComPtr<IFont>(font).As<IConnectionPointContainer>();
  if (container) container->FindConnectionPoint(IID_IPropertyNotifySink, point.Put());
  return point;
}

}  // namespace

COleControl::COleControl() : backColor_(kDefaultBackColor), foreColor_(kDefaultForeColor) {
  fontSink_ = MakeComObject<FontChangeSink>(*this);
  ComPtr<IFont> font;
  OleCreateFontIndirect(FONTDESC{}, IID_IFont, font.PutVoid());
  AttachFont(font);
}

COleControl::~COleControl() {
  AttachFont(nullptr);
  propertyNotify_.UnadviseAll();
  if (events_) events_->UnadviseAll();
}

void COleControl::AttachFont(ComPtr<IFont> font) {
  if (auto point = NotifyPointOf(font_.Get()); point && fontCookie_) point->Unadvise(fontCookie_);
  fontCookie_ = 0;
  font_ = std::move(font);
  if (auto point = NotifyPointOf(font_.Get()); point && fontSink_) point->Advise(fontSink_.Get(), &fontCookie_);
}

void COleControl::OnFontObjectChanged() {
  SetModifiedFlag();
  OnFontChanged();
  propertyNotify_.NotifyChanged(DISPID_FONT);
}

void COleControl::InitializeIIDs(const IID&, const IID& eventsIid) {
  events_ = std::make_unique<ConnectionPoint>(*this, eventsIid);
}

// --- persistence -----------------------------------------------------------------

bool COleControl::ExchangeVersion(CPropExchange& px, uint32_t currentVersion, bool) {
  return px.ExchangeVersion(loadedVersion_, currentVersion);
}

void COleControl::DoPropExchange(CPropExchange& px) {
  if (!px.IsResetting()) {
    // The extent stays what the container made it when the control is reset.
    PX_Long(px, "extent width", extent_.cx, extent_.cx);
    PX_Long(px, "extent height", extent_.cy, extent_.cy);
  }
  ExchangeStockProperties(px);
}

void COleControl::ExchangeStockProperties(CPropExchange& px) {
  uint32_t mask = GetControlTable().StockMask();
  if (!px.IsResetting()) {
    if (!PX_ULong(px, "the stock-property mask", mask, mask)) return;
    if (px.IsLoading() && (mask & ~kKnownStockBits) != 0) {
      px.Fail(CTL_E_INVALIDFILEFORMAT, "the stock-property mask " + std::to_string(mask) +
                                           " names stock properties this framework does not persist");
      return;
    }
  }
  for (Stock stock : kStockStreamOrder) {
    // A value the stream does not carry takes its default.
    bool carried = !px.IsResetting() && (mask & StockMaskBit(stock));
    if (px.IsLoading() && !carried) {
      switch (stock) {
        case Stock::ForeColor: foreColor_ = kDefaultForeColor; break;
        case Stock::BackColor: backColor_ = kDefaultBackColor; break;
        case Stock::Font: {
          ComPtr<IFont> font;
          OleCreateFontIndirect(FONTDESC{}, IID_IFont, font.PutVoid());
          AttachFont(font);
          break;
        }
        case Stock::BorderStyle: borderStyle_ = 0; break;
        case Stock::Enabled: enabled_ = TRUE; break;
        case Stock::Appearance: appearance_ = 0; break;
        default: break;
      }
      continue;
    }
    if (!carried) continue;
    switch (stock) {
      case Stock::ForeColor: PX_Color(px, "ForeColor", foreColor_, kDefaultForeColor); break;
      case Stock::BackColor: PX_Color(px, "BackColor", backColor_, kDefaultBackColor); break;
      case Stock::Font: {
        ComPtr<IFont> font = font_;
        if (PX_Font(px, "Font", font, FONTDESC{}) && px.IsLoading()) AttachFont(font);
        break;
      }
      case Stock::BorderStyle: PX_Short(px, "BorderStyle", borderStyle_, 0); break;
      case Stock::Enabled: PX_Bool(px, "Enabled", enabled_, TRUE); break;
      case Stock::Appearance: PX_Short(px, "Appearance", appearance_, 0); break;
      default: break;
    }
  }
}

bool COleControl::ExchangeOwnProperties(CPropExchange& px) {
  for (const ControlMember* row : GetControlTable().StreamOrder())
    if (!row->exchange(px, *this, *row)) return false;
  return px.ok();
}

void COleControl::OnResetState() {
  CPropExchange px = CPropExchange::Resetting();
  DoPropExchange(px);
}

HRESULT COleControl::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = GetControlClass().clsid;
  return S_OK;
}

HRESULT COleControl::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  SIZE extentBefore = extent_;
  CPropExchange px = CPropExchange::Loading(stream);
  DoPropExchange(px);
  if (!px.ok()) {
    // Nothing half-loaded survives: the control goes back to its defaults.
    lastStreamError_ = px.errorText();
    extent_ = extentBefore;
    OnResetState();
    modified_ = false;
    InvalidateControl();
    return px.error();
  }
  lastStreamError_.clear();
  modified_ = false;
  InvalidateControl();
  return S_OK;
}

HRESULT COleControl::Save(IStream* stream, bool clearDirty) {
  if (!stream) return E_POINTER;
  CPropExchange px = CPropExchange::Saving();
  DoPropExchange(px);
  if (!px.ok()) {
    lastStreamError_ = px.errorText();
    return px.error();
  }
  const auto& bytes = px.saved();
  HRESULT hr = WriteAll(stream, bytes.data(), static_cast<uint32_t>(bytes.size()));
  if (FAILED(hr)) return hr;
  lastStreamError_.clear();
  if (clearDirty) modified_ = false;
  return S_OK;
}

HRESULT COleControl::InitNew() {
  OnResetState();
  modified_ = false;
  return S_OK;
}

// --- drawing ---------------------------------------------------------------------

void COleControl::OnDraw(gdi::DeviceContext&, const RECT&, const RECT&) {}

void COleControl::OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) { OnDraw(dc, bounds, bounds); }

HRESULT COleControl::Draw(HDC dc, const RECT& bounds) {
  gdi::DeviceContext* context = gdi::DeviceContextFromHandle(dc);
  if (!context) return E_INVALIDARG;
  if (context->IsRecording())
    OnDrawMetafile(*context, bounds);
  else
    OnDraw(*context, bounds, bounds);
  return S_OK;
}

// Without a window there is nothing on screen to repaint: a container that
// draws the control itself does so through Draw when it chooses.
void COleControl::InvalidateControl(const RECT* rect) {
  if (hwnd_ && IsWindow(hwnd_)) InvalidateRect(hwnd_, rect, false);
}

COLORREF COleControl::TranslateColor(OLE_COLOR color, HPALETTE palette) const {
  switch (color >> 24) {
    case 0x80:
      return GetSysColor(static_cast<int32_t>(color & 0xFF));
    case 0x00:
      return palette ? PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)) : color;
    case 0x01:
    case 0x02:
      return color;  // already palette-relative
    default:
      return color & 0x00FFFFFFu;  // an unknown kind draws as its RGB part
  }
}

void COleControl::GetControlSize(int32_t* cx, int32_t* cy) const {
  if (cx) *cx = MulDiv(extent_.cx, kLogPixels, kHimetricPerInch);
  if (cy) *cy = MulDiv(extent_.cy, kLogPixels, kHimetricPerInch);
}

bool COleControl::SetControlSize(int32_t cx, int32_t cy) {
  if (cx < 0 || cy < 0) return false;
  extent_ = {MulDiv(cx, kHimetricPerInch, kLogPixels), MulDiv(cy, kHimetricPerInch, kLogPixels)};
  if (hwnd_ && IsWindow(hwnd_)) {
    RECT r;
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
  if (!font_ || FAILED(font_->get_hFont(&font))) return {};
  return dc.SelectObject(font);
}

bool COleControl::AmbientUserMode() const {
  if (!site_) return true;
  Variant v;
  if (FAILED(site_->GetAmbientProperty(DISPID_AMBIENT_USERMODE, &v))) return true;
  Variant b;
  if (FAILED(VariantChangeType(&b, v, 0, VT_BOOL))) return true;
  return b.Bool() != VARIANT_FALSE;
}

HRESULT COleControl::SetClientSite(IOleClientSite* site) {
  site_ = ComPtr<IOleClientSite>(site);
  return S_OK;
}

HRESULT COleControl::SetExtent(SIZE himetric) {
  if (himetric.cx < 0 || himetric.cy < 0) return E_INVALIDARG;
  extent_ = himetric;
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
  return pages.data();
}

// --- errors and events -------------------------------------------------------------

void COleControl::ThrowError(HRESULT scode, std::string_view descriptionUtf8, uint32_t helpContext) const {
  const ControlClass& cls = GetControlClass();
  throw DispatchException(scode, Bstr::FromUtf8(descriptionUtf8), helpContext, Bstr::FromUtf8(cls.helpFile),
                          Bstr::FromUtf8(cls.progId));
}

void COleControl::ThrowInvalidPropertyValue(uint32_t helpContext) const {
  uint32_t id = GetControlClass().invalidValueStringId;
  const auto& strings = AfxGetStaticModuleState().strings;
  auto it = strings.find(id);
  std::string text = it != strings.end() ? it->second : kInvalidPropertyValueText;
  ThrowError(CTL_E_INVALIDPROPERTYVALUE, text, helpContext);
}

void COleControl::FireEvent(DISPID id, std::span<const Variant> args) {
  if (events_) events_->FireEvent(id, args);
}

void COleControl::FireClick() { FireEvent(DISPID_CLICK, {}); }
void COleControl::FireDblClick() { FireEvent(DISPID_DBLCLICK, {}); }
void COleControl::FireKeyDown(int16_t* keyCode, int16_t shift) {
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

// --- stock properties and methods ------------------------------------------------------

void COleControl::SetBackColor(OLE_COLOR color) {
  backColor_ = color;
  SetModifiedFlag();
  OnBackColorChanged();
  propertyNotify_.NotifyChanged(DISPID_BACKCOLOR);
}

void COleControl::SetForeColor(OLE_COLOR color) {
  foreColor_ = color;
  SetModifiedFlag();
  OnForeColorChanged();
  propertyNotify_.NotifyChanged(DISPID_FORECOLOR);
}

void COleControl::SetFont(IFont* font) {
  if (!font) ThrowError(CTL_E_INVALIDPROPERTYVALUE, kInvalidPropertyValueText);
  ComPtr<IFont> copy;
  if (FAILED(font->Clone(copy.Put()))) ThrowError(CTL_E_OUTOFMEMORY, "The font cannot be copied");
  AttachFont(copy);
  OnFontObjectChanged();
}

void COleControl::SetBorderStyle(int16_t style) {
  // Only "none" and "fixed single" exist.
  if (style != 0 && style != 1) ThrowError(CTL_E_INVALIDPROPERTYVALUE, kInvalidPropertyValueText);
  borderStyle_ = style;
  SetModifiedFlag();
  OnBorderStyleChanged();
  propertyNotify_.NotifyChanged(DISPID_BORDERSTYLE);
}

void COleControl::SetEnabled(BOOL enabled) {
  enabled_ = enabled;
  if (hwnd_ && IsWindow(hwnd_)) EnableWindow(hwnd_, enabled != 0);
  SetModifiedFlag();
  OnEnabledChanged();
  propertyNotify_.NotifyChanged(DISPID_ENABLED);
}

void COleControl::SetAppearance(int16_t appearance) {
  if (appearance != 0 && appearance != 1) ThrowError(CTL_E_INVALIDPROPERTYVALUE, kInvalidPropertyValueText);
  appearance_ = appearance;
  SetModifiedFlag();
  OnAppearanceChanged();
  propertyNotify_.NotifyChanged(DISPID_APPEARANCE);
}

void COleControl::Refresh() {
  InvalidateControl();
  if (hwnd_ && IsWindow(hwnd_)) UpdateWindow(hwnd_);
}

void COleControl::DoClick() { FireClick(); }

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
  HRESULT hr = LoadRegTypeLib(cls.libraryGuid, cls.majorVersion, cls.minorVersion, lcid, lib.Put());
  if (FAILED(hr)) return hr;
  return lib->GetTypeInfoOfGuid(cls.dispatchIid, out);
}

HRESULT COleControl::GetIDsOfNames(const IID&, const Bstr* names, uint32_t count, LCID, DISPID* ids) {
  return GetControlTable().Dispatch().GetIDsOfNames(names, count, ids);
}

HRESULT COleControl::Invoke(DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS* params, Variant* result,
                            EXCEPINFO* excepInfo, uint32_t* argErr) {
  return GetControlTable().Dispatch().Invoke(static_cast<COleControl*>(this), id, flags, params, result, excepInfo,
                                             argErr);
}

HRESULT COleControl::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  std::vector<ConnectionPoint*> points{&propertyNotify_};
  if (events_) points.push_back(events_.get());
  return FindConnectionPointIn(points, iid, out);
}
