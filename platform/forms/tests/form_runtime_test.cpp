// The forms runtime on a headless desktop: load on first show, hide keeps,
// unload discards, keys reach the active screen whatever has the focus, and
// an error leaving a key handler is reported and ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "com/activation.h"
#include "forms/application.h"
#include "gdi/image_io.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"

namespace {

// Tests the forms runtime against a headless 800 x 600 display, with a control registry file named
// after the process. Each test reaches screens through TheForm<T>(), which returns the instance
// the Application singleton then finds by name. Show loads a screen on first use, Hide keeps its
// window, and Unload destroys it. ScreenA's key handler records every key and shift state, and for
// F1 and F5 it drives the unload, failed load and End paths that the later tests check. TearDown
// resets the application, so no form or ended state carries over into the next test.
constexpr CLSID kUnregistered = MakeGuid("{6A1E0D44-0C9B-4C55-9D7E-1F2A3B4C5D6E}");

// The name fills both of the first two fields, which is how ScreenB's window ends up titled
// "ScreenB"; the other text fields are empty and there are no items.
forms::FormDefinition Plain(std::string_view name) { return forms::FormDefinition{name, name, "", "", {}}; }

// Both vectors grow together, one entry per key the handler received, in arrival order.
struct Keys {
  std::vector<int16_t> codes;
  std::vector<int16_t> shifts;
};

class ScreenA final : public forms::Form {
 public:
  ScreenA() : Form(Definition()) {}
  static forms::FormDefinition Definition() {
    forms::FormDefinition d = Plain("ScreenA");
    // Gives the screen a child window that takes the focus, so the keys test can check that keys
    // still reach the form's handler while this box has the focus.
    d.items.push_back(forms::PictureBox{"Picture1", 150, 150, 1500, 1500, 0xFFFFFF, ""});
    return d;
  }
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  Keys seen;
};

class ScreenB final : public forms::Form {
 public:
  ScreenB() : Form(Plain("ScreenB")) {}
};

// Hosts a control whose class is not registered.
class Broken final : public forms::Form {
 public:
  Broken() : Form(Definition()) {}
  static forms::FormDefinition Definition() {
    forms::FormDefinition d = Plain("Broken");
    forms::HostedControl control;
    control.name = "Gauge1";
    // The index appears as "(3)" after the control's name in the error report.
    control.index = 3;
    // Nothing in these tests registers this class id, so creating the control fails whenever
    // Broken is shown.
    control.clsid = kUnregistered;
    control.width = control.height = 300;
    d.items.push_back(control);
    return d;
  }
};

// Every key is recorded before it is acted on, so F1 and F5 appear in `seen` too. F1 unloads B
// before showing Broken, so the unload has already happened when Broken's load throws out of this
// handler.
void ScreenA::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  seen.codes.push_back(KeyCode);
  seen.shifts.push_back(Shift);
  if (KeyCode == VK_F1) {  // unload B, then show the broken screen
    forms::TheForm<ScreenB>().Unload();
    forms::TheForm<Broken>().Show();
  }
  if (KeyCode == VK_F5) forms::Application::Get().End();
}

class FormRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing one registry
    // file.
    registry_ = std::filesystem::temp_directory_path() / ("forms_test_registry_" + std::to_string(getpid()));
    setenv("OCX_REGISTRY", registry_.c_str(), 1);
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{800, 600}));
  }
  void TearDown() override {
    // Reset forgets every form TheForm has handed out and the ended state, so the first test can
    // find ScreenB unreferenced.
    forms::Application::Get().Reset();
    ShutdownDisplay();
    std::filesystem::remove(registry_);
  }
  // Pumping after the down and again after the up means each key is handled before the next one is
  // injected and before the test reads `seen`.
  void Press(WPARAM key) {
    InjectKeyDown(key);
    PumpWaitingMessages();
    InjectKeyUp(key);
    PumpWaitingMessages();
  }
  std::filesystem::path registry_;
};

TEST_F(FormRuntimeTest, ShowLoadsOnceHideKeepsUnloadDiscards) {
  auto& app = forms::Application::Get();
  EXPECT_EQ(app.Find("ScreenB"), nullptr);  // not referenced yet
  ScreenB& b = forms::TheForm<ScreenB>();
  EXPECT_EQ(app.Find("ScreenB"), &b);
  EXPECT_FALSE(b.loaded());
  b.Show();
  EXPECT_TRUE(b.visible());
  EXPECT_EQ(GetActiveWindow(), b.hwnd());
  EXPECT_EQ(GetWindowText(b.hwnd()), "ScreenB");
  HWND window = b.hwnd();
  b.Hide();
  EXPECT_TRUE(b.loaded());
  EXPECT_FALSE(b.visible());
  b.Show();
  // Hide kept the window, so the second Show reuses it without loading again.
  EXPECT_EQ(b.hwnd(), window);
  EXPECT_EQ(b.loadCount(), 1);
  b.Unload();
  EXPECT_FALSE(b.loaded());
  EXPECT_FALSE(IsWindow(window));
  b.Unload();  // unloading what is not loaded does nothing
  b.Show();
  EXPECT_EQ(b.loadCount(), 2);
}

