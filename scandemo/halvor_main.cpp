// Halvor: shows the top menu on an 800 x 600 borderless window and pages
// between the screens with F1 to F5 until F5 on the top menu ends it.
//   halvor [--snapshots FOLDER]   also writes FOLDER/<screen>.png each time a screen comes up
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "embedded_pictures.h"
#include "forms/application.h"
#include "gdi/image_io.h"
#include "screen_frame.h"
#include "screens.h"
#include "user/display.h"
#include "user/message_loop.h"
#include "user/sdl_display.h"

int main(int argc, char** argv) {
  std::filesystem::path snapshots;
  if (argc == 3 && std::strcmp(argv[1], "--snapshots") == 0) {
    snapshots = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: halvor [--snapshots FOLDER]\n");
    return 2;
  }

  SdlDisplay* sdl = nullptr;
  try {
    auto display = std::make_unique<SdlDisplay>(SIZE{800, 600}, std::string(scandemo::kCaption), true);
    sdl = display.get();
    AttachDisplay(std::move(display));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "halvor: no display: %s\n", error.what());
    return 1;
  }

  forms::Application& app = forms::Application::Get();
  app.SetPictureSource(scandemo::EmbeddedPicture);
  std::string pendingSnapshot;
  app.SetActiveFormListener([sdl, &pendingSnapshot](const forms::Form& form) {
    sdl->SetTitle(std::string(form.definition().caption));
    sdl->SetIcon(form.icon());
    pendingSnapshot = form.name();
  });

  int status = app.exitStatus();
  if (app.Start(forms::TheForm<scandemo::Form6>())) {
    status = app.Run([&] {
      if (snapshots.empty() || pendingSnapshot.empty()) return;
      PumpWaitingMessages();  // let the new screen paint first
      std::error_code ignored;
      std::filesystem::create_directories(snapshots, ignored);
      if (auto written = gdi::WritePng(GetScreenSurface(), (snapshots / (pendingSnapshot + ".png")).string()); !written)
        std::fprintf(stderr, "halvor: %s\n", written.error().c_str());
      pendingSnapshot.clear();
    });
  } else {
    status = app.exitStatus();
  }
  app.Reset();
  ShutdownDisplay();
  return status;
}
