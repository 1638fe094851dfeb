// Asking the display's device for input while messages wait: a screen of many
// windows asks it now and then, not once per window painted, a window that
// invalidates itself in every paint cannot hold the device's input off, and
// pumping the waiting messages looks at the queue once per message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "user/paint.h"
#include "window_test_fixture.h"

namespace {

constexpr SIZE kSize{200, 150};
constexpr UINT kFromDevice = WM_USER + 7;

// Counts the looks for input that do not wait; `onAsk` stands for input the device has.
class AskCountingDisplay : public Display {
 public:
  SIZE ScreenSize() const override { return kSize; }
  bool PumpInput(bool wait) override {
    if (wait) return false;
    ++asks;
    if (onAsk) onAsk(asks);
    return true;
  }
  void Present(const gdi::Bitmap&, const RECT&) override {}
  void ShowCursorShape(HCURSOR) override {}

  int asks = 0;
  std::function<void(int)> onAsk;
};

class DevicePolling : public WindowTest {
 protected:
  AskCountingDisplay& Attach() {
    auto display = std::make_unique<AskCountingDisplay>();
    AskCountingDisplay& d = *display;
    AttachDisplay(std::move(display));
    return d;
  }
};

TEST_F(DevicePolling, AScreenOfManyWindowsAsksTheDeviceFarLessThanOncePerPaint) {
  AskCountingDisplay& display = Attach();
  HWND screen = MakeWindow(nullptr, {0, 0, 200, 150});
  for (int i = 0; i < 60; ++i)
    MakeWindow(screen, {(i % 10) * 20, (i / 10) * 20, (i % 10) * 20 + 18, (i / 10) * 20 + 18});
  PumpWaitingMessages();
  // Shown again: every window of the screen paints.
  ShowWindow(screen, SW_HIDE);
  ShowWindow(screen, SW_SHOW);
  ClearLog();
  display.asks = 0;
  PumpWaitingMessages();
  const size_t paints = Logged(WM_PAINT).size();
  EXPECT_EQ(paints, 61u);
  EXPECT_GE(display.asks, 1);
  EXPECT_LE(static_cast<size_t>(display.asks), paints / 4);
}

TEST_F(DevicePolling, AWindowThatKeepsInvalidatingItselfLetsTheDevicesInputIn) {
  AskCountingDisplay& display = Attach();
  HWND restless = MakeWindow(nullptr, {0, 0, 50, 50});
  Handle(restless, [](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    InvalidateRect(hwnd, nullptr, false);
    return 0;
  });
  // The device has input from its second ask on.
  display.onAsk = [restless](int ask) {
    if (ask == 2) PostMessage(restless, kFromDevice, 0, 0);
  };
  bool delivered = false;
  int paints = 0;
  for (MSG msg; !delivered && paints < 200 && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE);) {
    delivered = msg.message == kFromDevice;
    paints += msg.message == WM_PAINT;
    ProcessMessage(msg);
  }
  EXPECT_TRUE(delivered);
  EXPECT_LT(paints, 40);
}

TEST_F(DevicePolling, PumpingLooksOncePerMessageAndLeavesTheQuitQueued) {
  AskCountingDisplay& display = Attach();
  HWND window = MakeWindow(nullptr, {0, 0, 50, 50});
  PumpWaitingMessages();
  for (int i = 0; i < 10; ++i) PostMessage(window, kFromDevice, static_cast<WPARAM>(i), 0);
  PostQuitMessage(7);
  display.asks = 0;
  ClearLog();
  EXPECT_EQ(PumpWaitingMessages(), 10);
  EXPECT_EQ(Logged(kFromDevice).size(), 10u);
  EXPECT_EQ(display.asks, 11);  // ten messages and the quit
  MSG msg;
  EXPECT_EQ(GetMessage(&msg, HWND(), 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
