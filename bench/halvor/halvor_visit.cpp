// Halvor as the program runs it, in a process of its own, for the benchmarks:
//   halvor_visit headless|sdl first SCREEN [--pause MS]    one line: microseconds from the key
//                                                            that opens SCREEN to its last window painted
//   halvor_visit headless|sdl kept SCREEN N [--pause MS]   N lines: the same key with SCREEN kept loaded
// --pause: the timed key comes MS milliseconds after the program went idle,
// as a user's does (without it, at once).
// "sdl" runs on the real SDL window ($DISPLAY), each key's work presented.
// Like Halvor it keeps pixel memory blocks ready, and before the timed key it
// does what Halvor's loop does before it waits for a key.
// The registry is the one $OCX_REGISTRY names. Exits 1 when a screen did not come up.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "embedded_pictures.h"
#include "forms/application.h"
#include "gdi/pixel_memory.h"
#include "screen_visits.h"
#include "screens.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/sdl_display.h"

namespace {

// One key press as the message loop takes it: down, handled, every paint done and presented.
void Press(WPARAM key) {
  InjectKeyDown(key);
  PumpWaitingMessages();
  InjectKeyUp(key);
  PumpWaitingMessages();
}

double TimedPress(WPARAM key) {
  auto start = std::chrono::steady_clock::now();
  Press(key);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

bool Showing(std::string_view screen) {
  forms::Form* form = forms::Application::Get().Find(screen);
  return form && form->visible();
}

int Usage() {
  std::fprintf(
      stderr, "usage: halvor_visit headless|sdl first SCREEN [--pause MS] | headless|sdl kept SCREEN N [--pause MS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string display = argv[1], mode = argv[2], screen = argv[3];
  int next = 4;
  const int samples = mode == "kept" && argc > next ? std::atoi(argv[next++]) : 1;
  int pauseMs = 0;
  if (argc == next + 2 && std::strcmp(argv[next], "--pause") == 0) {
    pauseMs = std::atoi(argv[next + 1]);
    next += 2;
  }
  if ((display != "headless" && display != "sdl") || (mode != "first" && mode != "kept") || samples < 1 ||
      pauseMs < 0 || next != argc)
    return Usage();
  auto visit = FindVisit(mode == "first" ? FirstVisits() : KeptSwitches(), screen);
  if (!visit) {
    std::fprintf(stderr, "halvor_visit: no %s visit to %s\n", mode.c_str(), screen.c_str());
    return 2;
  }

  if (display == "sdl") AttachDisplay(std::make_unique<SdlDisplay>(SIZE{800, 600}, "halvor_visit", true));
  else AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{800, 600}));
  gdi::KeepPixelBlocksReady(scandemo::kReadyPixelBlocks);
  forms::Application& app = forms::Application::Get();
  app.SetPictureSource(scandemo::EmbeddedPicture);
  if (!app.Start(forms::TheForm<scandemo::Form6>())) return 1;
  PumpWaitingMessages();
  for (WPARAM key : visit->path) Press(key);

  int status = 0;
  for (int i = 0; i < samples && status == 0; ++i) {
    DoIdleWork();  // as the loop does before it waits for the user's key
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    double micros = TimedPress(visit->key);
    if (!Showing(visit->screen)) {
      std::fprintf(stderr, "halvor_visit: %s did not come up\n", screen.c_str());
      status = 1;
      break;
    }
    std::printf("%.1f\n", micros);
    for (WPARAM key : visit->back) Press(key);
  }
  std::fflush(stdout);
  app.Reset();
  ShutdownDisplay();
  return status;
}
