#include "user/sdl_display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/codepage.h"

#include "help/winhelp.h"
#include "lost_x_connection_exit.h"
#include "sdl_cursors.h"
#include "sdl_key_map.h"
#include "user/input.h"
#include "user/message_loop.h"

struct SdlDisplay::Impl {
  // Made once SDL's video is up; goes last, after SDL has closed the connection.
  std::unique_ptr<LostXConnectionExit> lostConnectionExit;
  std::string title;
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlCursors> cursors = std::make_unique<SdlCursors>();  // freed before SDL shuts down
  const gdi::Bitmap* lastScreen = nullptr;
  // The window's surface, asked for once: once the windows paint straight
  // into its pixels it must never be replaced (SDL frees the old one when
  // asked again after a size change).
  SDL_Surface* surface = nullptr;
  bool frameShared = false;

  SDL_Surface* Surface() { return frameShared ? surface : SDL_GetWindowSurface(window); }
};

namespace {

void DeliverKey(const SDL_KeyboardEvent& key, bool down) {
  std::optional<WPARAM> vk = VirtualKeyFromSdl(key.keysym.sym);
  if (!vk) return;
  if (down) {
    InjectKeyDown(*vk, key.timestamp);
  } else {
    InjectKeyUp(*vk, key.timestamp);
  }
}

// Keys give their ASCII characters through translation; text beyond ASCII
// (an input method's Japanese) arrives here and goes in as code page 932
// bytes, a double-byte character as two WM_CHARs, lead byte first.
void DeliverText(const char* utf8, uint32_t time) {
  std::string_view text(utf8);
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
  for (char byte : Utf8ToCp932(text)) InjectChar(static_cast<unsigned char>(byte), time);
}

std::optional<MouseButton> ButtonFromSdl(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

SdlDisplay::SdlDisplay(SIZE size, std::string title, bool borderless) : size_(size), impl_(std::make_unique<Impl>()) {
  impl_->title = std::move(title);
  // The window's own surface, without a GPU renderer behind it: nothing
  // here needs OpenGL, and a software GL's worker threads would only get in
  // the way (they can deadlock at exit under the sanitizers).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that brings the window the focus is a click too, as on the
  // desktop these windows come from: without this SDL drops a button press
  // that arrives within 10 ms of the window taking the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  impl_->lostConnectionExit = std::make_unique<LostXConnectionExit>();
  impl_->window = SDL_CreateWindow(impl_->title.c_str(), 0, 0, size.cx, size.cy,
                                   SDL_WINDOW_SHOWN | (borderless ? SDL_WINDOW_BORDERLESS : 0));
  if (impl_->window) impl_->surface = SDL_GetWindowSurface(impl_->window);
  if (!impl_->window || !impl_->surface) {
    std::string error = SDL_GetError();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("SDL: " + error);
  }
  // There is no help viewer: a request shows as a note in the title.
  Impl* impl = impl_.get();
  SetHelpPresenter([impl](const HelpRequest& request) {
    SDL_SetWindowTitle(impl->window, (impl->title + "  [" + DescribeHelpRequest(request) + "]").c_str());
  });
}

SdlDisplay::~SdlDisplay() {
  SetHelpPresenter(nullptr);
  impl_->cursors.reset();
  SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlDisplay::PumpInput(bool wait) {
  SDL_Event event;
  bool have = wait ? SDL_WaitEvent(&event) == 1 : SDL_PollEvent(&event) == 1;
  while (have) {
    switch (event.type) {
      case SDL_KEYDOWN: DeliverKey(event.key, true); break;
      case SDL_KEYUP: DeliverKey(event.key, false); break;
      case SDL_TEXTINPUT: DeliverText(event.text.text, event.text.timestamp); break;
      case SDL_MOUSEMOTION: InjectMouseMove(POINT{event.motion.x, event.motion.y}, event.motion.timestamp); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (std::optional<MouseButton> button = ButtonFromSdl(event.button.button))
          InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN, POINT{event.button.x, event.button.y},
                            event.button.timestamp);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && impl_->lastScreen)
          Present(*impl_->lastScreen, impl_->lastScreen->bounds());
        break;
      case SDL_QUIT: PostQuitMessage(0); break;
      default: break;
    }
    have = SDL_PollEvent(&event) == 1;
  }
  return true;
}

gdi::Pixel* SdlDisplay::FrameBuffer() {
  SDL_Surface* s = impl_->Surface();
  // SDL's RGB888 is 0x00RRGGBB in 32 bits, the screen surface's own layout;
  // rows must follow each other without padding.
  if (!s || s->format->format != SDL_PIXELFORMAT_RGB888 || s->w != size_.cx || s->h != size_.cy ||
      s->pitch != static_cast<int>(size_.cx * sizeof(gdi::Pixel)) || SDL_MUSTLOCK(s))
    return nullptr;
  impl_->surface = s;
  impl_->frameShared = true;
  return static_cast<gdi::Pixel*>(s->pixels);
}

void SdlDisplay::Present(const gdi::Bitmap& screen, const RECT& dirty) {
  impl_->lastScreen = &screen;
  SDL_Surface* surface = impl_->Surface();
  if (!surface || screen.width() != size_.cx || screen.height() != size_.cy) return;
  // Only the changed rectangle is converted and sent to the window.
  RECT r;
  const RECT whole{0, 0, size_.cx, size_.cy};
  if (!IntersectRect(&r, dirty, whole)) return;
  const int width = r.right - r.left, height = r.bottom - r.top;
  const SDL_Rect changed{r.left, r.top, width, height};
  if (screen.pixels().data() == surface->pixels) {
    // The windows painted straight into the window's surface.
    SDL_UpdateWindowSurfaceRects(impl_->window, &changed, 1);
    return;
  }
  const gdi::Pixel* from = screen.pixels().data() + static_cast<size_t>(r.top) * size_.cx + r.left;
  uint8_t* to = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(r.top) * surface->pitch +
                static_cast<size_t>(r.left) * surface->format->BytesPerPixel;
  // Pixels are 0x00RRGGBB: SDL's RGB888 layout.
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, from, static_cast<int>(size_.cx * sizeof(gdi::Pixel)),
                    surface->format->format, to, surface->pitch);
  SDL_UpdateWindowSurfaceRects(impl_->window, &changed, 1);
}

