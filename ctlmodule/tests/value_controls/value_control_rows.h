#pragma once
// The value controls of both modules, one row each, hosted as a form hosts
// them with the events of their value heard: the rows the value tests share.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "dymeter_ctrl.h"
#include "dymeter_identity.h"
#include "dyrotary_ctrl.h"
#include "dyrotary_identity.h"
#include "hosted_control_test.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"

namespace value_controls {

// One row per control: its value property, the type it stores the value in,
// what it holds as the previous value, and the events (by DISPID) a put of
// 0.5 over a stored NaN fires.
template <class ControlClass, const ctlmodule::ControlIdentity& identity, const char16_t* property, class StoredValue,
          auto previousValue, DISPID... fired>
struct ValueControlRow {
  using Control = ControlClass;
  using Value = StoredValue;
  static constexpr const char* kName = identity.name;
  static constexpr const IID& kEvents = identity.eventsIid;
  static constexpr const char16_t* kProperty = property;
  static double Previous(const Control& control) { return (control.*previousValue)(); }
  static std::vector<DISPID> Fired() { return {fired...}; }
};

inline constexpr char16_t kValue[] = u"Value";
inline constexpr char16_t kLevel[] = u"Level";

// Change; a NaN is in no zone below or inside the band, so the previous
// value is judged as coming from above: InsideLimit, PassLimit (3).
using DyLevelRow = ValueControlRow<nivaro::CDyLevelCtrl, nivaro::kDyLevelIdentity, kValue, float,
                                   &nivaro::CDyLevelCtrl::PrevValue, 5, 1, 4>;
using DyDigitRow = ValueControlRow<nivaro::CDyDigitCtrl, nivaro::kDyDigitIdentity, kValue, float,
                                   &nivaro::CDyDigitCtrl::PrevValue, 1, 2, 5>;  // as DyLevel
// Decided by the new value's zone (the band), from which a NaN is neither below nor above.
using DyMeterRow =
    ValueControlRow<nivaro::CDyMeterCtrl, nivaro::kDyMeterIdentity, kValue, float, &nivaro::CDyMeterCtrl::PrevValue, 1>;
using DyRotaryRow = ValueControlRow<nivaro::CDyRotaryCtrl, nivaro::kDyRotaryIdentity, kValue, float,
                                    &nivaro::CDyRotaryCtrl::PrevValue, 1>;
// Teskar stores its Level as a double. A NaN lies in the middle zones (every
// comparison is false), as does 0.5.
using TeskarRow =
    ValueControlRow<teskar::CTeskarCtrl, teskar::kTeskarIdentity, kLevel, double, &teskar::CTeskarCtrl::PrevLevel, 1>;

using Rows = ::testing::Types<DyLevelRow, DyDigitRow, DyMeterRow, DyRotaryRow, TeskarRow>;

// Each row's tests named by its control.
struct RowNames {
  template <class Row>
  static std::string GetName(int) {
    return Row::kName;
  }
};

// A value as read from the control: a float (panel controls) or a double (Teskar).
inline double Number(const Variant& v) { return v.vt() == VT_R4 ? v.R4() : v.R8(); }

// The PrevValue / PrevLevel an event passed: by reference (panel controls) or by value (Teskar).
inline double FirstArgument(std::span<Variant> args) {
  if (args.empty()) return 0.0;
  if (args[0].vt() == (VT_BYREF | VT_R4)) return *args[0].RefTarget<float>();
  return args[0].R8();
}

// The row's control hosted in a form, each event of its value noted with the
// previous value it passed once Listen is called.
template <class Row>
class ValueControlTest : public HostedControlTest<typename Row::Control> {
 protected:
  void SetUp() override { this->Host(RECT{10, 20, 170, 140}); }

  void Listen() {
    ASSERT_TRUE(this->ListenToEvents(Row::kEvents, [this](DISPID id, std::span<Variant> args) {
      fired.push_back(id);
      previous.push_back(FirstArgument(args));
      return S_OK;
    }));
  }

  std::vector<DISPID> fired;
  std::vector<double> previous;
};

}  // namespace value_controls
