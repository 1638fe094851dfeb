// The stock members: their names, numbers and stream bits, and the rows and
// events that serve them through COleControl.
#include <stdexcept>

#include "ctl/control_members.h"
#include "ctl/ole_control.h"

namespace {

// One row per stock member. maskBit is the member's bit in the persisted stock mask, and it is
// zero for members that have none.
struct StockInfo {
  Stock stock;
  const char* name;
  DISPID dispid;
  uint32_t maskBit;
};

// Lookups scan this table, so each Stock value passed to Info needs a row here.
constexpr StockInfo kStock[] = {
    {Stock::BackColor, "BackColor", DISPID_BACKCOLOR, 0x01},
    {Stock::ForeColor, "ForeColor", DISPID_FORECOLOR, 0x08},
    {Stock::Font, "Font", DISPID_FONT, 0x04},
    {Stock::BorderStyle, "BorderStyle", DISPID_BORDERSTYLE, 0x20},
    {Stock::Enabled, "Enabled", DISPID_ENABLED, 0x40},
    {Stock::Appearance, "Appearance", DISPID_APPEARANCE, 0x80},
    {Stock::hWnd, "hWnd", DISPID_HWND, 0},
    {Stock::Refresh, "Refresh", DISPID_REFRESH, 0},
    {Stock::DoClick, "DoClick", DISPID_DOCLICK, 0},
    {Stock::AboutBox, "AboutBox", DISPID_ABOUTBOX, 0},
    {Stock::Click, "Click", DISPID_CLICK, 0},
    {Stock::DblClick, "DblClick", DISPID_DBLCLICK, 0},
    {Stock::KeyDown, "KeyDown", DISPID_KEYDOWN, 0},
    {Stock::KeyPress, "KeyPress", DISPID_KEYPRESS, 0},
    {Stock::KeyUp, "KeyUp", DISPID_KEYUP, 0},
    {Stock::MouseDown, "MouseDown", DISPID_MOUSEDOWN, 0},
    {Stock::MouseMove, "MouseMove", DISPID_MOUSEMOVE, 0},
    {Stock::MouseUp, "MouseUp", DISPID_MOUSEUP, 0},
    {Stock::Error, "Error", DISPID_ERROREVENT, 0},
};

const StockInfo& Info(Stock stock) {
  for (const auto& s : kStock)
    if (s.stock == stock) return s;
  // This is reached only for a Stock value without a row. Every public lookup below goes through
  // Info and throws the same way.
  throw std::logic_error("unknown stock member");
}

// Both tests depend on the order of the Stock enumerators: properties come at or before hWnd, and
// methods run from Refresh to AboutBox.
bool IsStockProperty(Stock s) { return s <= Stock::hWnd; }
bool IsStockMethod(Stock s) { return s >= Stock::Refresh && s <= Stock::AboutBox; }

// A member row of the given kind that names the stock member.
ControlMember StockRow(ControlMemberKind kind, Stock stock) {
  ControlMember row;
  row.kind = kind;
  row.stock = stock;
  row.name = Info(stock).name;
  return row;
}

}  // namespace

DISPID StockDispid(Stock stock) { return Info(stock).dispid; }
const char* StockName(Stock stock) { return Info(stock).name; }
uint32_t StockMaskBit(Stock stock) { return Info(stock).maskBit; }

// Builds the event description with the stock parameter list. Members given no case here, such as
// Click and DblClick, get an empty list. Byref parameters are passed by reference, so a change
// made by a handler can be read back.
ControlEvent StockEvent(Stock stock) {
  std::vector<ParamDesc> params;
  switch (stock) {
    case Stock::KeyDown:
    case Stock::KeyUp: params = {{"KeyCode", VT_BYREF | VT_I2}, {"Shift", VT_I2}}; break;
    case Stock::KeyPress: params = {{"KeyAscii", VT_BYREF | VT_I2}}; break;
    case Stock::MouseDown:
    case Stock::MouseMove:
    case Stock::MouseUp: params = {{"Button", VT_I2}, {"Shift", VT_I2}, {"X", VT_I4}, {"Y", VT_I4}}; break;
    case Stock::Error:
      // Listed for containers that handle it; the framework raises it nowhere.
      params = {{"Number", VT_I2},
                {"Description", VT_BYREF | VT_BSTR},
                {"Scode", VT_I4},
                {"Source", VT_BSTR},
                {"HelpFile", VT_BSTR},
                {"HelpContext", VT_I4},
                {"CancelDisplay", VT_BYREF | VT_BOOL}};
      break;
    default: break;
  }
  ControlEvent e(Info(stock).name, std::move(params));
  e.stock = true;
  e.which = stock;
  return e;
}

