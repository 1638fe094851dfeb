// A control's window shown again with nothing changed gets its kept picture
// back without being drawn; whatever can change what it draws (a put, even
// one whose notification does not repaint, a resize, a reload) draws it
// anew. Every screen shows exactly the pixels of the general path, which
// draws on every paint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "gdi/fast_paths.h"
#include "hosted_control_test.h"
#include "test_gauge_ctrl.h"
#include "user_mode_site.h"

namespace {

class KeptPictureTest : public HostedControlTest<CTestGaugeCtrl> {
 protected:
  struct Step {
    std::string what;
    std::function<void(KeptPictureTest&)> act;
    bool draws;  // on the fast path, with the window shown again after it
  };

  void ShowAgain() {
    ShowWindow(form, SW_HIDE);
    PumpWaitingMessages();
    ShowWindow(form, SW_SHOW);
    PumpWaitingMessages();
  }

  // The screen after each step (each followed by the form hidden and shown
  // again), on the fast or the general path.
  std::vector<gdi::Bitmap> Screens(const std::vector<Step>& steps, bool fast) {
    gdi::FastPathsEnabled() = fast;
    auto site = MakeComObject<UserModeSite>();
    Host(RECT{10, 20, 171, 45}, SIZE{4260, 661}, site.Get());
    std::vector<gdi::Bitmap> screens;
    for (const Step& step : steps) {
      const int before = control->DrawCount();
      step.act(*this);
      PumpWaitingMessages();
      const int afterStep = control->DrawCount();
      ShowAgain();
      if (fast) {
        EXPECT_EQ(control->DrawCount() > afterStep, step.draws) << step.what;
      } else {
        EXPECT_GT(control->DrawCount(), before) << step.what;
      }
      screens.push_back(GetScreenSurface());
    }
    control->Close();
    control.Reset();
    ShutdownDisplay();
    gdi::FastPathsEnabled() = true;
    return screens;
  }

 public:
  // What the steps use.
  using HostedControlTest::control;
  using HostedControlTest::window;
  HRESULT Put(std::u16string_view name, const Variant& v) { return DispatchCall(dispatch()).Put(name, v); }
  IDispatch* dispatch() { return static_cast<IDispatch*>(control.Get()); }
};

TEST_F(KeptPictureTest, AWindowShownAgainUnchangedIsNotDrawnAndShowsTheSamePixels) {
  const std::vector<Step> steps = {
      {"nothing", [](KeptPictureTest&) {}, false},
      {"nothing again", [](KeptPictureTest&) {}, false},
      {"a value put (repaints)", [](KeptPictureTest& t) { t.Put(u"Value", Variant(0.5f)); }, false},
      {"nothing after the repaint", [](KeptPictureTest&) {}, false},
      // The frame colour's notification does not repaint: the show must draw it.
      {"a frame colour put", [](KeptPictureTest& t) { t.Put(u"FrameColor", Variant(int32_t{0x0000FF})); }, true},
      {"a stock colour put", [](KeptPictureTest& t) { t.Put(u"BackColor", Variant(int32_t{0x00FF00})); }, false},
      {"a new size", [](KeptPictureTest& t) { MoveWindow(t.window, 10, 20, 120, 30, true); }, false},
      {"nothing at the new size", [](KeptPictureTest&) {}, false},
      {"reset to the defaults", [](KeptPictureTest& t) { t.control->InitNew(); }, true},
  };
  std::vector<gdi::Bitmap> general = Screens(steps, false);
  std::vector<gdi::Bitmap> fast = Screens(steps, true);
  ASSERT_EQ(fast.size(), general.size());
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_TRUE(fast[i] == general[i]) << steps[i].what;
}

}  // namespace
