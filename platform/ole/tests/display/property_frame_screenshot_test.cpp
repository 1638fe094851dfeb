// The property frame with the three standard pages in a real SDL window on a
// private X server, toured page by page as a user would (see
// property_frame_tour.h).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "gdi/image_io.h"
#include "ole/font.h"
#include "ole/picture.h"
#include "ole/property_frame.h"
#include "ole/standard_pages.h"
#include "property_frame_tour.h"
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

  IDispatch* objects[] = {stub.Get()};
  CLSID pages[] = {CLSID_StockColorPage, CLSID_StockFontPage, CLSID_StockPicturePage};
  const PropertyFrameTour tour = TourPropertyFrame(folder, kShots, 320, std::chrono::seconds(20), [&] {
    return OleCreatePropertyFrame(HWND(), "Panel コントロールのプロパティ", objects, pages);
  });
  EXPECT_EQ(tour.result, S_OK);
  EXPECT_EQ(tour.saved, 3);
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
