// The meter's about box, run modally through the stock AboutBox method, and
// its toolbox picture.
#include "ctl/about_box.h"
#include "teskar_fixture.h"
#include "teskar_toolbox_bitmap.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

namespace {

TEST_F(TeskarTest, AboutBoxNamesTheControlAndItsVersion) {
  std::string caption, version;
  auto& headless = static_cast<HeadlessDisplay&>(*GetDisplay());
  headless.QueueInput([&] {
    HWND box = GetActiveWindow();
    caption = GetWindowText(box);
    version = GetDlgItemText(box, kAboutVersionLine);
    InjectKeyDown(VK_RETURN);
    InjectKeyUp(VK_RETURN);
  });
  ASSERT_EQ(DispatchCall(dispatch()).Call(u"AboutBox", {}), S_OK);
  EXPECT_EQ(caption, "About Teskar Control");
  EXPECT_EQ(version, "Teskar Control Version 1.0");
}

TEST(TeskarToolbox, ASmallMeterOnLightGrey) {
  auto bitmap = TeskarToolboxBitmap();
  ASSERT_EQ(bitmap->width(), 16);
  ASSERT_EQ(bitmap->height(), 15);
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(bitmap->at(x, y)); };
  EXPECT_EQ(at(0, 0), RGB(192, 192, 192));
  EXPECT_EQ(at(1, 7), RGB(128, 128, 128));   // sunk frame: shadow left
  EXPECT_EQ(at(14, 7), RGB(255, 255, 255));  // and light right
  EXPECT_EQ(at(12, 10), RGB(0, 0, 0));       // black panel
  EXPECT_EQ(at(2, 7), RGB(255, 255, 0));     // the arc: yellow on the left,
  EXPECT_EQ(at(7, 3), RGB(0, 255, 0));       // green at the top,
  EXPECT_EQ(at(13, 7), RGB(255, 0, 0));      // red on the right
  EXPECT_EQ(at(8, 12), RGB(128, 128, 128));  // the pivot at the bottom centre
  // The needle runs from the pivot to the upper left.
  EXPECT_EQ(at(8, 10), RGB(255, 0, 0));
  EXPECT_EQ(at(4, 6), RGB(255, 0, 0));
}

}  // namespace
