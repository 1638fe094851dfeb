/*
 * Loads, shows, hides and unloads one screen built from a FormDefinition. Load paints every label,
 * image, line and the background into one bitmap, then CreateWindows makes the popup window that
 * repaints from that bitmap, a picture-box child window for each PictureBox item and an activated
 * OLE object for each HostedControl item. The Loaded block holds everything that exists only while
 * the screen is loaded, and DestroyEverything tears it down, so Show can call Load again after
 * Unload. Hide remembers which child had the focus and Show gives it back, falling back to the
 * first picture box or the screen window.
 */
#include "forms/form.h"

#include <map>
#include <vector>

#include "base/codepage.h"
#include "com/activation.h"
#include "com/stream.h"
#include "control_site.h"
#include "forms/application.h"
#include "forms/surface_painter.h"
#include "forms/twips.h"
#include "gdi/fast_paths.h"
#include "ole/embedding.h"
#include "picture_box.h"
#include "user/focus.h"
#include "user/paint.h"
#include "user/window.h"

namespace forms {

namespace {

constexpr const char* kFormClass = "FormsScreen";
// Every screen is laid out for one 800 x 600 area.
constexpr SIZE kScreenSize{800, 600};

// Gives "name(index)" when the index is zero or more and the bare name when it is negative:
// ("Text1", 2) gives "Text1(2)" and ("Text1", -1) gives "Text1".
std::string ItemName(std::string_view name, int16_t index) {
  std::string s(name);
  if (index >= 0) s += "(" + std::to_string(index) + ")";
  return s;
}

// Each edge is converted from twips on its own, not the width, so two items whose edges meet in
// twips also meet in pixels.
RECT PixelRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  return RECT{TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(left + width), TwipsToPixels(top + height)};
}

}  // namespace

// Everything that exists only while the screen is loaded; a null loaded_ means the screen is
// unloaded.
struct Form::Loaded {
  struct Hosted {
    std::string name;
    int16_t index;
    ComPtr<IOleObject> object;
    HWND window;
  };
  gdi::Bitmap surface;
  std::vector<Hosted> controls;
  std::vector<std::pair<std::string, HWND>> pictureBoxes;
  HWND focus;  // the control that held the focus when the screen was hidden
};

// name_ is read from the moved-in definition_, so definition_ must stay declared before name_ in
// the class.
Form::Form(FormDefinition definition) : definition_(std::move(definition)), name_(definition_.name) {}

Form::~Form() { DestroyEverything(); }

bool Form::visible() const { return loaded() && IsWindowVisible(window_); }

// Hosted controls match on both name and index, while picture boxes match on name alone, whatever
// the index. The result is null when the screen is unloaded or nothing matches.
HWND Form::ControlWindow(std::string_view name, int16_t index) const {
  if (!loaded_) return HWND();
  for (const auto& c : loaded_->controls)
    if (c.name == name && c.index == index) return c.window;
  for (const auto& [boxName, window] : loaded_->pictureBoxes)
    if (boxName == name) return window;
  return HWND();
}

LRESULT Form::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The pointer is attached only after CreateWindowEx returns, so messages sent during creation
  // see null.
  Form* form = reinterpret_cast<Form*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      if (form && form->loaded_) PaintClientPixels(hwnd, form->loaded_->surface);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;  // the surface covers the whole client area
    case WM_CLOSE: return 0;       // screens are closed by their keys only
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void Form::Show() {
  // Loads on first use, and Load may throw. A remembered focus is used only if it is still a live
  // child of this screen; otherwise the first picture box in list order gets it, or the screen
  // itself when there is none.
  if (!loaded()) Load();
  ShowWindow(window_, SW_SHOW);
  SetActiveWindow(window_);
  HWND focus = loaded_->focus;
  if (!focus || !IsWindow(focus) || !IsChild(window_, focus))
    focus = loaded_->pictureBoxes.empty() ? window_ : loaded_->pictureBoxes.front().second;
  SetFocus(focus);
  Application::Get().NoteActive(*this);
}

void Form::Hide() {
  if (!loaded()) return;
  HWND focus = GetFocus();
  // Only a focus inside this screen is remembered, so a focus elsewhere leaves the last saved one
  // in place.
  if (focus && IsChild(window_, focus)) loaded_->focus = focus;
  ShowWindow(window_, SW_HIDE);
}

void Form::Unload() { DestroyEverything(); }

void Form::Load() {
  Application& app = Application::Get();
  if (!definition_.icon.empty()) icon_ = app.DecodedIcon(definition_.icon);
  loaded_ = std::make_unique<Loaded>();
  // On any failure the partly built state is torn down before the error goes on, which leaves the
  // screen unloaded. loadCount_ counts only complete loads.
  try {
    // The pictures are decoded straight into the surface and not kept beside it.
    std::span<const uint8_t> background;
    // A named background must exist up front. Its bytes go to PaintSurface, which decodes them
    // whichever path it takes.
    if (!definition_.background.empty()) {
      background = app.Picture(definition_.background);
      if (background.empty())
        throw FormsError("the picture \"" + std::string(definition_.background) + "\" is missing");
    }
    // Looks up an item picture's bytes and throws when one is missing. PaintSurface uses it only
    // on the fast path and the decoded-picture lookup otherwise.
    auto bytes = [&](std::string_view name) {
      std::span<const uint8_t> found = app.Picture(name);
      if (found.empty()) throw FormsError("the picture \"" + std::string(name) + "\" is missing");
      return found;
    };
    loaded_->surface = PaintSurface(
        definition_, kScreenSize, [&](std::string_view name) -> const gdi::Bitmap& { return app.DecodedPicture(name); },
        background, bytes);
    CreateWindows();
  } catch (...) {
    DestroyEverything();
    throw;
  }
  ++loadCount_;
}

