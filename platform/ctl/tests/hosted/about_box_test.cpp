// The stock AboutBox method runs the standard about box modally.
#include <gtest/gtest.h>

#include "base/codepage.h"
#include "control_fixture.h"
#include "ctl/about_box.h"
#include "user/dialog.h"

namespace {

// ShowAboutBox returns once the box is dismissed with OK. The caption, version line and note are
// the texts the dialog showed.
TEST_F(ControlTest, AboutBoxShowsNameAndVersionUntilOk) {
  const AboutBoxSeen box = ShowAboutBox();
  ASSERT_EQ(box.result, S_OK);
  EXPECT_EQ(box.caption, "About TestGauge Control");
  EXPECT_EQ(box.version, "TestGauge Control Version 1.11");
  EXPECT_EQ(box.note, "Copyright (C) the instrument team");
}

TEST(AboutBoxTemplate, IsTheStandardLayout) {
  ControlClass cls;
  cls.name = "DyLevel";
  DialogTemplate t = AboutBoxTemplate(cls);
  EXPECT_EQ(t.dlu, (RECT{0, 0, 260, 55}));
  EXPECT_EQ(t.caption, "About DyLevel Control");
  // The face name is held as code page 932 bytes, so it is converted to UTF-8 before comparing.
  EXPECT_EQ(Cp932ToUtf8(t.fontFace), "ＭＳ Ｐゴシック");
  EXPECT_EQ(t.pointSize, 9);
  EXPECT_EQ(t.items[1].text, "DyLevel Control Version 1.11");
  EXPECT_EQ(t.items.back().id, IDOK);
}

}  // namespace
