// The property frame with the three standard pages in a real SDL window on a
// private X server. xdotool presses F12 once per page; each press saves what
// the screen shows and turns to the next tab; Escape closes the frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "gdi/image_io.h"
#include "ole/font.h"
#include "ole/picture.h"
#include "ole/property_frame.h"
#include "ole/standard_pages.h"
#include "property_stub.h"
#include "user/controls.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/sdl_display.h"
#include "user/virtual_keys.h"
#include "user/window.h"
#include "xvfb_server.h"

namespace {

using ole_test::PropertyStub;

const char* const kShots[] = {"property_frame_color.png", "property_frame_font.png", "property_frame_picture.png"};

TEST(PropertyFrameOnScreen, TheThreeStandardPagesAreDrawnAndSaved) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const char* out = std::getenv("TEST_OUTPUT_DIR");
  std::string folder = out ? out : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(folder);
  XvfbServer server;
  ASSERT_TRUE(server.Start(640, 480));
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  AttachDisplay(std::make_unique<SdlDisplay>(SIZE{640, 480}, "PropertyFrameOnScreen"));

  ComPtr<IFontDisp> font;
  OleCreateFontIndirect(FONTDESC{}, IID_IFontDisp, font.PutVoid());
  // A small picture for the picture page's sample: red to blue across, darker down.
  gdi::Bitmap image(32, 32);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x)
      image.set(x, y, static_cast<gdi::Pixel>(((255 - x * 8) * (32 - y) / 32) << 16 | ((x * 8) * (32 - y) / 32)));
  auto bmp = gdi::EncodeBmp(image, 24);
  ASSERT_TRUE(bmp.ok());
  ComPtr<IPictureDisp> picture;
  ASSERT_EQ(CreatePictureFromFileImage(*bmp, IID_IPictureDisp, picture.PutVoid()), S_OK);
  auto stub = MakeComObject<PropertyStub>();
  stub->AddColor("BackColor", 0x8000000F)
      .AddColor("ForeColor", 0x80000012)
      .AddColor("FrameColor", 0xC0C0C0)
      .Add("Font", VT_DISPATCH, Variant(static_cast<IDispatch*>(font.Get())))
      .Add("PanelPicture", VT_DISPATCH, Variant(static_cast<IDispatch*>(picture.Get())));

  int saved = 0;
  PreTranslateHook previous = SetPreTranslateHook([&](MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F12) return false;
    if (saved < 3 && gdi::WritePng(GetScreenSurface(), folder + "/" + kShots[saved]).ok()) ++saved;
    HWND frame = GetActiveWindow();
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
    std::system("xdotool mousemove 320 5 sleep 1 key F12 sleep 0.5 key F12 sleep 0.5 key F12 sleep 0.5 key Escape");
    std::unique_lock lock(mutex);
    if (!closed.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  IDispatch* objects[] = {stub.Get()};
  CLSID pages[] = {CLSID_StockColorPage, CLSID_StockFontPage, CLSID_StockPicturePage};
  HRESULT hr = OleCreatePropertyFrame(HWND(), "Panel コントロールのプロパティ", objects, pages);
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  closed.notify_all();
  user.join();
  SetPreTranslateHook(previous);

  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(saved, 3);
  std::vector<gdi::Bitmap> shots;
  for (const char* shot : kShots) {
    auto image = gdi::ReadPng(folder + "/" + shot);
    ASSERT_TRUE(image.ok()) << shot;
    // The frame stands in the middle of the desktop.
    EXPECT_NE(image->bitmap.at(320, 240), gdi::PixelFromColor(kDesktopColor)) << shot;
    shots.push_back(image->bitmap);
  }
  // Each shot shows another page.
  EXPECT_FALSE(shots[0] == shots[1]);
  EXPECT_FALSE(shots[1] == shots[2]);
  EXPECT_TRUE(stub->puts.empty());  // closed with Escape: nothing written
  ShutdownDisplay();
}

}  // namespace
