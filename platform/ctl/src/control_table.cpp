/*
 * Turns a control's table of member rows and events into the dispatch members and type
 * descriptions that automation uses. The constructor numbers custom members and events from 1 in
 * row order, takes stock ids from StockDispid, adds a DISPID_VALUE copy of the default member,
 * builds the stock mask and the stream order, and throws logic_error for a malformed table. Name
 * lookups compare through NamesEqual on BSTR forms.
 */
#include "ctl/control_table.h"

#include <algorithm>
#include <stdexcept>

#include "ctl/ole_control.h"

namespace {

// Custom and stock methods are methods; any other row is a property, read-only when it has no put.
MemberKind DescKind(const ControlMember& row) {
  bool method = row.kind == ControlMemberKind::CustomMethod || row.kind == ControlMemberKind::StockMethod;
  if (method) return MemberKind::Method;
  return row.put ? MemberKind::Property : MemberKind::ReadOnlyProperty;
}

VARTYPE DescType(const ControlMember& row) {
  switch (row.kind) {
    case ControlMemberKind::CustomProperty: return AutomationType(row.type);
    case ControlMemberKind::StockProperty:
      // The stock Font is reported as VT_DISPATCH and hWnd as VT_I4 whatever row.type says;
      // methods report their resultType.
      if (row.stock == Stock::Font) return VT_DISPATCH;
      if (row.stock == Stock::hWnd) return VT_I4;
      return AutomationType(row.type);
    default: return row.resultType;
  }
}

// What the type information names beyond the VARTYPE: colours are OLE_COLOR
// (the colour page finds them by it), the stock font an IFontDisp, and an
// enumerated property its enumeration.
std::string DescTypeName(const ControlMember& row) {
  bool property = row.kind == ControlMemberKind::CustomProperty || row.kind == ControlMemberKind::StockProperty;
  // Methods get no type name, and an enumeration name takes precedence over the font, colour and
  // picture names.
  if (!property) return {};
  if (!row.enumName.empty()) return row.enumName;
  if (row.kind == ControlMemberKind::StockProperty && row.stock == Stock::Font) return std::string(kFontDispTypeName);
  if (row.type == PropType::Color) return std::string(kOleColorTypeName);
  if (row.type == PropType::Picture) return std::string(kPictureDispTypeName);
  return {};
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
    case PropType::Picture: return VT_DISPATCH;
  }
  return VT_EMPTY;
}

Accepts InRange(int32_t low, int32_t high) {
  // The value is compared as a double and both ends are inclusive, so 2.5 passes InRange(1, 3).
  return {[low, high](const COleControl&, double v) { return v >= low && v <= high; }};
}
Accepts AtLeast(int32_t low) {
  return {[low](const COleControl&, double v) { return v >= low; }};
}

