/*
 * Drives the program inside the test process. Start resets the application, makes a per-test
 * folder with a fresh registry, registers the modules by running the registration tool as a child
 * process, then attaches a headless 800 by 600 display and starts on the top menu. Press and
 * PressAll feed keys through the message loop. Active and Visible scan the ten screens by name.
 * TearDown resets the application and checks that every module has been released.
 */
#include "halvor_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "com/activation.h"
#include "embedded_pictures.h"
#include "gdi/image_io.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"

namespace {

// Returns the child's exit status, or -1 when a signal ended it; 127 means execv could not start
// the program.
int RunProgram(std::vector<std::string> argv) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The reset comes before the folder is removed, so nothing loaded from the old registry outlives
// it; a test may call Start again to get a fresh program.
void HalvorTest::Start(bool registerMorlet) {
  forms::Application::Get().Reset();
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
  dir_ = std::filesystem::temp_directory_path() / ("halvor_test_" + std::to_string(getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir_);
  setenv("OCX_REGISTRY", (dir_ / "registry").c_str(), 1);
  if (registerMorlet) {
    // An ASSERT here ends only Start, so the calling test goes on and must not rely on a started
    // program.
    ASSERT_EQ(RunProgram({REGSVR_PATH, MORLET_PATH}), 0);
  }
  ASSERT_EQ(RunProgram({REGSVR_PATH, NIVARO_PATH}), 0);
  ASSERT_EQ(RunProgram({REGSVR_PATH, TESKAR_PATH}), 0);
  AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{800, 600}));
  auto& app = forms::Application::Get();
  app.SetPictureSource(scandemo::EmbeddedPicture);
  activations_.clear();
  app.SetActiveFormListener([this](const forms::Form& form) { activations_.push_back(form.name()); });
  ASSERT_TRUE(app.Start(forms::TheForm<scandemo::Form6>()));
  // Handles the start-up messages before a test presses its first key.
  PumpWaitingMessages();
}

void HalvorTest::TearDown() {
  forms::Application::Get().Reset();
  // Once Reset has dropped every screen, no hosted module may stay loaded.
  EXPECT_EQ(LoadedModuleCount(), 0u);
  ShutdownDisplay();
  std::filesystem::remove_all(dir_);
}

// Pumping after each message lets the key handler finish with the key-down before the key-up
// arrives.
void HalvorTest::Press(WPARAM key) {
  InjectKeyDown(key);
  PumpWaitingMessages();
  InjectKeyUp(key);
  PumpWaitingMessages();
}

void HalvorTest::PressAll(const std::vector<WPARAM>& keys) {
  for (WPARAM key : keys) Press(key);
}

std::string HalvorTest::Active() const {
  HWND active = GetActiveWindow();
  for (const char* name :
       {"Form6", "Form3", "Form2", "Form13", "Form7", "Form16", "Form15", "Form9", "Form1", "Form10"})
    if (forms::Form* form = Screen(name); form && form->loaded() && form->hwnd() == active) return name;
  return "";
}

std::vector<std::string> HalvorTest::Visible() const {
  std::vector<std::string> visible;
  for (const char* name :
       {"Form6", "Form3", "Form2", "Form13", "Form7", "Form16", "Form15", "Form9", "Form1", "Form10"})
    if (forms::Form* form = Screen(name); form && form->visible()) visible.push_back(name);
  return visible;
}

void HalvorTest::SaveScreen(const std::string& name) const {
  const char* out = std::getenv("TEST_OUTPUT_DIR");
  if (!out) return;
  // Pumps first so pending paints reach the surface; a failed write is ignored.
  PumpWaitingMessages();
  (void)gdi::WritePng(GetScreenSurface(), (std::filesystem::path(out) / (name + ".png")).string());
}
