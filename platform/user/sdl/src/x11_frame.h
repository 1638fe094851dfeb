#pragma once
// The SDL window's frame memory shared with its X server (MIT-SHM). The
// windows paint straight into it; showing a changed rectangle hands the
// request to the server and returns at once, without a round trip. The
// server reads the memory when it carries the request out, so the memory
// must not be written again before that: WaitTaken() returns once it has
// (usually long since, and then without asking the server).
// Kept apart from the window system's headers: Xlib's names (Display,
// Window, None) would clash with them.
#include <cstdint>
#include <memory>

struct SDL_Window;

class X11Frame {
 public:
  // Null where the window is not on X11, the server cannot share memory,
  // or its pixels are not 0x00RRGGBB in 32 bits (the screen surface's layout).
  static std::unique_ptr<X11Frame> Open(SDL_Window* window, int width, int height);
  ~X11Frame();
  X11Frame(const X11Frame&) = delete;
  X11Frame& operator=(const X11Frame&) = delete;

  // width x height pixels, rows width pixels apart.
  uint32_t* pixels() const;
  // Sends the rectangle to the window; does not wait for the server.
  void Show(int x, int y, int width, int height);
  // Returns once the server has read everything shown so far.
  void WaitTaken();
  // What the server's window shows (width x height, 0x00RRGGBB); false when
  // the server cannot give it (the window not mapped or not wholly on screen).
  bool ReadWindow(uint32_t* into);

  // For tests: the frames sent, and the times WaitTaken had to ask the server.
  uint64_t framesSent() const { return framesSent_; }
  uint64_t serverWaits() const { return serverWaits_; }

  struct State;  // the X side, known only to the source

 private:
  explicit X11Frame(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
  uint64_t framesSent_ = 0;
  uint64_t serverWaits_ = 0;
};