void Form::CreateWindows() {
  WNDCLASS existing;
  // The window class is registered once per process and reused by later screens.
  if (!GetClassInfo(kFormClass, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = WindowProc;
    wc.lpszClassName = kFormClass;
    RegisterClass(wc);
  }
  window_ = CreateWindowEx(0, kFormClass, Utf8ToCp932(definition_.caption), WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                           kScreenSize.cx, kScreenSize.cy, HWND(), 0, nullptr, nullptr);
  if (!window_) throw FormsError(name_ + ": the window cannot be created");
  // Lets WindowProc find this form so it can paint the surface.
  SetWindowLongPtr(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  // In list order: a new child goes below the older ones, so earlier items lie above.
  Application& app = Application::Get();
  // One class object per class for the whole screen: the registry is asked
  // once per class, not once per control (a screen hosts up to 28 of one class).
  std::map<CLSID, ComPtr<IClassFactory>> factories;
  for (const Item& item : definition_.items) {
    if (const PictureBox* box = std::get_if<PictureBox>(&item)) {
      // The box paints its picture once into its own bitmap, which keeps it.
      HWND window;
      if (gdi::FastPathsEnabled()) {
        // Decoded straight into the box's own bitmap.
        std::span<const uint8_t> bytes = box->picture.empty() ? std::span<const uint8_t>() : app.Picture(box->picture);
        if (!box->picture.empty() && bytes.empty())
          throw FormsError("the picture \"" + std::string(box->picture) + "\" is missing");
        window = CreatePictureBox(window_, *box, bytes);
      } else {
        const gdi::Bitmap picture = box->picture.empty() ? gdi::Bitmap() : app.DecodePicture(box->picture);
        window = CreatePictureBox(window_, *box, picture);
      }
      if (!window) throw FormsError(name_ + ": the picture box " + std::string(box->name) + " cannot be created");
      loaded_->pictureBoxes.emplace_back(std::string(box->name), window);
    }
    const HostedControl* hosted = std::get_if<HostedControl>(&item);
    if (!hosted) continue;
    const std::string what =
        name_ + "." + ItemName(hosted->name, hosted->index) + " (class " + GuidToString(hosted->clsid) + ")";
    // The reference is the map slot itself: an empty slot is filled by CoGetClassObject and then
    // reused by every later control of the same class.
    ComPtr<IClassFactory>& factory = factories[hosted->clsid];
    std::string why;
    HRESULT hr = factory ? S_OK : CoGetClassObject(hosted->clsid, IClassFactory::kIid, factory.PutVoid(), &why);
    ComPtr<IOleObject> object;
    if (SUCCEEDED(hr)) hr = factory->CreateInstance(nullptr, IOleObject::kIid, object.PutVoid());
    // `why` holds the activation layer's own text when it gave one; otherwise the HRESULT is
    // described.
    if (FAILED(hr)) throw FormsError("cannot create " + what + ": " + (why.empty() ? DescribeHResult(hr) : why));
    ComPtr<ControlSite> site = MakeComObject<ControlSite>(hosted->index);
    object->SetClientSite(site.Get());
    // The control is recorded before its properties load and before it activates, so a throw below
    // still lets DestroyEverything close it.
    loaded_->controls.push_back({std::string(hosted->name), hosted->index, object, HWND()});
    if (ComPtr<IPersistStreamInit> persist = object.As<IPersistStreamInit>()) {
      ComPtr<MemoryStream> stream = MakeComObject<MemoryStream>(hosted->stream);
      hr = persist->Load(stream.Get());
      if (FAILED(hr)) throw FormsError("cannot load the stored properties of " + what + ": " + DescribeHResult(hr));
    }
    RECT position = PixelRect(hosted->left, hosted->top, hosted->width, hosted->height);
    // The object gets its size in HIMETRIC, taken from the pixel rectangle, before Activate places
    // it.
    object->SetExtent(SIZE{PixelsToHimetric(position.Width()), PixelsToHimetric(position.Height())});
    hr = object->Activate(window_, position);
    if (FAILED(hr)) throw FormsError("cannot activate " + what + ": " + DescribeHResult(hr));
    // Stores the control's window in the entry just pushed.
    object->GetWindow(&loaded_->controls.back().window);
  }
}

// This can be called any number of times, since afterwards window_ and loaded_ are null. Controls
// are closed while the screen window still exists. Destroying the screen window then takes the
// picture-box children with it.
void Form::DestroyEverything() {
  if (loaded_) {
    // Controls first, each closed (its window and site gone) before it is released.
    for (auto& control : loaded_->controls) {
      if (control.object) control.object->Close();
      control.object.Reset();
    }
  }
  if (window_) DestroyWindow(window_);
  window_ = HWND();
  loaded_.reset();
}

}  // namespace forms