ControlMember StockProperty(Stock stock) {
  // Throws for members outside the property range, so a method or an event cannot be built as a
  // property row.
  if (!IsStockProperty(stock)) throw std::logic_error("not a stock property");
  ControlMember row = StockRow(ControlMemberKind::StockProperty, stock);
  using Put = std::function<void(COleControl&, const ControlMember&, const Variant&)>;
  switch (stock) {
    case Stock::BackColor:
    case Stock::ForeColor: {
      bool back = stock == Stock::BackColor;
      row.type = PropType::Color;
      // Colors travel as a signed 32-bit integer with the same bits. A value with the high bit
      // set, as the system-color defaults have, reads back as a negative number and is cast back
      // unchanged on put.
      row.get = [back](COleControl& c) {
        return Variant(static_cast<int32_t>(back ? c.GetBackColor() : c.GetForeColor()));
      };
      row.put = Put([back](COleControl& c, const ControlMember&, const Variant& v) {
        back ? c.SetBackColor(static_cast<OLE_COLOR>(v.I4())) : c.SetForeColor(static_cast<OLE_COLOR>(v.I4()));
      });
      break;
    }
    case Stock::Font:
      // The font object itself: a container may change it in place.
      row.type = PropType::Long;
      row.get = [](COleControl& c) {
        // A control without a font returns an empty dispatch value.
        ComPtr<IDispatch> font = c.GetFont() ? ComPtr<IFont>(c.GetFont()).As<IDispatch>() : nullptr;
        return Variant(font.Get());
      };
      row.put = Put([](COleControl& c, const ControlMember&, const Variant& v) {
        // A put that carries no dispatch object passes null to SetFont.
        ComPtr<IFont> font = v.Dispatch() ? ComPtr<IDispatch>(v.Dispatch()).As<IFont>() : nullptr;
        c.SetFont(font.Get());
      });
      break;
    case Stock::BorderStyle:
    case Stock::Appearance: {
      bool border = stock == Stock::BorderStyle;
      row.type = PropType::Short;
      // Both properties are read and written as 16-bit integers through the same pair of lambdas.
      row.get = [border](COleControl& c) { return Variant(border ? c.GetBorderStyle() : c.GetAppearance()); };
      row.put = Put([border](COleControl& c, const ControlMember&, const Variant& v) {
        border ? c.SetBorderStyle(v.I2()) : c.SetAppearance(v.I2());
      });
      break;
    }
    case Stock::Enabled:
      row.type = PropType::Bool;
      row.get = [](COleControl& c) { return Variant(c.GetEnabled() != 0); };
      row.put = Put([](COleControl& c, const ControlMember&, const Variant& v) { c.SetEnabled(v.Bool()); });
      break;
    case Stock::hWnd:
      row.type = PropType::Long;
      // This property is read-only, since no put is set. The window handle's id is returned as a
      // 32-bit integer.
      row.get = [](COleControl& c) { return Variant(static_cast<int32_t>(c.GetHwnd().id)); };
      break;
    default: break;
  }
  return row;
}

ControlMember StockMethod(Stock stock) {
  if (!IsStockMethod(stock)) throw std::logic_error("not a stock method");
  ControlMember row = StockRow(ControlMemberKind::StockMethod, stock);
  // Arguments are ignored. Any member in the method range other than Refresh and DoClick calls
  // AboutBox, and the call returns an empty Variant.
  row.call = [stock](COleControl& c, std::span<Variant>) {
    if (stock == Stock::Refresh) c.Refresh();
    else if (stock == Stock::DoClick) c.DoClick();
    else c.AboutBox();
    return Variant();
  };
  return row;
}