void SdlDisplay::ShowCursorShape(HCURSOR cursor) {
  SDL_Cursor* sdlCursor = cursor ? impl_->cursors->For(cursor) : nullptr;
  if (!sdlCursor) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_SetCursor(sdlCursor);
  SDL_ShowCursor(SDL_ENABLE);
}

void SdlDisplay::SetTitle(const std::string& title) {
  impl_->title = title;
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

void SdlDisplay::SetIcon(const gdi::Bitmap& icon) {
  // SDL ignores a null icon and keeps the one before, so "no icon" is shown
  // as a blank one: 32 x 32 fully transparent pixels.
  constexpr int kBlankSize = 32;
  const bool blank = icon.empty();
  const int width = blank ? kBlankSize : icon.width(), height = blank ? kBlankSize : icon.height();
  std::vector<uint32_t> argb(static_cast<size_t>(width) * height, 0);
  if (!blank) {
    // Pixels are 0x00RRGGBB; the icon is opaque.
    argb.assign(icon.pixels().begin(), icon.pixels().end());
    for (uint32_t& p : argb) p |= 0xFF000000u;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(impl_->window, surface);
  SDL_FreeSurface(surface);
}

gdi::Bitmap SdlDisplay::ReadBack() const {
  gdi::Bitmap shown(size_.cx, size_.cy);
  SDL_Surface* surface = impl_->Surface();
  if (!surface) return shown;
  SDL_ConvertPixels(size_.cx, size_.cy, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGB888, shown.pixels().data(), static_cast<int>(size_.cx * sizeof(gdi::Pixel)));
  for (gdi::Pixel& p : shown.pixels()) p &= 0x00FFFFFF;
  return shown;
}
