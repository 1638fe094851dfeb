#pragma once
// A Teskar activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region; its site answers the
// UserMode ambient, and a sink records its events in order.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "com/connection.h"
#include "hosted_control_test.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"

class TeskarSite final : public ComObject<IOleClientSite> {
 public:
  HRESULT GetAmbientProperty(DISPID id, Variant* value) override {
    if (id != DISPID_AMBIENT_USERMODE || !userMode.has_value()) return DISP_E_MEMBERNOTFOUND;
    *value = Variant(*userMode);
    return S_OK;
  }
  HRESULT GetControlIndex(int32_t* index) override {
    *index = 0;
    return S_OK;
  }
  std::optional<bool> userMode;
};

// Records each event as "Name(arg, arg)", and runs an optional handler.
class TeskarEventLog final : public ComObject<IDispatch> {
 public:
  HRESULT GetTypeInfoCount(uint32_t* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, const Bstr*, uint32_t, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, const IID&, LCID, uint16_t, DISPPARAMS* params, Variant*, EXCEPINFO*,
                 uint32_t*) override {
    static const char* const kNames[] = {"",          "Change",     "OverLimit",  "UnderLimit",
                                         "InsideLimit", "OverRange", "UnderRange", "InsideRange"};
    std::ostringstream line;
    line << (id >= 1 && id <= 7 ? kNames[id] : "Stock" + std::to_string(id)) << "(";
    // Arguments arrive last first.
    for (uint32_t i = params ? params->cArgs : 0; i-- > 0;) {
      const Variant& a = params->rgvarg[i];
      if (a.vt() == VT_R8) line << a.R8();
      else if (a.vt() == VT_I2) line << a.I2();
      else line << "?";
      if (i > 0) line << ", ";
    }
    line << ")";
    events.push_back(line.str());
    if (onEvent) onEvent(id);
    return S_OK;
  }
  std::vector<std::string> events;
  std::function<void(DISPID)> onEvent;
};

class TeskarTest : public HostedControlTest<CTeskarCtrl> {
 protected:
  void SetUp() override {
    site = MakeComObject<TeskarSite>();
    Host(RECT{10, 20, 170, 140}, std::nullopt, site.Get());
    Repainted();
  }
  // Connects an event log to the control's event interface.
  ComPtr<TeskarEventLog> Listen() {
    auto log = MakeComObject<TeskarEventLog>();
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(control->FindConnectionPoint(kTeskarEventsIid, point.Put()), S_OK);
    uint32_t cookie = 0;
    EXPECT_EQ(point->Advise(log.Get(), &cookie), S_OK);
    return log;
  }

  ComPtr<TeskarSite> site;
};
