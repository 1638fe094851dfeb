#pragma once
// The steps a test on a real screen shares: a private X server that SDL
// draws on, an SDL display attached as the screen, a light grey top window
// with the arrow cursor, and the screen saved where the test run asks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gdi/image_io.h"
#include "user/cursor.h"
#include "user/display.h"
#include "user/sdl_display.h"
#include "user/window.h"
#include "xvfb_server.h"

// Both programs a screen test runs; without them it is skipped.
inline bool HaveXvfbAndXdotool() { return HaveProgram("Xvfb") && HaveProgram("xdotool"); }

// Starts server (width x height) and points SDL at it.
inline ::testing::AssertionResult StartForSdl(XvfbServer& server, int width, int height) {
  if (!server.Start(width, height)) return ::testing::AssertionFailure() << "Xvfb did not start";
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return ::testing::AssertionSuccess();
}

// A new SDL display (or one of its kind) attached as the screen; the screen owns it.
template <class Display = SdlDisplay>
Display* AttachSdlDisplay(SIZE size, const std::string& title) {
  auto display = std::make_unique<Display>(size, title);
  Display* attached = display.get();
  AttachDisplay(std::move(display));
  return attached;
}

// The class of a test's top window: light grey, with the arrow cursor.
inline WNDCLASS TopWindowClass(const char* name, WNDPROC windowProc) {
  WNDCLASS wc;
  wc.lpfnWndProc = windowProc;
  wc.background = RGB(240, 240, 240);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  return wc;
}

// Registers wc and opens a visible 320 x 240 popup of it at the screen's
// origin; no window when the class does not register.
inline HWND OpenTopWindow(const WNDCLASS& wc) {
  if (!RegisterClass(wc)) return HWND();
  return CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, HWND(), 0, nullptr, nullptr);
}

// The screen written as fileName into the folder TEST_OUTPUT_DIR names (nothing when unset).
inline ::testing::AssertionResult SaveScreenIfAsked(const std::string& fileName) {
  const char* out = std::getenv("TEST_OUTPUT_DIR");
  if (!out) return ::testing::AssertionSuccess();
  std::filesystem::create_directories(out);
  if (!gdi::WritePng(GetScreenSurface(), std::string(out) + "/" + fileName).ok())
    return ::testing::AssertionFailure() << "could not write " << fileName;
  return ::testing::AssertionSuccess();
}
