#pragma once
// A DyLevel activated in a window of a headless desktop, so that its repaint
// requests show as the window's update region.
#include <gtest/gtest.h>

#include <vector>

#include "com/connection.h"
#include "com/dispatch.h"
#include "com/stream.h"
#include "dylevel_ctrl.h"
#include "dylevel_identity.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/window.h"

class DyLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{400, 300}));
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "DyLevelTestForm";
    RegisterClass(wc);
    form = CreateWindowEx(0, "DyLevelTestForm", "form", WS_VISIBLE, 0, 0, 300, 200, nullptr, 0, nullptr, nullptr);
    control = MakeComObject<CDyLevelCtrl>();
    control->InitNew();
    ASSERT_EQ(control->Activate(form, RECT{10, 20, 50, 120}), S_OK);
    ASSERT_EQ(control->GetWindow(&window), S_OK);
    PumpWaitingMessages();
    Repainted();
  }
  void TearDown() override {
    control->Close();
    ShutdownDisplay();
  }

  // Whether the control asked to be repainted since the last call.
  bool Repainted() {
    bool pending = GetUpdateRect(window, nullptr);
    ValidateRect(window, nullptr);
    return pending;
  }
  IDispatch* dispatch() { return static_cast<IDispatch*>(control.Get()); }
  HRESULT Put(std::u16string_view name, const Variant& v, EXCEPINFO* error = nullptr) {
    return DispatchCall(dispatch()).Put(name, v, error);
  }
  Variant Get(std::u16string_view name) {
    Variant v;
    EXPECT_EQ(DispatchCall(dispatch()).Get(name, &v), S_OK);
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

  HWND form;
  HWND window;
  ComPtr<CDyLevelCtrl> control;
};
