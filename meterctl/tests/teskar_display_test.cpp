// The meter's pointer on a real screen: a Teskar in user mode in an SDL
// window on a private X server; xdotool moves the real pointer over it, and
// the test checks the cursor the window system was asked to show: the
// crosshair for MousePointer 2, the icon's own cursor for a custom pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "com/connection.h"
#include "picture_files.h"
#include "pump_until.h"
#include "screen_test_support.h"
#include "teskar_ctrl.h"
#include "user/cursor.h"
#include "user/message_loop.h"
#include "user_mode_site.h"

using namespace teskar;

namespace {

// An SDL display that also notes every cursor it is asked to show.
class CursorRecordingDisplay final : public SdlDisplay {
 public:
  using SdlDisplay::SdlDisplay;
  void ShowCursorShape(HCURSOR cursor) override {
    shown.push_back(cursor);
    SdlDisplay::ShowCursorShape(cursor);
  }
  std::vector<HCURSOR> shown;
};

bool MovePointer(int x, int y) {
  std::string command = "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y);
  return std::system(command.c_str()) == 0;
}

TEST(TeskarOnX, ThePointerOverTheMeterIsTheOneItsPropertiesChoose) {
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(StartForSdl(server, 640, 480));
  CursorRecordingDisplay* sdl = AttachSdlDisplay<CursorRecordingDisplay>(SIZE{320, 240}, "TeskarOnX");
  HWND form = OpenTopWindow(TopWindowClass("TeskarForm", DefWindowProc));
  ASSERT_TRUE(form);

  {
    auto site = MakeComObject<UserModeSite>();
    site->userMode = true;
    auto control = MakeComObject<CTeskarCtrl>();
    control->SetClientSite(site.Get());
    control->InitNew();
    DispatchCall call(static_cast<IDispatch*>(control.Get()));
    ASSERT_EQ(call.Put(u"PanelColor", Variant(int32_t{0x00404040})), S_OK);
    ASSERT_EQ(call.Put(u"MousePointer", Variant(int16_t{2})), S_OK);
    ASSERT_EQ(control->Activate(form, RECT{100, 80, 220, 170}), S_OK);
    ASSERT_TRUE(PumpUntilMapped("TeskarOnX"));  // the window is mapped and painted

    // Over the form: the form's arrow; over the meter: the crosshair.
    const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    ASSERT_TRUE(MovePointer(20, 20));
    ASSERT_TRUE(PumpUntil([&] { return !sdl->shown.empty() && sdl->shown.back() == LoadCursor(nullptr, IDC_ARROW); },
                          std::chrono::seconds(5)));
    ASSERT_TRUE(MovePointer(160, 120));
    EXPECT_TRUE(PumpUntil([&] { return !sdl->shown.empty() && sdl->shown.back() == cross; }, std::chrono::seconds(5)));
    CursorShape shape;
    ASSERT_TRUE(GetCursorShape(sdl->shown.back(), &shape));
    EXPECT_EQ(shape.stockId, IDC_CROSS);

    // A custom pointer: the icon's own cursor, showing the icon's image.
    ComPtr<IPicture> icon = PictureOf(IconFile(0xFF00C000));
    ASSERT_TRUE(icon);
    ASSERT_EQ(call.Put(u"MouseIcon", PictureVariant(icon.Get())), S_OK);
    ASSERT_EQ(call.Put(u"MousePointer", Variant(int16_t{99})), S_OK);
    ASSERT_TRUE(MovePointer(20, 20));
    PumpUntil([&] { return !sdl->shown.empty() && sdl->shown.back() != cross; }, std::chrono::seconds(5));
    ASSERT_TRUE(MovePointer(150, 110));
    const HCURSOR iconCursor = control->Cursor();
    ASSERT_TRUE(iconCursor);
    EXPECT_TRUE(
        PumpUntil([&] { return !sdl->shown.empty() && sdl->shown.back() == iconCursor; }, std::chrono::seconds(5)));
    ASSERT_TRUE(GetCursorShape(sdl->shown.back(), &shape));
    EXPECT_EQ(shape.stockId, 0);
    ASSERT_NE(shape.image, nullptr);
    EXPECT_EQ(shape.image->width(), 16);
    EXPECT_EQ(gdi::ColorFromPixel(shape.image->at(8, 8)), RGB(0, 0xC0, 0));

    EXPECT_TRUE(SaveScreenIfAsked("teskar_pointer.png"));
    control->Close();
  }
  ShutdownDisplay();
  UnregisterClass("TeskarForm");
}

}  // namespace
