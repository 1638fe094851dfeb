#include "ctl/control_table.h"

#include <algorithm>
#include <stdexcept>

#include "ctl/ole_control.h"

namespace {

struct StockInfo {
  Stock stock;
  const char* name;
  DISPID dispid;
  uint32_t maskBit;
};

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
};

const StockInfo& Info(Stock stock) {
  for (const auto& s : kStock)
    if (s.stock == stock) return s;
  throw std::logic_error("unknown stock member");
}

bool IsStockProperty(Stock s) { return s <= Stock::hWnd; }
bool IsStockMethod(Stock s) { return s >= Stock::Refresh && s <= Stock::AboutBox; }

MemberKind DescKind(const ControlMember& row) {
  bool method = row.kind == ControlMemberKind::CustomMethod || row.kind == ControlMemberKind::StockMethod;
  if (method) return MemberKind::Method;
  return row.put ? MemberKind::Property : MemberKind::ReadOnlyProperty;
}

VARTYPE DescType(const ControlMember& row) {
  switch (row.kind) {
    case ControlMemberKind::CustomProperty:
      return AutomationType(row.type);
    case ControlMemberKind::StockProperty:
      if (row.stock == Stock::Font) return VT_DISPATCH;
      if (row.stock == Stock::hWnd) return VT_I4;
      return AutomationType(row.type);
    default:
      return row.resultType;
  }
}

}  // namespace

VARTYPE AutomationType(PropType type) {
  switch (type) {
    case PropType::Short: return VT_I2;
    case PropType::Long: return VT_I4;
    case PropType::Color: return VT_I4;  // OLE_COLOR travels as a 32-bit integer
    case PropType::Float: return VT_R4;
    case PropType::Double: return VT_R8;
    case PropType::Bool: return VT_BOOL;
    case PropType::String: return VT_BSTR;
  }
  return VT_EMPTY;
}

DISPID StockDispid(Stock stock) { return Info(stock).dispid; }
const char* StockName(Stock stock) { return Info(stock).name; }
uint32_t StockMaskBit(Stock stock) { return Info(stock).maskBit; }

Accepts InRange(int32_t low, int32_t high) {
  return {[low, high](const COleControl&, double v) { return v >= low && v <= high; }};
}
Accepts AtLeast(int32_t low) {
  return {[low](const COleControl&, double v) { return v >= low; }};
}

ControlEvent StockEvent(Stock stock) {
  std::vector<ParamDesc> params;
  switch (stock) {
    case Stock::KeyDown:
    case Stock::KeyUp:
      params = {{"KeyCode", VT_BYREF | VT_I2}, {"Shift", VT_I2}};
      break;
    case Stock::KeyPress:
      params = {{"KeyAscii", VT_BYREF | VT_I2}};
      break;
    case Stock::MouseDown:
    case Stock::MouseMove:
    case Stock::MouseUp:
      params = {{"Button", VT_I2}, {"Shift", VT_I2}, {"X", VT_I4}, {"Y", VT_I4}};
      break;
    default:
      break;
  }
  ControlEvent e(Info(stock).name, std::move(params));
  e.stock = true;
  e.which = stock;
  return e;
}

