/*
 * Installs an Xlib I/O error handler through the libX11 that SDL has already loaded. The handler
 * names the lost display and ends the process with _exit. The destructor restores the previous
 * handler.
 */
#include "lost_x_connection_exit.h"

#include <SDL2/SDL_video.h>
#include <dlfcn.h>
#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kLostDisplayExitStatus = 1;

// Read by the handler, which gets only the connection.
const char* (*g_displayString)(struct _XDisplay*) = nullptr;

int EndProcess(struct _XDisplay* display) {
  // The name is null when XDisplayString was not found, and then prints as (unnamed).
  const char* name = g_displayString && display ? g_displayString(display) : nullptr;
  std::fprintf(stderr, "%s: lost the X display %s (its server ended or the connection broke)\n",
               program_invocation_short_name, name && *name ? name : "(unnamed)");
  std::fflush(nullptr);  // what the program printed is not lost with it
  _exit(kLostDisplayExitStatus);
}

}  // namespace

LostXConnectionExit::LostXConnectionExit() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // RTLD_NOLOAD only finds a libX11 that is already loaded. Without one, nothing is installed and
  // the destructor does nothing.
  libX11_ = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!libX11_) return;
  set_ = reinterpret_cast<SetIOErrorHandler>(dlsym(libX11_, "XSetIOErrorHandler"));
  g_displayString = reinterpret_cast<const char* (*)(struct _XDisplay*)>(dlsym(libX11_, "XDisplayString"));
  if (!set_) {
    dlclose(libX11_);
    libX11_ = nullptr;
    return;
  }
  // The old handler is kept so that the destructor can put it back.
  previous_ = set_(EndProcess);
}

LostXConnectionExit::~LostXConnectionExit() {
  if (!libX11_) return;
  set_(previous_);
  g_displayString = nullptr;
  dlclose(libX11_);
}
