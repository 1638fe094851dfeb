#pragma once
// A control's one table: every property, method and event it offers, with
// name, type, default, accepted values, help context and stream position.
// The dispatch interface, the event interface, the type information and the
// persisted stream's own part are all read from it, so they cannot drift.
//
//   static const ControlTable table({
//       MemberProperty<PropType::Float>("Value", &CTestCtrl::m_value, 0.0f, &CTestCtrl::OnValueChanged)
//           .Help(1303).Stream(5).DefaultMember(),
//       ValidatedProperty<PropType::Short>("FrameType", &CTestCtrl::m_frameType, 1, InRange(0, 4))
//           .Help(1302).Stream(1).Enum("FrameTypeConstants"),
//       StockProperty(Stock::BackColor),
//       StockMethod(Stock::Refresh),
//   }, {
//       ControlEvent("Change", {{"PrevValue", VT_BYREF | VT_R4}}).Help(1305),
//       StockEvent(Stock::Click),
//   });
//
// Custom properties and methods take DISPIDs 1, 2, 3 ... in the order listed;
// the member marked DefaultMember() is also DISPID 0, named with a leading
// underscore and listed after the last property; custom events take 1, 2, ...
// in their order; stock members keep their standard negative numbers. The
// type information lists the members and events in the order given. A put of
// a property without a put raises CTL_E_SETNOTSUPPORTED.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "com/dispatch_table.h"
#include "com/type_description.h"
#include "ctl/ctl_types.h"
#include "ole/picture.h"

class COleControl;
class CPropExchange;

// The value types a property can have, with the C++ type that holds it.
enum class PropType : uint8_t { Short, Long, Color, Float, Double, Bool, String, Picture };

// In PropType's order. A string is code page 932; a picture property holds the
// picture object, or none, and automation sees its IPictureDisp.
using PropStorageTypes = std::tuple<int16_t, int32_t, OLE_COLOR, float, double, BOOL, std::string, ComPtr<IPicture>>;
template <PropType P>
using PropValue = std::tuple_element_t<static_cast<size_t>(P), PropStorageTypes>;

VARTYPE AutomationType(PropType type);

// Stock members: the framework serves them, a control lists the ones it has.
enum class Stock : uint8_t {
  // properties
  BackColor,
  ForeColor,
  Font,
  BorderStyle,
  Enabled,
  Appearance,
  hWnd,
  // methods
  Refresh,
  DoClick,
  AboutBox,
  // events
  Click,
  DblClick,
  KeyDown,
  KeyPress,
  KeyUp,
  MouseDown,
  MouseMove,
  MouseUp,
  Error,
};
DISPID StockDispid(Stock stock);
const char* StockName(Stock stock);
// The stock-property mask bit a stock property is persisted under (0 for hWnd and non-properties).
uint32_t StockMaskBit(Stock stock);

enum class ControlMemberKind : uint8_t { CustomProperty, CustomMethod, StockProperty, StockMethod };

// How the type information shows the DISPID 0 copy of the default member:
// hidden with the member's help context, or listed plainly with none.
enum class DefaultEntry : uint8_t { HiddenWithHelp, Plain };

// One row of the table. Build rows with the helpers of ctl/control_members.h.
struct ControlMember {
  ControlMemberKind kind = ControlMemberKind::CustomProperty;
  std::string name;
  PropType type = PropType::Short;  // properties
  VARTYPE resultType = VT_EMPTY;    // methods
  std::vector<ParamDesc> params;    // methods
  Stock stock = Stock::BackColor;   // stock members
  std::string helpString;
  uint32_t helpContext = 0;
  int streamPosition = 0;  // 1, 2, ... in the control's own part of the stream; 0: not persisted
  bool isDefault = false;  // also reachable as DISPID 0
  DefaultEntry defaultEntry = DefaultEntry::HiddenWithHelp;
  bool validated = false;  // a get/set pair with a range test
  // Nonzero: a property a later version added. A stream of any other version
  // does not hold it: loading such a stream gives the default, reading nothing.
  uint32_t onlyInStreamVersion = 0;
  // An integer property whose values are an enumeration of the type library:
  // its name, so callers reading the type information see the constants.
  std::string enumName;
  bool hidden = false;     // left out of what a browser lists
  uint32_t bindFlags = 0;  // FUNCFLAG_ bits of a bound property

