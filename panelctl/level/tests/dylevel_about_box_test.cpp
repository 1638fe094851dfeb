// DyLevel's about box, run modally through the stock AboutBox method.
#include "ctl/about_box.h"
#include "dylevel_fixture.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

namespace {

TEST_F(DyLevelTest, AboutBoxNamesTheControlAndItsVersion) {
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
  EXPECT_EQ(caption, "About DyLevel Control");
  EXPECT_EQ(version, "DyLevel Control Version 1.11");
}

}  // namespace
