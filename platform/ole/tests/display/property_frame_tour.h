#pragma once
// A property frame shown modally on a real display, toured the way a user
// does it: once the window is mapped, xdotool presses F12 once per page, each
// press after the last was handled; each press paints what is pending, saves
// what the screen shows as the next shot and turns to the next tab; Escape
// closes the frame. If the frame is still open long after, the display is told to quit
// so that the test ends instead of hanging.
#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "gdi/image_io.h"
#include "ole/property_frame.h"
#include "user/controls.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"
#include "x_waits.h"

struct PropertyFrameTour {
  HRESULT result = E_FAIL;            // what showing the frame answered
  int saved = 0;                      // shots written
  std::vector<std::string> captions;  // the frame's caption at each F12
};

// Shows the frame with `showFrame` (it returns once the frame closes), with
// the pointer moved to (pointerX, 5) first; writes `shots` into `folder`.
inline PropertyFrameTour TourPropertyFrame(const std::string& folder, std::span<const char* const> shots, int pointerX,
                                           std::chrono::seconds limit, const std::function<HRESULT()>& showFrame) {
  PropertyFrameTour tour;
  const int pages = static_cast<int>(shots.size());
  std::atomic<int> handled = 0;  // F12 presses done with
  PreTranslateHook previous = SetPreTranslateHook([&](MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F12) return false;
    PumpWaitingMessages();  // the frame and its page painted
    if (tour.saved < pages && gdi::WritePng(GetScreenSurface(), folder + "/" + shots[tour.saved]).ok()) ++tour.saved;
    HWND frame = GetActiveWindow();
    tour.captions.push_back(GetWindowText(frame));
    HWND tabs = GetDlgItem(frame, kPropertyFrameTabs);
    SendMessage(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tour.saved), 0);
    NMHDR change{tabs, static_cast<uintptr_t>(kPropertyFrameTabs), TCN_SELCHANGE};
    SendMessage(frame, WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
    ++handled;
    return true;
  });

  // The user, on another thread.
  std::mutex mutex;
  std::condition_variable closed;
  bool done = false;
  std::thread user([&] {
    if (WaitUntil([] { return !MappedWindow(".").empty(); }, limit)) {
      std::system(("xdotool mousemove " + std::to_string(pointerX) + " 5").c_str());
      for (int i = 0; i < pages; ++i) {
        std::system("xdotool key F12");
        if (!WaitUntil([&] { return handled > i; }, limit)) break;
      }
      std::system("xdotool key Escape");
    }
    std::unique_lock lock(mutex);
    if (!closed.wait_for(lock, limit, [&] { return done; })) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  tour.result = showFrame();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  closed.notify_all();
  user.join();
  SetPreTranslateHook(previous);
  return tour;
}
