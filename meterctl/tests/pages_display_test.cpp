// The meter's Properties verb in a real SDL window on a private X server:
// the property frame opens with the control's five pages, its own two first.
// A user tours its pages (see property_frame_tour.h).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "base/codepage.h"
#include "gdi/image_io.h"
#include "ole/embedding.h"
#include "ole/property_frame.h"
#include "property_frame_tour.h"
#include "screen_test_support.h"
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

using namespace teskar;

namespace {

const char* const kShots[] = {"teskar_page_general.png", "teskar_page_general2.png", "teskar_page_font.png",
                              "teskar_page_color.png", "teskar_page_picture.png"};

TEST(TeskarPagesOnScreen, ThePropertiesVerbShowsAllFivePages) {
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const char* out = std::getenv("TEST_OUTPUT_DIR");
  std::string folder = out ? out : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(folder);
  XvfbServer server;
  ASSERT_TRUE(StartForSdl(server, 800, 600));
  AttachSdlDisplay(SIZE{800, 600}, "TeskarPagesOnScreen");
  // The module's page classes, served in this process as the module would.
  RegisterPropertyPageClass(kTeskarIdentity.page.clsid, MakeComObject<ClassFactory>(CreateTeskarPage));
  RegisterPropertyPageClass(kTeskarPage2.clsid, MakeComObject<ClassFactory>(CreateGeneral2Page));

  auto control = MakeComObject<CTeskarCtrl>();
  control->InitNew();
  DispatchCall call(static_cast<IDispatch*>(control.Get()));
  ASSERT_EQ(call.Put(u"TitleLabel", Variant(Bstr::FromUtf8("油温"))), S_OK);
  ASSERT_EQ(call.Put(u"MousePointer", Variant(int16_t{99})), S_OK);
  control->SetModifiedFlag(false);

  const PropertyFrameTour tour = TourPropertyFrame(folder, kShots, 400, std::chrono::seconds(30),
                                                   [&] { return control->DoVerb(OLEIVERB_PROPERTIES, HWND()); });
  EXPECT_EQ(tour.result, S_OK);
  ASSERT_EQ(tour.saved, 5);
  ASSERT_FALSE(tour.captions.empty());
  EXPECT_EQ(Cp932ToUtf8(tour.captions[0]), "Teskar コントロールのプロパティ");
  std::vector<gdi::Bitmap> shots;
  for (const char* shot : kShots) {
    auto image = gdi::ReadPng(folder + "/" + shot);
    ASSERT_TRUE(image.ok()) << shot;
    EXPECT_NE(image->bitmap.at(400, 300), gdi::PixelFromColor(kDesktopColor)) << shot;
    shots.push_back(image->bitmap);
  }
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_FALSE(shots[i - 1] == shots[i]) << kShots[i];  // another page each
  EXPECT_FALSE(control->IsModified());  // closed with Escape: nothing written
  RevokePropertyPageClass(kTeskarIdentity.page.clsid);
  RevokePropertyPageClass(kTeskarPage2.clsid);
  control.Reset();
  ShutdownDisplay();
}

}  // namespace
