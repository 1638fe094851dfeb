// The stock AboutBox method runs the standard about box modally.
#include <gtest/gtest.h>

#include "base/codepage.h"
#include "control_fixture.h"
#include "ctl/about_box.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

namespace {

TEST_F(ControlTest, AboutBoxShowsNameAndVersionUntilOk) {
  std::string caption, version, note;
  auto& headless = static_cast<HeadlessDisplay&>(*GetDisplay());
  // The queued input runs while AboutBox waits in its modal loop, so these reads see the live
  // dialog; Return then closes it and lets the call below return.
  headless.QueueInput([&] {
    HWND box = GetActiveWindow();
    caption = GetWindowText(box);
    version = GetDlgItemText(box, kAboutVersionLine);
    note = GetDlgItemText(box, kAboutNoteLine);
    InjectKeyDown(VK_RETURN);
    InjectKeyUp(VK_RETURN);
  });
  // ASSERT so that, if the call fails, the strings the box never filled are not compared.
  ASSERT_EQ(DispatchCall(dispatch()).Call(u"AboutBox", {}), S_OK);
  EXPECT_EQ(caption, "About TestGauge Control");
  EXPECT_EQ(version, "TestGauge Control Version 1.11");
  EXPECT_EQ(note, "Copyright (C) the instrument team");
}

// Builds the template from a bare class record with only its name set, so no hosted control or
// display is needed.
TEST(AboutBoxTemplate, IsTheStandardLayout) {
  ControlClass cls;
  cls.name = "DyLevel";
  DialogTemplate t = AboutBoxTemplate(cls);
  EXPECT_EQ(t.dlu, (RECT{0, 0, 260, 55}));
  EXPECT_EQ(t.caption, "About DyLevel Control");
  EXPECT_EQ(Cp932ToUtf8(t.fontFace), "ＭＳ Ｐゴシック");
  EXPECT_EQ(t.pointSize, 9);
  // The layout puts the version line second and ends with the IDOK button.
  EXPECT_EQ(t.items[1].text, "DyLevel Control Version 1.11");
  EXPECT_EQ(t.items.back().id, IDOK);
}

}  // namespace
