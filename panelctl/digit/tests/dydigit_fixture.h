#pragma once
// A DyDigit activated in a window of a headless desktop (its repaint requests
// show as the window's update region), with its events recorded.
#include <gtest/gtest.h>

#include <vector>

#include "com/connection.h"
#include "com/dispatch.h"
#include "com/stream.h"
#include "dydigit_ctrl.h"
#include "dydigit_identity.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/window.h"

struct SeenEvent {
  DISPID id;
  float prevValue;
  int16_t passFlag = 0;
  bool operator==(const SeenEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeenEvent& e) {
  return out << "{" << e.id << ", " << e.prevValue << ", " << e.passFlag << "}";
}

class DyDigitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{400, 300}));
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "DyDigitTestForm";
    RegisterClass(wc);
    form = CreateWindowEx(0, "DyDigitTestForm", "form", WS_VISIBLE, 0, 0, 300, 200, nullptr, 0, nullptr, nullptr);
    control = MakeComObject<CDyDigitCtrl>();
    control->InitNew();
    control->SetExtent(SIZE{2646, 1058});  // 100 x 40 pixels
    ASSERT_EQ(control->Activate(form, RECT{10, 20, 110, 60}), S_OK);
    ASSERT_EQ(control->GetWindow(&window), S_OK);
    PumpWaitingMessages();
    Repainted();
    sink = MakeComObject<EventSink>(kDyDigitEventsIid, [this](DISPID id, std::span<Variant> args) {
      SeenEvent e{id, args.empty() ? 0.0f : *args[0].RefTarget<float>()};
      if (args.size() > 1) e.passFlag = *args[1].RefTarget<int16_t>();
      events.push_back(e);
      return S_OK;
    });
    ASSERT_EQ(control->FindConnectionPoint(kDyDigitEventsIid, point.Put()), S_OK);
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie), S_OK);
  }
  void TearDown() override {
    point->Unadvise(cookie);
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
  ComPtr<CDyDigitCtrl> control;
  ComPtr<EventSink> sink;
  ComPtr<IConnectionPoint> point;
  uint32_t cookie = 0;
  std::vector<SeenEvent> events;
};
