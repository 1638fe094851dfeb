#pragma once
// A headless desktop with a recording window class: every message a window
// gets is logged, and a test can answer messages per window.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/window.h"

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

using MessageHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class WindowTest : public ::testing::Test {
 public:
  static constexpr const char* kClass = "TestWindow";
  static constexpr COLORREF kBackground = RGB(255, 255, 255);

 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible child (or top-level window with a null parent) at x, y, w, h.
  HWND MakeWindow(HWND parent, RECT rect, int32_t id = 0, DWORD extraStyle = 0);
  HeadlessDisplay& display() { return *display_; }

  // A 100 x 100 top-level window with two 10 x 10 children side by side, 10 apart.
  struct TwoSiblings {
    HWND top, a, b;
  };
  TwoSiblings MakeTwoSiblings();

  // Messages of one kind in arrival order.
  std::vector<LoggedMessage> Logged(UINT message) const;
  // The windows that got them, in arrival order.
  std::vector<HWND> Receivers(UINT message) const;
  void ClearLog();
  void Handle(HWND hwnd, MessageHandler handler);

 public:
  static std::vector<LoggedMessage>* log_;
  static std::unordered_map<HWND, MessageHandler>* handlers_;

 private:
  HeadlessDisplay* display_ = nullptr;
  std::vector<LoggedMessage> logStorage_;
  std::unordered_map<HWND, MessageHandler> handlerStorage_;
};

gdi::Pixel ScreenPixel(int32_t x, int32_t y);
