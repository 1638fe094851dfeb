#pragma once
// One screen of the program: a single instance for the whole run, loaded
// (window, surface items and hosted controls created from its definition)
// on its first show and until it is unloaded.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/form_definition.h"
#include "gdi/bitmap.h"
#include "user/win_types.h"

namespace forms {

// A failed show, hide or unload: a run-time error that leaves the key handler.
class FormsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Form {
 public:
  explicit Form(FormDefinition definition);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Loads the screen if it is not loaded, then makes it visible and the
  // active window. Throws FormsError when loading fails (the screen is then
  // left not loaded).
  void Show();
  // Makes the screen invisible; it keeps its window, controls and focus.
  void Hide();
  // Destroys the window and every control; the next show loads anew. Does
  // nothing for a screen that is not loaded.
  void Unload();

  // The key handler: a key pressed while this screen is the active window,
  // whatever control has the focus. Shift: 1 Shift, 2 Ctrl, 4 Alt.
  virtual void Form_KeyDown(int16_t& KeyCode, int16_t Shift) {}

  const std::string& name() const { return name_; }
  const FormDefinition& definition() const { return definition_; }
  bool loaded() const { return static_cast<bool>(window_); }
  bool visible() const;
  HWND hwnd() const { return window_; }
  // How many times the screen has been loaded (a kept screen is not loaded again).
  int loadCount() const { return loadCount_; }
  // The window of a hosted control or picture box by name and index (null when absent).
  HWND ControlWindow(std::string_view name, int16_t index = -1) const;
  // The icon shown for the screen (empty when it has none).
  const gdi::Bitmap& icon() const { return icon_; }

 private:
  struct Loaded;
  static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Load();
  void CreateWindows();
  void DestroyEverything();

  FormDefinition definition_;
  std::string name_;
  HWND window_;
  int loadCount_ = 0;
  gdi::Bitmap icon_;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace forms
