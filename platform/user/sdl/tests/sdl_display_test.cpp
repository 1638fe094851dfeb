// A real SDL window on a private X server: xdotool moves the pointer, clicks
// and types, and the window procedures must see those as messages.
#include "user/sdl_display.h"

#include <SDL2/SDL_mouse.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "pump_until.h"
#include "screen_test_support.h"
#include "user/cursor.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/paint.h"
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

namespace {

COLORREF g_fill = RGB(0, 0, 0);

LRESULT FillingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  HBRUSH brush = CreateSolidBrush(g_fill);
  gdi::DeviceContextFromHandle(ps.hdc)->FillRect(RECT{0, 0, 320, 240}, brush);
  // A band of another colour, so that a frame shown half old, half new would show.
  HBRUSH band = CreateSolidBrush(g_fill ^ 0xFFFFFF);
  gdi::DeviceContextFromHandle(ps.hdc)->FillRect(RECT{0, 100, 320, 140}, band);
  DeleteObject(band);
  DeleteObject(brush);
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace

// On X the frame goes to the server without a round trip; the next frame's
// painting waits (at most once) until the server has taken it, so frames in
// quick succession each reach the window whole.
TEST(SdlDisplayTest, FramesInQuickSuccessionReachTheServerWholeWithoutAWaitEach) {
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(StartForSdl(server, 640, 480));
  SdlDisplay* sdl = AttachSdlDisplay(SIZE{320, 240}, "SdlFrames");
  HWND top = OpenTopWindow(TopWindowClass("SdlFramesWindow", FillingProc));
  ASSERT_TRUE(top);
  ASSERT_TRUE(PumpUntilMapped("SdlFrames"));
  ASSERT_GT(sdl->FramesSentWithoutWaiting(), 0u);
  EXPECT_EQ(GetScreenSurface().pixels().data(), sdl->FrameBuffer());

  const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220), RGB(250, 250, 0), RGB(9, 99, 199)};
  for (int round = 0; round < 3; ++round) {
    ASSERT_FALSE(sdl->ReadBack().empty());  // every frame before taken
    const uint64_t sentBefore = sdl->FramesSentWithoutWaiting(), waitsBefore = sdl->ServerWaits();
    for (COLORREF colour : colours) {
      g_fill = colour;
      InvalidateRect(top, nullptr, false);
      PumpWaitingMessages();
    }
    const uint64_t sent = sdl->FramesSentWithoutWaiting() - sentBefore;
    EXPECT_EQ(sent, std::size(colours));
    // Only a frame's successor waits for it, and only when the server has not taken it yet.
    EXPECT_LT(sdl->ServerWaits() - waitsBefore, sent);
    // The server shows the last frame exactly as painted.
    EXPECT_EQ(sdl->ReadBack(), GetScreenSurface());
    EXPECT_EQ(GetScreenSurface().at(10, 10), gdi::PixelFromColor(colours[4]));
  }
  ShutdownDisplay();
  UnregisterClass("SdlFramesWindow");
}