  std::function<Variant(COleControl&)> get;
  // The value already has the property's type; the row gives name and help context.
  std::function<void(COleControl&, const ControlMember& row, const Variant&)> put;
  std::function<Variant(COleControl&, std::span<Variant>)> call;
  std::function<bool(CPropExchange&, COleControl&, const ControlMember& row)> exchange;  // PX_ with the default

  // The builder calls: each sets one field and returns the row.
  ControlMember& Help(uint32_t context) { return Set(&ControlMember::helpContext, context); }
  ControlMember& HelpString(std::string text) { return Set(&ControlMember::helpString, std::move(text)); }
  ControlMember& Stream(int position) { return Set(&ControlMember::streamPosition, position); }
  ControlMember& DefaultMember(DefaultEntry entry = DefaultEntry::HiddenWithHelp) {
    isDefault = true;
    return Set(&ControlMember::defaultEntry, entry);
  }
  ControlMember& OnlyInStreamVersion(uint32_t version) { return Set(&ControlMember::onlyInStreamVersion, version); }
  ControlMember& Enum(std::string name) { return Set(&ControlMember::enumName, std::move(name)); }
  ControlMember& Hidden() { return Set(&ControlMember::hidden, true); }
  ControlMember& Bindable(uint32_t flags) { return Set(&ControlMember::bindFlags, flags); }

 private:
  template <class Field, class Value>
  ControlMember& Set(Field ControlMember::*field, Value value) {
    this->*field = std::move(value);
    return *this;
  }
};

struct ControlEvent {
  std::string name;
  std::vector<ParamDesc> params;
  uint32_t helpContext = 0;
  std::string helpString;
  bool stock = false;
  Stock which = Stock::Click;

  ControlEvent(std::string eventName, std::vector<ParamDesc> eventParams = {})
      : name(std::move(eventName)), params(std::move(eventParams)) {}
  ControlEvent& Help(uint32_t context) {
    helpContext = context;
    return *this;
  }
  ControlEvent& HelpString(std::string text) {
    helpString = std::move(text);
    return *this;
  }
};
ControlEvent StockEvent(Stock stock);

// Accepted values of a validated property (value given as a number; short
// properties compare as 16-bit signed values).
struct Accepts {
  std::function<bool(const COleControl&, double value)> test;
};
Accepts InRange(int32_t low, int32_t high);
Accepts AtLeast(int32_t low);

class ControlTable {
 public:
  // Throws std::logic_error for a table that contradicts itself (stream
  // positions not 1..n, two default members, an enumeration on a property
  // that is no Short or Long).
  ControlTable(std::vector<ControlMember> members, std::vector<ControlEvent> events);
  ControlTable(const ControlTable&) = delete;  // the dispatch table points into the rows
  ControlTable& operator=(const ControlTable&) = delete;

  const DispatchTable& Dispatch() const { return dispatch_; }
  std::span<const ControlMember> members() const { return members_; }
  std::span<const ControlEvent> events() const { return events_; }
  DISPID EventDispid(std::string_view name) const;  // DISPID_UNKNOWN when absent
  const ControlMember* FindProperty(std::string_view name) const;
  bool HasStock(Stock stock) const;
  // The stock-property mask the control writes: exactly its stock properties' bits.
  uint32_t StockMask() const { return stockMask_; }
  // The persisted custom properties, in stream order.
  std::span<const ControlMember* const> StreamOrder() const { return streamOrder_; }

  InterfaceDesc DescribeDispatch(std::string name, const IID& iid, std::string helpString) const;
  InterfaceDesc DescribeEvents(std::string name, const IID& iid, std::string helpString) const;

 private:
  std::vector<ControlMember> members_;
  std::vector<ControlEvent> events_;
  std::vector<DISPID> eventIds_;
  std::vector<const ControlMember*> streamOrder_;
  uint32_t stockMask_ = 0;
  DispatchTable dispatch_;
};
