#pragma once
// Ends the process at once when the X connection under SDL's window is lost
// (the server ended, as at a logout, or a remote display dropped): it names
// the display on standard error and exits with status 1 (Xlib's own).
//
// Xlib's own answer to a lost connection is exit(), which runs the static
// destructors: the window system's destroys the SDL display, SDL destroys
// its window and waits in XIfEvent for a reply that never comes, spinning a
// core for good. Nothing can be done on a dead connection, so the handler
// ends the process with _exit (after flushing stdio): no destructor, no SDL
// teardown, no call into the connection. Since it never returns, no later
// exit path (a signal's, the normal end) can reach the dead connection
// either, and nothing needs to remember that it was lost. (libX11's newer
// XSetIOErrorExitHandler would let the program go on instead; SDL could not
// go on without the connection, so it is not used.)
//
// SDL loads libX11 itself and links no X headers into us: the handler is
// installed through dlsym on the libX11 SDL has loaded, and only when SDL's
// video driver is X11 (nothing is done for the dummy or Wayland drivers).
// SDL2 installs no I/O error handler of its own; the one there was before
// is put back when this object goes.

class LostXConnectionExit {
 public:
  // Call once SDL's video subsystem is up.
  LostXConnectionExit();
  ~LostXConnectionExit();
  LostXConnectionExit(const LostXConnectionExit&) = delete;
  LostXConnectionExit& operator=(const LostXConnectionExit&) = delete;

 private:
  using IOErrorHandler = int (*)(struct _XDisplay*);
  using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

  void* libX11_ = nullptr;  // held so that the library stays loaded while the handler is in it
  SetIOErrorHandler set_ = nullptr;
  IOErrorHandler previous_ = nullptr;
};