TEST_F(FormRuntimeTest, KeysReachTheActiveScreenWhateverHasTheFocus) {
  auto& app = forms::Application::Get();
  ScreenA& a = forms::TheForm<ScreenA>();
  ASSERT_TRUE(app.Start(a));
  HWND box = a.ControlWindow("Picture1");
  ASSERT_TRUE(box);
  EXPECT_EQ(GetFocus(), box);  // the picture box takes the focus
  Press('A');
  Press(VK_F2);
  // These downs are only queued here and are handled in order by the pumps inside Press; they
  // reach the handler as keys of their own, which is why VK_SHIFT and VK_CONTROL appear in the
  // expected codes.
  InjectKeyDown(VK_SHIFT);
  InjectKeyDown(VK_CONTROL);
  Press(VK_F3);
  InjectKeyUp(VK_CONTROL);
  InjectKeyUp(VK_SHIFT);
  PumpWaitingMessages();
  ASSERT_EQ(a.seen.codes, (std::vector<int16_t>{'A', VK_F2, VK_SHIFT, VK_CONTROL, VK_F3}));
  // With Shift and Control both still held, F3 arrives with the shift state 3.
  EXPECT_EQ(a.seen.shifts.back(), 3);
  // A hidden screen keeps the control that had the focus.
  SetFocus(a.hwnd());
  // Focus goes to the form itself and then back to the box, so the box is the last control that
  // had the focus before the screen is hidden.
  SetFocus(box);
  a.Hide();
  forms::TheForm<ScreenB>().Show();
  a.Show();
  EXPECT_EQ(GetFocus(), box);
}

TEST_F(FormRuntimeTest, EndReleasesEverythingAndHandlesNothingMore) {
  auto& app = forms::Application::Get();
  ScreenA& a = forms::TheForm<ScreenA>();
  // B is loaded before Start, so End has to unload more than the start form.
  forms::TheForm<ScreenB>().Show();
  ASSERT_TRUE(app.Start(a));
  Press(VK_F5);
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.exitStatus(), 0);
  EXPECT_FALSE(a.loaded());
  EXPECT_FALSE(forms::TheForm<ScreenB>().loaded());
  size_t seen = a.seen.codes.size();
  // After End, key messages no longer reach the handler.
  Press(VK_F2);
  EXPECT_EQ(a.seen.codes.size(), seen);
  MSG msg;
  // End leaves WM_QUIT in the queue; PM_NOREMOVE looks at it without taking it.
  ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(FormRuntimeTest, AnErrorLeavingAKeyHandlerIsReportedAndEndsTheProgram) {
  auto& app = forms::Application::Get();
  ScreenA& a = forms::TheForm<ScreenA>();
  ScreenB& b = forms::TheForm<ScreenB>();
  b.Show();
  ASSERT_TRUE(app.Start(a));
  testing::internal::CaptureStderr();
  Press(VK_F1);
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("ScreenA.Form_KeyDown"), std::string::npos) << report;
  EXPECT_NE(report.find("Broken.Gauge1(3)"), std::string::npos) << report;
  EXPECT_NE(report.find(GuidToString(kUnregistered)), std::string::npos) << report;
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.exitStatus(), 1);
  // The Show above loaded B once and F1 unloaded it; nothing loaded it again after the failure.
  EXPECT_EQ(b.loadCount(), 1);  // the step before the failure was done: B was unloaded
  // Broken's failed load leaves it unloaded rather than half built.
  EXPECT_FALSE(forms::TheForm<Broken>().loaded());
}

}  // namespace

namespace {

// Decoded pictures are shared by the content of their bytes: "red" and "crimson" return the same
// bitmap, while "blue" gets its own. A name whose source returns an empty span throws FormsError.
TEST_F(FormRuntimeTest, PicturesWithTheSameBytesShareOneDecodedBitmap) {
  gdi::Bitmap red(4, 3, 0xFF0000), blue(4, 3, 0x0000FF);
  const gdi::Bytes redBytes = *gdi::EncodeBmp(red), blueBytes = *gdi::EncodeBmp(blue);
  const gdi::Bytes redAgain = redBytes;  // the same bytes stored apart
  forms::Application& app = forms::Application::Get();
  app.SetPictureSource([&](std::string_view name) -> std::span<const uint8_t> {
    if (name == "red") return redBytes;
    if (name == "crimson") return redAgain;
    if (name == "blue") return blueBytes;
    return {};
  });
  const gdi::Bitmap& first = app.DecodedPicture("red");
  EXPECT_EQ(&app.DecodedPicture("crimson"), &first);
  EXPECT_EQ(&app.DecodedPicture("red"), &first);
  const gdi::Bitmap& other = app.DecodedPicture("blue");
  EXPECT_NE(&other, &first);
  EXPECT_EQ(first.at(1, 1), 0xFF0000u);
  EXPECT_EQ(other.at(1, 1), 0x0000FFu);
  EXPECT_THROW(app.DecodedPicture("missing"), forms::FormsError);
  // A picture decoded for one painting is the caller's alone.
  gdi::Bitmap own = app.DecodePicture("red");
  EXPECT_NE(own.pixels().data(), first.pixels().data());
  EXPECT_EQ(own.at(0, 0), 0xFF0000u);
}

}  // namespace
