#include "x11_frame.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

struct X11Frame::State {
  ::Display* display = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  int width = 0, height = 0;
  // The request number of the last frame sent and not yet known to be read (0: none).
  unsigned long inFlight = 0;
};

namespace {

bool g_requestFailed = false;
int NoteFailure(::Display*, XErrorEvent*) {
  g_requestFailed = true;
  return 0;
}

// Runs `requests` and waits for the server's answer, a failure noted instead
// of Xlib's default of ending the process (the server may refuse to attach
// memory, or to give a window's pixels).
template <class Requests>
bool RunCaught(::Display* display, Requests requests) {
  XSync(display, False);
  g_requestFailed = false;
  auto previous = XSetErrorHandler(NoteFailure);
  const bool ran = requests();
  XSync(display, False);
  XSetErrorHandler(previous);
  return ran && !g_requestFailed;
}

// The image's memory given back on both sides.
void Release(X11Frame::State& s, bool attached) {
  if (attached) {
    XShmDetach(s.display, &s.segment);
    XSync(s.display, False);
  }
  if (s.segment.shmaddr && s.segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(s.segment.shmaddr);
  if (s.image) {
    s.image->data = nullptr;  // the segment is not Xlib's to free
    XDestroyImage(s.image);
  }
  if (s.gc) XFreeGC(s.display, s.gc);
}

}  // namespace

X11Frame::X11Frame(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<X11Frame> X11Frame::Open(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto s = std::make_unique<State>();
  s->display = info.info.x11.display;
  s->window = info.info.x11.window;
  s->width = width;
  s->height = height;
  XWindowAttributes attributes;
  if (!XShmQueryExtension(s->display) || !XGetWindowAttributes(s->display, s->window, &attributes)) return nullptr;
  const Visual* visual = attributes.visual;
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF)
    return nullptr;
  s->image = XShmCreateImage(s->display, attributes.visual, 24, ZPixmap, nullptr, &s->segment, width, height);
  if (!s->image || s->image->bits_per_pixel != 32 || s->image->byte_order != LSBFirst ||
      s->image->bytes_per_line != width * 4) {
    Release(*s, false);
    return nullptr;
  }
  s->segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(s->image->bytes_per_line) * height, IPC_CREAT | 0600);
  if (s->segment.shmid < 0) {
    Release(*s, false);
    return nullptr;
  }
  s->segment.shmaddr = s->image->data = static_cast<char*>(shmat(s->segment.shmid, nullptr, 0));
  s->segment.readOnly = False;
  const bool mapped = s->segment.shmaddr != reinterpret_cast<char*>(-1);
  const bool attached = mapped && RunCaught(s->display, [&] { return XShmAttach(s->display, &s->segment) != 0; });
  // The segment goes when both sides have let it go, also when the process ends.
  shmctl(s->segment.shmid, IPC_RMID, nullptr);
  if (!attached) {
    Release(*s, false);
    return nullptr;
  }
  s->gc = XCreateGC(s->display, s->window, 0, nullptr);
  return std::unique_ptr<X11Frame>(new X11Frame(std::move(s)));
}

X11Frame::~X11Frame() {
  WaitTaken();
  Release(*state_, true);
}

uint32_t* X11Frame::pixels() const { return reinterpret_cast<uint32_t*>(state_->image->data); }

void X11Frame::Show(int x, int y, int width, int height) {
  State& s = *state_;
  XShmPutImage(s.display, s.window, s.gc, s.image, x, y, x, y, static_cast<unsigned>(width),
               static_cast<unsigned>(height), False);
  s.inFlight = NextRequest(s.display) - 1;
  XFlush(s.display);
  ++framesSent_;
}

void X11Frame::WaitTaken() {
  State& s = *state_;
  if (s.inFlight == 0) return;
  // Requests are carried out in order: an answer to a later one, read while
  // SDL took its events, means the frame has been read already.
  if (LastKnownRequestProcessed(s.display) < s.inFlight) {
    XSync(s.display, False);
    ++serverWaits_;
  }
  s.inFlight = 0;
}

bool X11Frame::ReadWindow(uint32_t* into) {
  WaitTaken();
  State& s = *state_;
  XImage* shown = nullptr;
  RunCaught(s.display, [&] {
    shown = XGetImage(s.display, s.window, 0, 0, static_cast<unsigned>(s.width), static_cast<unsigned>(s.height),
                      AllPlanes, ZPixmap);
    return shown != nullptr;
  });
  if (!shown) return false;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) into[static_cast<size_t>(y) * s.width + x] = XGetPixel(shown, x, y) & 0xFFFFFF;
  XDestroyImage(shown);
  return true;
}
