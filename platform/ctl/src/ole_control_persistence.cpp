// The control's persisted stream: the framework's part (extent, stock mask,
// stock values) and loading, saving and resetting as a whole.
#include "com/error_info.h"
#include "ctl/ole_control.h"
#include "ctl/px.h"
#include "ole/extent.h"
#include "stock_defaults.h"

// The third argument is unused.
bool COleControl::ExchangeVersion(CPropExchange& px, uint32_t currentVersion, bool) {
  return px.ExchangeVersion(loadedVersion_, currentVersion);
}

void COleControl::DoPropExchange(CPropExchange& px) {
  // The stream order is extent width, extent height, then the stock block, and loading and saving
  // must match it; a reset skips the extent.
  if (!px.IsResetting()) {
    // The extent stays what the container made it when the control is reset.
    PX_Long(px, "extent width", extent_.cx, extent_.cx);
    PX_Long(px, "extent height", extent_.cy, extent_.cy);
    // Checked only after both reads succeed, so a short stream reports its own error instead of
    // this one.
    if (px.IsLoading() && px.ok()) {
      if (extent_.cx < 0 || extent_.cy < 0) {
        px.Fail(CTL_E_INVALIDFILEFORMAT, "the stored extent " + std::to_string(extent_.cx) + " x " +
                                             std::to_string(extent_.cy) + " is negative");
        // Returns before the stock block, which Load then replaces by resetting.
        return;
      }
      // Larger than any screen: kept to the largest control rather than refused.
      extent_ = {BoundedExtent(extent_.cx), BoundedExtent(extent_.cy)};
    }
  }
  ExchangeStockProperties(px);
}

void COleControl::ExchangeStockProperties(CPropExchange& px) {
  // Saving writes the table's mask; loading replaces it with the stored mask.
  uint32_t mask = GetControlTable().StockMask();
  if (!px.IsResetting()) {
    // A failed mask read stops here and leaves every stock property untouched.
    if (!PX_ULong(px, "the stock-property mask", mask, mask)) return;
    // Unknown bits are refused because the loop below has no way to read their values.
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
    // Saving writes only the stocks whose bit is in the table's mask.
    if (!carried) continue;
    switch (stock) {
      case Stock::ForeColor: PX_Color(px, "ForeColor", foreColor_, kDefaultForeColor); break;
      case Stock::BackColor: PX_Color(px, "BackColor", backColor_, kDefaultBackColor); break;
      case Stock::Font: {
        // Works on a copy so a failed read leaves font_ and its advise alone; a loaded font is
        // attached, which moves the advise to it.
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
  for (const ControlMember* row : GetControlTable().StreamOrder()) {
    // A row tied to one stream version is reset to its default instead of read when the loaded
    // version differs. Example: a row with onlyInStreamVersion 2 in a version-3 stream consumes
    // nothing.
    bool absent = px.IsLoading() && !px.IsResetting() && row->onlyInStreamVersion != 0 &&
                  px.GetVersion() != row->onlyInStreamVersion;
    if (absent) {
      CPropExchange reset = CPropExchange::Resetting();
      row->exchange(reset, *this, *row);
      continue;
    }
    // A failing row stops the loop at once; otherwise the exchange's own state decides.
    if (!row->exchange(px, *this, *row)) return false;
  }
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
  // Kept because the reset below never touches the extent, while a failed load may already have
  // changed it.
  SIZE extentBefore = extent_;
  CPropExchange px = CPropExchange::Loading(stream);
  DoPropExchange(px);
  if (!px.ok()) {
    // Nothing half-loaded survives: the control goes back to its defaults.
    lastStreamError_ = px.errorText();
    SetErrorDescription(lastStreamError_);  // for the host, which sees only the code
    extent_ = extentBefore;
    OnResetState();
    // Defaults after a failed load are not a user change, so the control is left clean.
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
  // The exchange writes into memory first, so a failing exchange puts nothing into the stream.
  CPropExchange px = CPropExchange::Saving();
  DoPropExchange(px);
  if (!px.ok()) {
    lastStreamError_ = px.errorText();
    SetErrorDescription(lastStreamError_);
    return px.error();
  }
  const auto& bytes = px.saved();
  HRESULT hr = WriteAll(stream, bytes.data(), static_cast<uint32_t>(bytes.size()));
  // A write failure returns without clearing the dirty flag or the last stream error.
  if (FAILED(hr)) return hr;
  lastStreamError_.clear();
  if (clearDirty) modified_ = false;
  return S_OK;
}

HRESULT COleControl::InitNew() {
  keptPicture_.Invalidate();
  OnResetState();
  modified_ = false;
  return S_OK;
}
