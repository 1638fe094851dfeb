#pragma once
// The forms runtime of the one program: the screens' single instances, the
// delivery of key-down events to the active screen, the start, the end and
// the report of a run-time error that no handler caught.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "forms/form.h"
#include "user/messages.h"

namespace forms {

// The bytes of a named picture (a BMP or icon file); empty when there is none.
using PictureSource = std::function<std::span<const uint8_t>(std::string_view name)>;
// Told each time a screen becomes the active one (for the display's title and icon).
using ActiveFormListener = std::function<void(const Form&)>;

class Application {
 public:
  static Application& Get();

  void SetPictureSource(PictureSource source) { pictures_ = std::move(source); }
  std::span<const uint8_t> Picture(std::string_view name) const;
  // Decoded once and kept, one bitmap for every name with the same bytes (the
  // legend pictures); throw FormsError when the picture is missing or unreadable.
  const gdi::Bitmap& DecodedPicture(std::string_view name);
  // Decoded afresh and not kept: for a picture a screen paints once into a
  // bitmap of its own (background, picture box), which then is its only copy.
  gdi::Bitmap DecodePicture(std::string_view name) const;
  const gdi::Bitmap& DecodedIcon(std::string_view name);
  void SetActiveFormListener(ActiveFormListener listener) { listener_ = std::move(listener); }
  void NoteActive(const Form& form) const;

  // The single instance of screen class T, created on its first reference.
  template <class T>
  T& Instance() {
    std::unique_ptr<Form>& slot = instances_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }
  // The instance of the screen named `name`, or null when it was never referenced.
  Form* Find(std::string_view name) const;

  // Shows the start-up screen and takes key events from then on. False (after
  // the error is reported and everything released) when the start-up screen
  // cannot be loaded.
  bool Start(Form& startup);
  // Runs the message loop until the program ends; returns the exit status.
  // `afterEachMessage` (when given) runs after every message handled.
  int Run(const std::function<void()>& afterEachMessage = {});
  // Ends the program at once: every screen and hosted control is released,
  // their modules are unloaded, and no further event is handled.
  void End(int status = 0);
  bool ended() const { return ended_; }
  int exitStatus() const { return status_; }

  // Releases every instance and starts over (for tests).
  void Reset();

  // What an uncaught run-time error does: reported on standard error, then the end with status 1.
  void ReportAndEnd(const std::string& where, const std::string& what);

 private:
  Application() = default;
  bool DeliverKey(const MSG& msg);
  void ReleaseEverything();

  std::unordered_map<std::type_index, std::unique_ptr<Form>> instances_;
  PictureSource pictures_;
  // Looked up by a picture's bytes without copying them.
  struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
  };
  std::unordered_map<std::string, gdi::Bitmap, BytesHash, std::equal_to<>> decoded_;  // by the picture's bytes
  std::unordered_map<std::string, gdi::Bitmap> icons_;
  ActiveFormListener listener_;
  bool started_ = false;
  bool ended_ = false;
  int status_ = 0;
};

// The single instance of screen class T (created on first reference).
template <class T>
T& TheForm() {
  return Application::Get().Instance<T>();
}

}  // namespace forms
