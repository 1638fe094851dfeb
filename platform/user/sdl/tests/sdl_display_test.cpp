// A real SDL window on a private X server: xdotool moves the pointer, clicks
// and types, and the window procedures must see those as messages.
#include "user/sdl_display.h"

#include <SDL2/SDL_mouse.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "pump_until.h"
#include "screen_test_support.h"
#include "user/cursor.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"

namespace {

struct Seen {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Seen> seen;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  seen.push_back({hwnd, message, wParam, lParam});
  return DefWindowProc(hwnd, message, wParam, lParam);
}

const Seen* Find(UINT message, WPARAM wParam = ~WPARAM{0}) {
  for (const Seen& s : seen)
    if (s.message == message && (wParam == ~WPARAM{0} || s.wParam == wParam)) return &s;
  return nullptr;
}

}  // namespace

TEST(SdlDisplayTest, KeysAndAClickSentThroughXArriveAsMessages) {
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(StartForSdl(server, 640, 480));
  SdlDisplay* sdl = AttachSdlDisplay(SIZE{320, 240}, "SdlDisplayTest");
  const WNDCLASS wc = TopWindowClass("SdlTestWindow", RecordingProc);
  HWND top = OpenTopWindow(wc);
  ASSERT_TRUE(top);
  WNDCLASS crossClass = wc;
  crossClass.hCursor = LoadCursor(nullptr, IDC_CROSS);
  crossClass.lpszClassName = "SdlCrossWindow";
  ASSERT_TRUE(RegisterClass(crossClass));
  HWND field =
      CreateWindowEx(0, "SdlCrossWindow", "", WS_CHILD | WS_VISIBLE, 100, 80, 100, 60, top, 42, nullptr, nullptr);
  ASSERT_TRUE(field);
  SetFocus(field);
  ASSERT_TRUE(PumpUntilMapped("SdlDisplayTest"));  // the window is mapped and painted
  // The SDL window shows what the windows painted.
  EXPECT_EQ(sdl->ReadBack(), GetScreenSurface());
  // The windows paint straight into the window's own surface (X's usual
  // 24-bit visual): presenting copies nothing.
  EXPECT_EQ(GetScreenSurface().pixels().data(), sdl->FrameBuffer());
  EXPECT_NE(sdl->FrameBuffer(), nullptr);
  EXPECT_EQ(GetScreenSurface().at(5, 5), gdi::PixelFromColor(RGB(240, 240, 240)));
  seen.clear();

  // Each step waits until its message arrived.
  ASSERT_EQ(std::system("xdotool mousemove 150 100"), 0);
  EXPECT_TRUE(PumpUntil([] { return Find(WM_MOUSEMOVE) != nullptr; }, std::chrono::seconds(5)));
  ASSERT_EQ(std::system("xdotool click 1"), 0);
  EXPECT_TRUE(PumpUntil([] { return Find(WM_LBUTTONUP) != nullptr; }, std::chrono::seconds(5)));
  ASSERT_EQ(std::system("xdotool key a F1 Prior"), 0);
  bool arrived = PumpUntil([] { return Find(WM_KEYUP, VK_PRIOR) != nullptr; }, std::chrono::seconds(5));

  const Seen* down = Find(WM_LBUTTONDOWN);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->hwnd, field);
  EXPECT_EQ(GET_X_LPARAM(down->lParam), 50);
  EXPECT_EQ(GET_Y_LPARAM(down->lParam), 20);
  EXPECT_NE(Find(WM_LBUTTONUP), nullptr);
  EXPECT_NE(Find(WM_MOUSEMOVE), nullptr);
  EXPECT_NE(Find(WM_SETCURSOR), nullptr);
  // Over the field the class cursor is current, and SDL shows a cursor of its own for it.
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
  EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
  ASSERT_TRUE(arrived);
  const Seen* keyA = Find(WM_KEYDOWN, 'A');
  ASSERT_NE(keyA, nullptr);
  EXPECT_EQ(keyA->hwnd, field);
  const Seen* charA = Find(WM_CHAR);
  ASSERT_NE(charA, nullptr);
  EXPECT_EQ(charA->wParam, static_cast<WPARAM>('a'));
  EXPECT_NE(Find(WM_KEYDOWN, VK_F1), nullptr);
  EXPECT_NE(Find(WM_HELP), nullptr);
  EXPECT_NE(Find(WM_KEYDOWN, VK_PRIOR), nullptr);

  EXPECT_TRUE(SaveScreenIfAsked("sdl_display.png"));
  ShutdownDisplay();
  UnregisterClass("SdlTestWindow");
  UnregisterClass("SdlCrossWindow");
}
