// The meter's Properties verb in a real SDL window on a private X server:
// the property frame opens with the control's five pages, its own two first.
// xdotool presses F12 once per page; each press saves what the screen shows
// and turns to the next tab; Escape closes the frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/codepage.h"
#include "gdi/image_io.h"
#include "ole/embedding.h"
#include "ole/property_frame.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"
#include "teskar_pages.h"
#include "user/controls.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/sdl_display.h"
#include "user/virtual_keys.h"
#include "user/window.h"
#include "xvfb_server.h"

namespace {

const char* const kShots[] = {"teskar_page_general.png", "teskar_page_general2.png", "teskar_page_font.png",
                              "teskar_page_color.png", "teskar_page_picture.png"};

TEST(TeskarPagesOnScreen, ThePropertiesVerbShowsAllFivePages) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const char* out = std::getenv("TEST_OUTPUT_DIR");
  std::string folder = out ? out : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(folder);
  XvfbServer server;
  ASSERT_TRUE(server.Start(800, 600));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  AttachDisplay(std::make_unique<SdlDisplay>(SIZE{800, 600}, "TeskarPagesOnScreen"));
  // The module's page classes, served in this process as the module would.
  RegisterPropertyPageClass(kTeskarPageClsid, MakeComObject<ClassFactory>(CreateTeskarPage));
  RegisterPropertyPageClass(kTeskarPage2Clsid, MakeComObject<ClassFactory>(CreateGeneral2Page));

  auto control = MakeComObject<CTeskarCtrl>();
  control->InitNew();
  DispatchCall call(static_cast<IDispatch*>(control.Get()));
  ASSERT_EQ(call.Put(u"TitleLabel", Variant(Bstr::FromUtf8("油温"))), S_OK);
  ASSERT_EQ(call.Put(u"MousePointer", Variant(int16_t{99})), S_OK);
  control->SetModifiedFlag(false);

  int saved = 0;
  std::vector<std::string> captions;
  PreTranslateHook previous = SetPreTranslateHook([&](MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F12) return false;
    if (saved < 5 && gdi::WritePng(GetScreenSurface(), folder + "/" + kShots[saved]).ok()) ++saved;
    HWND frame = GetActiveWindow();
    captions.push_back(GetWindowText(frame));
    HWND tabs = GetDlgItem(frame, kPropertyFrameTabs);
    SendMessage(tabs, TCM_SETCURSEL, static_cast<WPARAM>(saved), 0);
    NMHDR change{tabs, static_cast<uintptr_t>(kPropertyFrameTabs), TCN_SELCHANGE};
    SendMessage(frame, WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
    return true;
  });

  // The user, on another thread; if the frame is still open long after, the
  // display is told to quit so the test ends instead of hanging.
  std::mutex mutex;
  std::condition_variable closed;
  bool done = false;
  std::thread user([&] {
    std::system(
        "xdotool mousemove 400 5 sleep 1 key F12 sleep 0.5 key F12 sleep 0.5 key F12 sleep 0.5 key F12 "
        "sleep 0.5 key F12 sleep 0.5 key Escape");
    std::unique_lock lock(mutex);
    if (!closed.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  HRESULT hr = control->DoVerb(OLEIVERB_PROPERTIES, HWND());
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  closed.notify_all();
  user.join();
  SetPreTranslateHook(previous);

  EXPECT_EQ(hr, S_OK);
  ASSERT_EQ(saved, 5);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(Cp932ToUtf8(captions[0]), "Teskar コントロールのプロパティ");
  std::vector<gdi::Bitmap> shots;
  for (const char* shot : kShots) {
    auto image = gdi::ReadPng(folder + "/" + shot);
    ASSERT_TRUE(image.ok()) << shot;
    EXPECT_NE(image->bitmap.at(400, 300), gdi::PixelFromColor(kDesktopColor)) << shot;
    shots.push_back(image->bitmap);
  }
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_FALSE(shots[i - 1] == shots[i]) << kShots[i];  // another page each
  EXPECT_FALSE(control->IsModified());  // closed with Escape: nothing written
  RevokePropertyPageClass(kTeskarPageClsid);
  RevokePropertyPageClass(kTeskarPage2Clsid);
  control.Reset();
  ShutdownDisplay();
}

}  // namespace
