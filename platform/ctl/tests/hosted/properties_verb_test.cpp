// The Properties verb: the control's pages in a property frame over the
// container's window, and what the user applies there reaches the control.
#include <gtest/gtest.h>

#include "base/codepage.h"
#include "control_fixture.h"
#include "find_control.h"
#include "identity.h"
#include "ole/property_frame.h"
#include "test_gauge_page.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/input.h"
#include "user/virtual_keys.h"

namespace {

class PropertiesVerbTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The test control's page is served in process here, not from a module.
    RegisterPropertyPageClass(kTestGaugePageClsid, MakeComObject<ClassFactory>(CreateAndQuery<CTestGaugePropPage>));
  }
  void TearDown() override {
    RevokePropertyPageClass(kTestGaugePageClsid);
    ControlTest::TearDown();
  }
  void Then(std::function<void()> step) { static_cast<HeadlessDisplay*>(GetDisplay())->QueueInput(std::move(step)); }
};

TEST_F(PropertiesVerbTest, OpensTheControlsPagesAndAppliesWhatTheUserTyped) {
  Then([this] {
    HWND frame = GetActiveWindow();
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(frame)), "TestGauge コントロールのプロパティ");
    EXPECT_EQ(GetWindow(frame, GW_OWNER), form);
    EXPECT_EQ(SendMessage(GetDlgItem(frame, kPropertyFrameTabs), TCM_GETITEMCOUNT, 0, 0), 2);  // its own page, colour
    HWND bevel = FindControl(frame, CTestGaugePropPage::kBevelWidthEdit);
    ASSERT_TRUE(bevel);
    EXPECT_EQ(GetWindowText(bevel), "1");
    SetFocus(bevel);
    SendMessage(bevel, EM_SETSEL, 0, -1);
    InjectKeyDown('3');
    InjectKeyUp('3');
    InjectKeyDown(VK_RETURN);
  });
  EXPECT_EQ(control->DoVerb(OLEIVERB_PROPERTIES, form), S_OK);
  EXPECT_EQ(Get(u"BevelWidth").I2(), 3);
  EXPECT_EQ(Get(u"FrameType").I2(), 1);
}

}  // namespace