namespace {

// The put of a property that has none (hWnd): the framework's error for a
// property that cannot be set.
void RefuseReadOnlyPut(void* self, const Variant&) {
  static_cast<COleControl*>(self)->ThrowError(CTL_E_SETNOTSUPPORTED, kSetNotSupportedText);
}

std::vector<DispatchMember> BuildDispatch(const std::vector<ControlMember>& rows) {
  std::vector<DispatchMember> out;
  // Custom ids count up only over custom rows: rows Custom, Stock BackColor, Custom get 1,
  // StockDispid(BackColor), 2.
  DISPID next = 1;
  const ControlMember* defaultRow = nullptr;
  DISPID defaultId = 0;
  for (const ControlMember& row : rows) {
    bool custom = row.kind == ControlMemberKind::CustomProperty || row.kind == ControlMemberKind::CustomMethod;
    DISPID id = custom ? next++ : StockDispid(row.stock);
    if (row.isDefault) {
      // Two default rows are a table error, thrown when the table is built.
      if (defaultRow) throw std::logic_error("two default members in one control table");
      defaultRow = &row;
      defaultId = id;
    }
    MemberDesc desc;
    desc.name = row.name;
    desc.dispid = id;
    desc.kind = DescKind(row);
    desc.type = DescType(row);
    desc.typeName = DescTypeName(row);
    desc.params = row.params;
    desc.helpString = row.helpString;
    desc.helpContext = row.helpContext;
    desc.hidden = row.hidden;
    desc.bindFlags = row.bindFlags;
    DispatchMember m{std::move(desc), nullptr, nullptr, nullptr};
    // The lambdas keep a pointer into rows, the table's own members_, so those rows must stay in
    // place for as long as the dispatch members live.
    const ControlMember* r = &row;
    if (row.get) m.get = [r](void* self) { return r->get(*static_cast<COleControl*>(self)); };
    if (row.put) m.put = [r](void* self, const Variant& v) { r->put(*static_cast<COleControl*>(self), *r, v); };
    else if (m.desc.kind == MemberKind::ReadOnlyProperty) m.put = RefuseReadOnlyPut;
    if (row.call)
      m.call = [r](void* self, std::span<Variant> args) { return r->call(*static_cast<COleControl*>(self), args); };
    out.push_back(std::move(m));
  }
  (void)defaultId;
  if (defaultRow) {
    // The default member again, as DISPID 0 named "_Value", after the last property.
    DispatchMember copy = out[static_cast<size_t>(defaultRow - rows.data())];
    copy.desc.name = "_" + copy.desc.name;
    copy.desc.dispid = DISPID_VALUE;
    // HiddenWithHelp keeps the copy hidden with the row's help; otherwise the copy is visible and
    // drops its help text and context.
    if (defaultRow->defaultEntry == DefaultEntry::HiddenWithHelp) {
      copy.desc.hidden = true;
    } else {
      copy.desc.hidden = false;
      copy.desc.helpContext = 0;
      copy.desc.helpString.clear();
    }
    // Searching from the end finds the last non-method, and inserting at its base() puts the copy
    // right after it. If every member is a method, base() is begin() and the copy goes first.
    auto lastProperty = std::find_if(out.rbegin(), out.rend(),
                                     [](const DispatchMember& m) { return m.desc.kind != MemberKind::Method; });
    out.insert(lastProperty.base(), std::move(copy));
  }
  return out;
}

}  // namespace

ControlTable::ControlTable(std::vector<ControlMember> members, std::vector<ControlEvent> events)
    : members_(std::move(members)), events_(std::move(events)), dispatch_(BuildDispatch(members_)) {
  DISPID next = 1;
  // Event ids are numbered apart from member ids: custom events count from 1 in event order.
  for (const auto& e : events_) eventIds_.push_back(e.stock ? StockDispid(e.which) : next++);
  for (const auto& row : members_) {
    // The mask gains one bit for each stock property row.
    if (row.kind == ControlMemberKind::StockProperty) stockMask_ |= StockMaskBit(row.stock);
    bool integer =
        row.kind == ControlMemberKind::CustomProperty && (row.type == PropType::Short || row.type == PropType::Long);
    // An enumeration name is allowed only on a custom Short or Long property.
    if (!row.enumName.empty() && !integer)
      throw std::logic_error(row.name + ": only a Short or Long property takes its values from an enumeration");
    // Rows with a position of 0 or less are left out of the stream order.
    if (row.streamPosition > 0) {
      if (row.kind != ControlMemberKind::CustomProperty || !row.exchange)
        throw std::logic_error(row.name + ": only custom properties have a stream position");
      streamOrder_.push_back(&row);
    }
  }
  // Duplicate positions get through the sort but fail the check below: positions 1, 2, 2 fail at
  // the third row because 2 is not 3.
  std::sort(streamOrder_.begin(), streamOrder_.end(),
            [](const ControlMember* a, const ControlMember* b) { return a->streamPosition < b->streamPosition; });
  // Positions must equal 1, 2, 3 after sorting, so 1, 2, 4 fails at index 2 because 4 is not 3.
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
  // True when any stock property, stock method or stock event names the given stock member.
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
  // The dispatch interface is marked hidden in the type information.
  d.flags |= TYPEFLAG_FHIDDEN;
  return d;
}

InterfaceDesc ControlTable::DescribeEvents(std::string name, const IID& iid, std::string helpString) const {
  InterfaceDesc d{std::move(name), iid, std::move(helpString), 0, TYPEFLAG_FDISPATCHABLE, {}};
  // Each event becomes a method entry that carries the same id as eventIds_ and has no return type
  // set.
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
