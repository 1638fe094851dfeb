#pragma once
// An in-process test control with a site that counts repaint requests and
// answers the UserMode ambient.
#include <gtest/gtest.h>

#include "com/connection.h"
#include "com/dispatch.h"
#include "com/stream.h"
#include "test_gauge_ctrl.h"

class CountingSite final : public ComObject<IControlSite> {
 public:
  HRESULT InvalidateControl(const RECT*) override {
    ++invalidations;
    return S_OK;
  }
  HRESULT GetAmbientProperty(DISPID id, Variant* value) override {
    if (id != DISPID_AMBIENT_USERMODE || !userMode.has_value()) return DISP_E_MEMBERNOTFOUND;
    *value = Variant(*userMode);
    return S_OK;
  }
  int invalidations = 0;
  std::optional<bool> userMode;
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    control = MakeComObject<CTestGaugeCtrl>();
    site = MakeComObject<CountingSite>();
    control->SetClientSite(site.Get());
    control->InitNew();
    control->SetExtent(SIZE{4260, 661});
    site->invalidations = 0;
  }
  void TearDown() override { control->SetClientSite(nullptr); }

  IDispatch* dispatch() { return static_cast<IDispatch*>(control.Get()); }
  HRESULT Put(std::u16string_view name, const Variant& v, EXCEPINFO* error = nullptr) {
    return DispatchCall(dispatch()).Put(name, v, error);
  }
  Variant Get(std::u16string_view name) {
    Variant v;
    EXPECT_EQ(DispatchCall(dispatch()).Get(name, &v), S_OK) << Bstr(std::u16string(name)).ToUtf8();
    return v;
  }
  std::vector<uint8_t> Save() {
    auto stream = MakeComObject<MemoryStream>();
    EXPECT_EQ(control->Save(stream.Get(), true), S_OK) << control->LastStreamError();
    return stream->bytes();
  }
  HRESULT Load(std::vector<uint8_t> bytes) {
    auto stream = MakeComObject<MemoryStream>(std::move(bytes));
    return control->Load(stream.Get());
  }

  ComPtr<CTestGaugeCtrl> control;
  ComPtr<CountingSite> site;
};
