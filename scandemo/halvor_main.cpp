// Halvor: shows the top menu on an 800 x 600 borderless window and pages
// between the screens with F1 to F5 until F5 on the top menu ends it.
//   halvor [--snapshots FOLDER]   also writes FOLDER/<screen>.png each time a screen comes up
//                                 (one that cannot be written is named, and the exit status is 1)
// Before the window opens it checks that every control class the screens host
// can be created, and ends with status 1 naming those that cannot. Ended by
// SIGTERM or SIGINT, it exits with 128 + the signal's number; a signal it was
// started with ignored stays ignored.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/replace_file.h"
#include "embedded_pictures.h"
#include "forms/application.h"
#include "gdi/image_io.h"
#include "gdi/pixel_memory.h"
#include "hosted_classes.h"
#include "screen_frame.h"
#include "screens.h"
#include "user/display.h"
#include "user/message_loop.h"
#include "user/sdl_display.h"

namespace {

// The module files of this build (separated by |), offered to name the one to register.
#ifndef HALVOR_MODULES
#define HALVOR_MODULES ""
#endif

std::vector<std::string> BuildModules() {
  std::vector<std::string> modules;
  std::string list = HALVOR_MODULES;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find('|', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) modules.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return modules;
}

// The display library turns SIGTERM and SIGINT into a quit request; this
// notes which signal it was (and hands on to the library's handler) so that
// the exit status can say so.
volatile sig_atomic_t g_endingSignal = 0;
struct sigaction g_previous[2];

void NoteSignal(int signal) {
  g_endingSignal = signal;
  const struct sigaction& previous = g_previous[signal == SIGINT ? 0 : 1];
  if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
  } else {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
}

// Which of SIGINT and SIGTERM the program was started with ignored (a
// background job in a script ignores SIGINT): those stay ignored.
struct InheritedIgnores {
  bool interrupt = false, terminate = false;
};

InheritedIgnores IgnoredAtStart() {
  struct sigaction current {};
  InheritedIgnores ignored;
  ignored.interrupt = sigaction(SIGINT, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
  ignored.terminate = sigaction(SIGTERM, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
  return ignored;
}

void NoteEndingSignals(const InheritedIgnores& ignored) {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  if (!ignored.interrupt) sigaction(SIGINT, &action, &g_previous[0]);
  if (!ignored.terminate) sigaction(SIGTERM, &action, &g_previous[1]);
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  const InheritedIgnores ignored = IgnoredAtStart();
  std::filesystem::path snapshots;
  if (argc == 3 && std::strcmp(argv[1], "--snapshots") == 0) {
    snapshots = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: halvor [--snapshots FOLDER]\n");
    return 2;
  }

  // A screen that cannot host its controls is found now, not when a user opens it.
  if (auto missing = scandemo::UnavailableClasses(scandemo::HostedClasses(), BuildModules()); !missing.empty()) {
    std::fputs(scandemo::DescribeUnavailable(missing).c_str(), stderr);
    return 1;
  }

  // The window appears while the display library starts; a signal in that
  // moment waits (blocked) until our handler stands in front of the library's.
  sigset_t ending, before;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  sigprocmask(SIG_BLOCK, &ending, &before);
  SdlDisplay* sdl = nullptr;
  try {
    auto display = std::make_unique<SdlDisplay>(SIZE{800, 600}, std::string(scandemo::kCaption), true);
    sdl = display.get();
    AttachDisplay(std::move(display));
    NoteEndingSignals(ignored);
    sigprocmask(SIG_SETMASK, &before, nullptr);
  } catch (const std::exception& error) {
    sigprocmask(SIG_SETMASK, &before, nullptr);
    std::fprintf(stderr, "halvor: no display: %s\n", error.what());
    return 1;
  }

  gdi::KeepPixelBlocksReady(scandemo::kReadyPixelBlocks);
  forms::Application& app = forms::Application::Get();
  app.SetPictureSource(scandemo::EmbeddedPicture);
  std::string pendingSnapshot;
  app.SetActiveFormListener([sdl, &pendingSnapshot](const forms::Form& form) {
    sdl->SetTitle(std::string(form.definition().caption));
    sdl->SetIcon(form.icon());
    pendingSnapshot = form.name();
  });

  int status = app.exitStatus();
  bool snapshotFailed = false;
  if (app.Start(forms::TheForm<scandemo::Form6>())) {
    status = app.Run([&] {
      if (snapshots.empty() || pendingSnapshot.empty()) return;
      PumpWaitingMessages();  // let the new screen paint first
      std::error_code ignored;
      std::filesystem::create_directories(snapshots, ignored);
      if (auto written = gdi::WritePng(GetScreenSurface(), (snapshots / (pendingSnapshot + ".png")).string());
          !written) {
        std::fprintf(stderr, "halvor: %s\n", written.error().c_str());
        snapshotFailed = true;
      }
      pendingSnapshot.clear();
    });
  } else {
    status = app.exitStatus();
  }
  app.Reset();
  ShutdownDisplay();
  if (g_endingSignal) return 128 + g_endingSignal;
  return status == 0 && snapshotFailed ? 1 : status;
}
