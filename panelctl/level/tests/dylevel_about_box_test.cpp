// DyLevel's about box, run modally through the stock AboutBox method.
#include "dylevel_fixture.h"

namespace {

TEST_F(DyLevelTest, AboutBoxNamesTheControlAndItsVersion) {
  const AboutBoxSeen box = ShowAboutBox();
  ASSERT_EQ(box.result, S_OK);
  EXPECT_EQ(box.caption, "About DyLevel Control");
  EXPECT_EQ(box.version, "DyLevel Control Version 1.11");
}

}  // namespace
