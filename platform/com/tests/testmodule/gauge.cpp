/*
 * Builds Gauge's dispatch table and type library description once each, as function statics.
 * IDispatch calls are routed through the table, and GetTypeInfo through a type library created
 * from the description. Value and the hidden default _Value are both bound to value_ with
 * OnValueChanged as their callback. That callback fires Change with the previous value by
 * reference and then notifies property sinks. Level goes through SetLevel, which rejects values
 * outside 0 to 100 with an automation exception.
 */
#include "gauge.h"

#include "com/typelib.h"

namespace {

MemberDesc Member(std::string name, DISPID id, VARTYPE type, uint32_t helpContext = 0,
                  std::vector<ParamDesc> params = {}) {
  MemberDesc d;
  d.name = std::move(name);
  d.dispid = id;
  d.type = type;
  d.params = std::move(params);
  d.helpContext = helpContext;
  // name is read through d after the move, so helpString is built from the stored name.
  d.helpString = "help for " + d.name;
  return d;
}

}  // namespace

const DispatchTable& Gauge::Table() {
  // The lambda runs only on the first call; every later call returns the same table.
  static const DispatchTable table([] {
    // DISPID_VALUE makes _Value the default member, reaching the same value_ as Value while
    // staying hidden from browsing.
    MemberDesc hiddenValue = Member("_Value", DISPID_VALUE, VT_R4, 1201);
    hiddenValue.hidden = true;
    return std::vector<DispatchMember>{
        MemberProperty(Member("Value", 1, VT_R4, 1201), &Gauge::value_, &Gauge::OnValueChanged),
        PropertyMember<Gauge>(
            Member("Level", 2, VT_I2, kLevelHelpContext), [](Gauge& g) { return Variant(g.GetLevel()); },
            [](Gauge& g, const Variant& v) { g.SetLevel(v.I2()); }),
        MemberProperty(Member("Caption", 3, VT_BSTR, 1203), &Gauge::caption_),
        MemberProperty(Member("Enabled", 4, VT_BOOL, 1204), &Gauge::enabled_),
        PropertyMember<Gauge>(
            Member("PrevSeen", 5, VT_R4, 1205), [](Gauge& g) { return Variant(g.prevSeenAfterChange_); }, nullptr),
        MethodMember<Gauge>(
            Member("Add", 6, VT_I4, 1206, {{"A", VT_I2}, {"B", VT_I2}}),
            [](Gauge&, std::span<Variant> args) { return Variant(int32_t{args[0].I2()} + args[1].I2()); }),
        MemberProperty(std::move(hiddenValue), &Gauge::value_, &Gauge::OnValueChanged),
    };
  }());
  return table;
}

const TypeLibraryDesc& Gauge::Library() {
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib;
    lib.name = kLibraryName;
    lib.guid = kLibraryGuid;
    lib.majorVersion = 1;
    lib.minorVersion = 1;
    lib.lcid = LOCALE_ENGLISH_US;
    lib.flags = LIBFLAG_FCONTROL;
    lib.helpFile = kHelpFile;
    lib.helpString = "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ";
    // The dispatch interface is described from the same table that serves Invoke, so its names and
    // DISPIDs agree with what Invoke accepts.
    InterfaceDesc dispatch = Table().Describe("_DGauge", kDispatchIid, "Dispatch interface for Gauge");
    dispatch.flags |= TYPEFLAG_FHIDDEN;
    InterfaceDesc events{"_DGaugeEvents", kEventsIid, "Event interface for Gauge", 0, TYPEFLAG_FDISPATCHABLE, {}};
    // PrevValue is declared VT_BYREF | VT_R4 to match the Variant::ByRef that OnValueChanged
    // passes.
    MemberDesc change = Member("Change", kDispidChange, VT_EMPTY, 1301, {{"PrevValue", VT_BYREF | VT_R4}});
    // Member does not set a method kind, so Change is marked as a method here.
    change.kind = MemberKind::Method;
    events.members.push_back(change);
    lib.interfaces = {dispatch, events};
    lib.enums = {{"GaugeStyleConstants", "Gauge styles", 0, {{"gsFlat", 0, "Flat"}, {"gsRaised", 1, "Raised"}}}};
    lib.coclasses = {{"Gauge", kGaugeClsid, "Gauge Control", 1200, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
                      kDispatchIid, kEventsIid}};
    return lib;
  }();
  return library;
}

Gauge::Gauge() = default;

Gauge::~Gauge() {
  // Every sink on both connection points is released before the points themselves are destroyed.
  events_.UnadviseAll();
  propertyNotify_.UnadviseAll();
}

void Gauge::SetLevel(int16_t level) {
  // Out-of-range values such as -1 or 101 throw and leave level_ unchanged; 0 and 100 are
  // accepted.
  if (level < 0 || level > 100)
    throw DispatchException(CTL_E_INVALIDPROPERTYVALUE, Bstr::FromUtf8("プロパティの値が正しくありません"),
                            kLevelHelpContext, Bstr::FromUtf8(kHelpFile), Bstr::FromUtf8(kProgId));
  level_ = level;
}

void Gauge::OnValueChanged() {
  // An unchanged value fires no event and sends no notification.
  if (value_ == prevValue_) return;
  Variant args[] = {Variant::ByRef(&prevValue_)};
  events_.FireEvent(kDispidChange, args);
  prevSeenAfterChange_ = prevValue_;  // a handler may have written to it
  // prevValue_ takes the new value only after the event, so handlers see the old value.
  prevValue_ = value_;
  // DISPID 1 is Value's, so sinks are told that Value changed even when _Value was the one
  // written.
  propertyNotify_.NotifyChanged(1);
}

HRESULT Gauge::GetTypeInfoCount(uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT Gauge::GetTypeInfo(uint32_t index, LCID, ITypeInfo** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Only index 0 exists; it yields the dispatch interface's type info, looked up by kDispatchIid.
  if (index != 0) return DISP_E_BADINDEX;
  return CreateTypeLib(Library())->GetTypeInfoOfGuid(kDispatchIid, out);
}

HRESULT Gauge::GetIDsOfNames(const IID&, const Bstr* names, uint32_t count, LCID, DISPID* ids) {
  return Table().GetIDsOfNames(names, count, ids);
}

HRESULT Gauge::Invoke(DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS* params, Variant* result,
                      EXCEPINFO* excepInfo, uint32_t* argErr) {
  return Table().Invoke(this, id, flags, params, result, excepInfo, argErr);
}

HRESULT Gauge::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  // FindConnectionPointIn chooses between the event point and the property-notify point by iid.
  ConnectionPoint* points[] = {&events_, &propertyNotify_};
  return FindConnectionPointIn(points, iid, out);
}