ControlMember StockProperty(Stock stock) {
  if (!IsStockProperty(stock)) throw std::logic_error("not a stock property");
  ControlMember row;
  row.kind = ControlMemberKind::StockProperty;
  row.stock = stock;
  row.name = Info(stock).name;
  using Put = std::function<void(COleControl&, const ControlMember&, const Variant&)>;
  switch (stock) {
    case Stock::BackColor:
    case Stock::ForeColor: {
      bool back = stock == Stock::BackColor;
      row.type = PropType::Color;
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
        ComPtr<IDispatch> font = c.GetFont() ? ComPtr<IFont>(c.GetFont()).As<IDispatch>() : nullptr;
        return Variant(font.Get());
      };
      row.put = Put([](COleControl& c, const ControlMember&, const Variant& v) {
        ComPtr<IFont> font = v.Dispatch() ? ComPtr<IDispatch>(v.Dispatch()).As<IFont>() : nullptr;
        c.SetFont(font.Get());
      });
      break;
    case Stock::BorderStyle:
    case Stock::Appearance: {
      bool border = stock == Stock::BorderStyle;
      row.type = PropType::Short;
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
      row.get = [](COleControl& c) { return Variant(static_cast<int32_t>(c.GetHwnd().id)); };
      break;
    default:
      break;
  }
  return row;
}

ControlMember StockMethod(Stock stock) {
  if (!IsStockMethod(stock)) throw std::logic_error("not a stock method");
  ControlMember row;
  row.kind = ControlMemberKind::StockMethod;
  row.stock = stock;
  row.name = Info(stock).name;
  row.call = [stock](COleControl& c, std::span<Variant>) {
    if (stock == Stock::Refresh) c.Refresh();
    else if (stock == Stock::DoClick) c.DoClick();
    else c.AboutBox();
    return Variant();
  };
  return row;
}

namespace {

std::vector<DispatchMember> BuildDispatch(const std::vector<ControlMember>& rows) {
  std::vector<DispatchMember> out;
  DISPID next = 1;
  const ControlMember* defaultRow = nullptr;
  DISPID defaultId = 0;
  for (const ControlMember& row : rows) {
    bool custom = row.kind == ControlMemberKind::CustomProperty || row.kind == ControlMemberKind::CustomMethod;
    DISPID id = custom ? next++ : StockDispid(row.stock);
    if (row.isDefault) {
      if (defaultRow) throw std::logic_error("two default members in one control table");
      defaultRow = &row;
      defaultId = id;
    }
    MemberDesc desc;
    desc.name = row.name;
    desc.dispid = id;
    desc.kind = DescKind(row);
    desc.type = DescType(row);
    desc.params = row.params;
    desc.helpString = row.helpString;
    desc.helpContext = row.helpContext;
    DispatchMember m{std::move(desc), nullptr, nullptr, nullptr};
    const ControlMember* r = &row;
    if (row.get) m.get = [r](void* self) { return r->get(*static_cast<COleControl*>(self)); };
    if (row.put) m.put = [r](void* self, const Variant& v) { r->put(*static_cast<COleControl*>(self), *r, v); };
    if (row.call)
      m.call = [r](void* self, std::span<Variant> args) { return r->call(*static_cast<COleControl*>(self), args); };
    out.push_back(std::move(m));
  }
  (void)defaultId;
  if (defaultRow) {
    // The default member again, as DISPID 0, hidden and named "_Value".
    DispatchMember copy = out[static_cast<size_t>(defaultRow - rows.data())];
    copy.desc.name = "_" + copy.desc.name;
    copy.desc.dispid = DISPID_VALUE;
    copy.desc.hidden = true;
    out.push_back(std::move(copy));
  }
  return out;
}

}  // namespace

ControlTable::ControlTable(std::vector<ControlMember> members, std::vector<ControlEvent> events)
    : members_(std::move(members)), events_(std::move(events)), dispatch_(BuildDispatch(members_)) {
  DISPID next = 1;
  for (const auto& e : events_) eventIds_.push_back(e.stock ? StockDispid(e.which) : next++);
  for (const auto& row : members_) {
    if (row.kind == ControlMemberKind::StockProperty) stockMask_ |= StockMaskBit(row.stock);
    if (row.streamPosition > 0) {
      if (row.kind != ControlMemberKind::CustomProperty || !row.exchange)
        throw std::logic_error(row.name + ": only custom properties have a stream position");
      streamOrder_.push_back(&row);
    }
  }
  std::sort(streamOrder_.begin(), streamOrder_.end(),
            [](const ControlMember* a, const ControlMember* b) { return a->streamPosition < b->streamPosition; });
  for (size_t i = 0; i < streamOrder_.size(); ++i)
    if (streamOrder_[i]->streamPosition != static_cast<int>(i + 1))
      throw std::logic_error(streamOrder_[i]->name + ": stream positions must run 1, 2, 3 ... without gaps");
}

DISPID ControlTable::EventDispid(std::string_view name) const {
  for (size_t i = 0; i < events_.size(); ++i)
    if (NamesEqual(Bstr::FromUtf8(events_[i].name).str(), Bstr::FromUtf8(name).str())) return eventIds_[i];
  return DISPID_UNKNOWN;
}

const ControlMember* ControlTable::FindProperty(std::string_view name) const {
  for (const auto& row : members_)
    if (row.kind != ControlMemberKind::CustomMethod && row.kind != ControlMemberKind::StockMethod &&
        NamesEqual(Bstr::FromUtf8(row.name).str(), Bstr::FromUtf8(name).str()))
      return &row;
  return nullptr;
}

bool ControlTable::HasStock(Stock stock) const {
  for (const auto& row : members_)
    if ((row.kind == ControlMemberKind::StockProperty || row.kind == ControlMemberKind::StockMethod) &&
        row.stock == stock)
      return true;
  for (const auto& e : events_)
    if (e.stock && e.which == stock) return true;
  return false;
}

InterfaceDesc ControlTable::DescribeDispatch(std::string name, const IID& iid, std::string helpString) const {
  InterfaceDesc d = dispatch_.Describe(std::move(name), iid, std::move(helpString));
  d.flags |= TYPEFLAG_FHIDDEN;
  return d;
}

InterfaceDesc ControlTable::DescribeEvents(std::string name, const IID& iid, std::string helpString) const {
  InterfaceDesc d{std::move(name), iid, std::move(helpString), 0, TYPEFLAG_FDISPATCHABLE, {}};
  for (size_t i = 0; i < events_.size(); ++i) {
    MemberDesc m;
    m.name = events_[i].name;
    m.dispid = eventIds_[i];
    m.kind = MemberKind::Method;
    m.params = events_[i].params;
    m.helpString = events_[i].helpString;
    m.helpContext = events_[i].helpContext;
    d.members.push_back(std::move(m));
  }
  return d;
}
