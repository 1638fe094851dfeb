/*
 * Keeps one owned instance of each screen class for the whole run and routes key-down messages to
 * the active screen. Start installs a hook that sends each message to DeliverKey, which finds the
 * loaded screen whose window is active and calls its Form_KeyDown. An exception from a start-up
 * show or a key handler goes to ReportAndEnd, which prints it and calls End. End unloads every
 * screen, frees unused control modules and posts the quit that stops Run. Decoded pictures are
 * cached by their bytes and icons by their name, until Reset clears both caches and the instances.
 */
#include "forms/application.h"

#include <errno.h>

#include <cstdio>

#include "com/activation.h"
#include "gdi/image_io.h"
#include "user/focus.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

namespace forms {

Application& Application::Get() {
  static Application app;
  return app;
}

// Without a picture source, every name yields an empty span, which DecodePicture reports as
// missing.
std::span<const uint8_t> Application::Picture(std::string_view name) const {
  return pictures_ ? pictures_(name) : std::span<const uint8_t>();
}

gdi::Bitmap Application::DecodePicture(std::string_view name) const {
  std::span<const uint8_t> bytes = Picture(name);
  if (bytes.empty()) throw FormsError("the picture \"" + std::string(name) + "\" is missing");
  gdi::ImageResult<gdi::Bitmap> bitmap = gdi::DecodeBmp(bytes);
  if (!bitmap) throw FormsError("the picture \"" + std::string(name) + "\" cannot be read: " + bitmap.error());
  return std::move(*bitmap);
}

// The key is the picture's own bytes, so two names with identical bytes share one bitmap. Lookup
// goes through the transparent hash without copying the bytes; they are copied into a key only on
// the first decode. Elements of an unordered_map keep their address when the map grows, so a
// returned reference stays valid until Reset clears the cache.
const gdi::Bitmap& Application::DecodedPicture(std::string_view name) {
  std::span<const uint8_t> bytes = Picture(name);
  std::string_view key(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (auto found = decoded_.find(key); found != decoded_.end()) return found->second;
  return decoded_.emplace(std::string(key), DecodePicture(name)).first->second;
}

// Icons are cached by name rather than by bytes, and only the decoded icon's colour bitmap is
// kept.
const gdi::Bitmap& Application::DecodedIcon(std::string_view name) {
  std::string key(name);
  if (auto found = icons_.find(key); found != icons_.end()) return found->second;
  std::span<const uint8_t> bytes = Picture(name);
  if (bytes.empty()) throw FormsError("the icon \"" + std::string(name) + "\" is missing");
  gdi::ImageResult<gdi::Icon> icon = gdi::DecodeIcoBest(bytes, 32);
  if (!icon) throw FormsError("the icon \"" + std::string(name) + "\" cannot be read: " + icon.error());
  return icons_.emplace(key, std::move(icon->color)).first->second;
}

void Application::NoteActive(const Form& form) const {
  if (listener_) listener_(form);
}

// A screen exists only after its first Instance<T> call, so a name never referenced yields null.
Form* Application::Find(std::string_view name) const {
  for (const auto& [type, form] : instances_)
    if (form && form->name() == name) return form.get();
  return nullptr;
}

bool Application::Start(Form& startup) {
  started_ = true;
  // The hook is installed before the first show, so keys pressed while the start-up screen opens
  // already reach a handler.
  SetPreTranslateHook([this](MSG& msg) { return DeliverKey(msg); });
  try {
    startup.Show();
  } catch (const std::exception& error) {
    ReportAndEnd("the start-up screen " + startup.name(), error.what());
    return false;
  }
  return true;
}

int Application::Run(const std::function<void()>& afterEachMessage) {
  MSG msg;
  int got = 0;
  // GetMessage returns zero for the quit message and a negative value on failure. Only in the zero
  // case is the quit's wParam taken as the exit code.
  while (!ended_ && (got = GetMessage(&msg, HWND(), 0, 0)) > 0) {
    ProcessMessage(msg);
    if (afterEachMessage && !ended_) afterEachMessage();
  }
  int code = got == 0 ? static_cast<int>(msg.wParam) : 0;
  // Runs End when the loop stopped on a quit that End did not post. When End already ran, the
  // status it recorded is returned unchanged.
  if (!ended_) End(code);
  return status_;
}

bool Application::DeliverKey(const MSG& msg) {
  if (ended_) return true;  // nothing is handled after the end
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  // The screen active now, not the one the key was queued for: a held key's
  // repeats follow the screens it opens.
  HWND active = GetActiveWindow();
  Form* form = nullptr;
  for (const auto& [type, candidate] : instances_)
    if (candidate && candidate->loaded() && candidate->hwnd() == active) form = candidate.get();
  if (!form) return false;
  int16_t keyCode = static_cast<int16_t>(msg.wParam);
  // A negative GetKeyState result means the key is down. Ctrl together with Shift, for example,
  // gives 2 | 1 = 3.
  int16_t shift = static_cast<int16_t>((GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
                                       (GetKeyState(VK_MENU) < 0 ? 4 : 0));
  try {
    form->Form_KeyDown(keyCode, shift);
  } catch (const std::exception& error) {
    ReportAndEnd(form->name() + ".Form_KeyDown", error.what());
  }
  // Returns whether the handler's call ended the program.
  return ended_;
}

void Application::ReportAndEnd(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: run-time error in %s: %s\n", program_invocation_short_name, where.c_str(), what.c_str());
  std::fflush(stderr);
  End(1);
}

void Application::ReleaseEverything() {
  // Screens stay in the map; Unload does nothing for one that is not loaded.
  for (auto& [type, form] : instances_)
    if (form) form->Unload();
  // Only now, with every control released, can their modules go.
  CoFreeUnusedLibraries();
}

void Application::End(int status) {
  // Later calls change nothing, so the first status recorded is the one Run returns.
  if (ended_) return;
  ended_ = true;
  status_ = status;
  ReleaseEverything();
  PostQuitMessage(status);
}

void Application::Reset() {
  ReleaseEverything();
  instances_.clear();
  decoded_.clear();
  icons_.clear();
  // Removes the hook only when Start installed it.
  if (started_) SetPreTranslateHook(nullptr);
  started_ = false;
  ended_ = false;
  status_ = 0;
}

}  // namespace forms
