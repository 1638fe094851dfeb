/*
 * Implements the WindowTest fixture. SetUp attaches a 200 by 150 headless display and registers
 * one window class. That class's procedure logs every message, lets a per-window handler answer
 * it, and otherwise falls back to DefWindowProc. The log and the handlers are fixture members,
 * reached through static pointers because the procedure is a plain function. TearDown clears those
 * pointers before the display is shut down.
 */
#include "window_test_fixture.h"

#include <memory>

// Null outside a test. RecordingProc then neither logs nor dispatches to handlers.
std::vector<LoggedMessage>* WindowTest::log_ = nullptr;
std::unordered_map<HWND, MessageHandler>* WindowTest::handlers_ = nullptr;

namespace {

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (WindowTest::log_) WindowTest::log_->push_back({hwnd, message, wParam, lParam});
  if (WindowTest::handlers_) {
    auto it = WindowTest::handlers_->find(hwnd);
    if (it != WindowTest::handlers_->end()) {
      // Copied before the call because a handler may call Handle for its own window, which
      // overwrites the map entry it was read from.
      MessageHandler handler = it->second;  // the handler may replace itself
      // A handler that returns nullopt lets the message fall through to DefWindowProc.
      if (std::optional<LRESULT> result = handler(hwnd, message, wParam, lParam)) return *result;
    }
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void WindowTest::SetUp() {
  auto display = std::make_unique<HeadlessDisplay>(SIZE{200, 150});
  display_ = display.get();
  AttachDisplay(std::move(display));
  log_ = &logStorage_;
  handlers_ = &handlerStorage_;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecordingProc;
  wc.background = kBackground;
  wc.lpszClassName = kClass;
  ASSERT_TRUE(RegisterClass(wc));
}

void WindowTest::TearDown() {
  // Handlers may hold references into the finished test body.
  handlers_ = nullptr;
  log_ = nullptr;
  ShutdownDisplay();
  UnregisterClass(kClass);
}

HWND WindowTest::MakeWindow(HWND parent, RECT rect, int32_t id, DWORD extraStyle) {
  // Children get WS_CHILD and top-level windows WS_POPUP. The rect's corners give the position,
  // and its width and height give the size.
  DWORD style = WS_VISIBLE | extraStyle | (parent ? WS_CHILD : WS_POPUP);
  return CreateWindowEx(0, kClass, "", style, rect.left, rect.top, rect.Width(), rect.Height(), parent, id, nullptr,
                        nullptr);
}

WindowTest::TwoSiblings WindowTest::MakeTwoSiblings() {
  HWND top = MakeWindow(nullptr, {0, 0, 100, 100});
  return {top, MakeWindow(top, {0, 0, 10, 10}), MakeWindow(top, {20, 0, 30, 10})};
}

std::vector<HWND> WindowTest::Receivers(UINT message) const {
  std::vector<HWND> out;
  for (const LoggedMessage& m : Logged(message)) out.push_back(m.hwnd);
  return out;
}

std::vector<LoggedMessage> WindowTest::Logged(UINT message) const {
  std::vector<LoggedMessage> out;
  for (const LoggedMessage& m : logStorage_)
    if (m.message == message) out.push_back(m);
  return out;
}

void WindowTest::ClearLog() { logStorage_.clear(); }

// Replaces any handler already set for that window.
void WindowTest::Handle(HWND hwnd, MessageHandler handler) { handlerStorage_[hwnd] = std::move(handler); }

gdi::Pixel ScreenPixel(int32_t x, int32_t y) { return GetScreenSurface().at(x, y); }
