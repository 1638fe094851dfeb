/*
 * Hosts one control at a time in a form window on a display, a headless 1024 x 768 one unless
 * another is given, and drives it through script lines. Run hands each line to RunCommand, which
 * splits it into words and dispatches to a command method. Commands other than create and load
 * need a hosted control, and field, apply and help also need an open property page. Create
 * releases any earlier control, creates the class, loads or initialises its state, hooks its
 * events when its type information describes them, and activates it at its own extent. Every
 * result and every failure goes out as one line through the output callback; an error line carries
 * a code, a help context and a text.
 */
#include "container_session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/codepage.h"
#include "base/numeric.h"
#include "base/regular_file.h"
#include "base/replace_file.h"
#include "com/activation.h"
#include "com/connection.h"
#include "com/error_info.h"
#include "com/registration.h"
#include "gdi/image_io.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "help/winhelp.h"
#include "ole/extent.h"
#include "ole/picture.h"
#include "ole/property_frame.h"
#include "script_words.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/window.h"
#include "value_text.h"

namespace {

// The window class of the form, registered in the constructor; the form parents every activated
// control and property page.
constexpr const char* kFormClass = "ContainerForm";

// The container's side: run mode, no control arrays.
class Site final : public ComObject<IOleClientSite> {
 public:
  // Only the user-mode ambient is answered, always true; every other ambient property reports
  // DISP_E_MEMBERNOTFOUND.
  HRESULT GetAmbientProperty(DISPID id, Variant* value) override {
    if (id != DISPID_AMBIENT_USERMODE) return DISP_E_MEMBERNOTFOUND;
    *value = Variant(true);
    return S_OK;
  }
  // Every control gets index 0, as the container builds no arrays of controls.
  HRESULT GetControlIndex(int32_t* index) override {
    *index = 0;
    return S_OK;
  }
};

// Parses the whole text as a 32-bit integer. Base 0 accepts decimal, 0x hex and leading-zero
// octal, so "0x10" gives 16 and "010" gives 8. Trailing characters such as "12a", values outside
// int32, and anything stol throws on, such as empty text, all give false and leave *out untouched.
bool ToInt(const std::string& text, int32_t* out) {
  try {
    size_t used = 0;
    long v = std::stol(text, &used, 0);
    if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return false;
    *out = static_cast<int32_t>(v);
    return true;
  } catch (...) {
    return false;
  }
}

// A missing file, an open error and a path that is not a regular file each get their own reason in
// *why. The read is capped at kMaxStoredStreamBytes: a failed read with errno EFBIG is reported as
// larger than the cap, and any other errno by its message.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
  RegularFile file = RegularFile::Open(path);
  switch (file.status()) {
    case RegularFile::Status::kOpen: break;
    case RegularFile::Status::kMissing: *why = "cannot read " + path + ": no such file"; return false;
    case RegularFile::Status::kError: *why = "cannot read " + path + ": " + std::strerror(file.error()); return false;
    default: *why = "cannot read " + path + ": not a regular file"; return false;
  }
  // A larger file is no stream a control saved.
  if (!file.ReadAll(*bytes, kMaxStoredStreamBytes)) {
    *why = "cannot read " + path +
           (errno == EFBIG ? ": larger than any stored stream (" + std::to_string(kMaxStoredStreamBytes) + " bytes)"
                           : ": " + std::string(std::strerror(errno)));
    return false;
  }
  return true;
}

}  // namespace

// Uses the given display or a 1024 x 768 headless one, registers the grey form class, and creates
// a visible form the size of the whole screen, into which controls and pages are later activated.
ContainerSession::ContainerSession(Output out, std::unique_ptr<Display> display) : out_(std::move(out)) {
  AttachDisplay(display ? std::move(display) : std::make_unique<HeadlessDisplay>(SIZE{1024, 768}));
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = kFormClass;
  wc.background = RGB(192, 192, 192);
  RegisterClass(wc);
  SIZE screen = GetDisplay()->ScreenSize();
  form_ = CreateWindowEx(0, kFormClass, "ctlcontainer", WS_VISIBLE, 0, 0, screen.cx, screen.cy, nullptr, 0, nullptr,
                         nullptr);
  // The hosted control sees its window's messages before translation.
  SetPreTranslateHook([this](MSG& msg) {
    // Each message is first offered to the hosted control's in-place active object. The hook
    // returns true only when that object answers S_OK; with no control, or one lacking the
    // interface, it returns false.
    ComPtr<IOleInPlaceActiveObject> active = control_ ? control_.As<IOleInPlaceActiveObject>() : nullptr;
    return active && active->TranslateAccelerator(&msg) == S_OK;
  });
}

// The hook captures this, so it is removed before anything else. Then the control is released, the
// display shut down, and modules no longer in use unloaded.
ContainerSession::~ContainerSession() {
  SetPreTranslateHook(nullptr);
  Release();
  ShutdownDisplay();
  CoFreeUnusedLibraries();
}

// Tears down in reverse of setup: the page is deactivated, the connection is unadvised with the
// saved cookie before the sink goes, and the object is closed before its pointers drop. The raw
// description pointers are cleared before the type library they came from is released. Each step
// checks for null, so this also runs with nothing hosted.
void ContainerSession::Release() {
  if (page_) page_->Deactivate();
  page_.Reset();
  if (point_) point_->Unadvise(cookie_);
  point_.Reset();
  sink_.Reset();
  if (object_) object_->Close();
  object_.Reset();
  persist_.Reset();
  control_.Reset();
  dispatchDesc_ = eventsDesc_ = nullptr;
  library_.Reset();
  window_ = {};
}

// Guard for the commands that need a control: prints one error line coded 0x8000FFFF when nothing
// is hosted.
bool ContainerSession::Hosting() {
  if (control_) return true;
  out_("error 0x8000FFFF 0 no control: create or load one first");
  return false;
}

// For DISP_E_EXCEPTION with details, the control's own scode, help context and description replace
// hr. Otherwise the context is 0 and an empty text falls back on DescribeHResult. The 16-byte
// buffer holds "0x", eight hex digits and the terminator.
void ContainerSession::PrintError(HRESULT hr, const EXCEPINFO* info, const std::string& text) {
  char code[16];
  if (hr == DISP_E_EXCEPTION && info) {
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(info->scode));
    out_(std::string("error ") + code + " " + std::to_string(info->dwHelpContext) + " " +
         info->bstrDescription.ToUtf8());
    return;
  }
  std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(hr));
  out_(std::string("error ") + code + " 0 " + (text.empty() ? DescribeHResult(hr) : text));
}

// Names come from the events interface description when there is one. An unknown event prints its
// DISPID, and an argument without a name prints as argN; an event 5 with two arguments and no
// description gives "event 5 arg0=... arg1=...".
void ContainerSession::PrintEvent(DISPID id, std::span<Variant> args) {
  const MemberDesc* event = eventsDesc_ ? eventsDesc_->FindMember(id) : nullptr;
  std::string line = "event " + (event ? event->name : std::to_string(id));
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = event && i < event->params.size() ? event->params[i].name : "arg" + std::to_string(i);
    line += " " + name + "=" + FormatValue(args[i]);
  }
  out_(line);
}

// Any earlier control is released first, so a failed create or load leaves nothing hosted.
void ContainerSession::Create(const std::string& classText, const std::vector<uint8_t>* stream) {
  Release();
  CLSID clsid;
  std::string why;
  HRESULT hr = CLSIDFromString(classText, &clsid, &why);
  ComPtr<IUnknown> object;
  // A class text that cannot be parsed skips CoCreateInstance; why then carries the reason from
  // whichever of the two steps failed.
  if (SUCCEEDED(hr)) hr = CoCreateInstance(clsid, &object, &why);
  if (FAILED(hr)) return PrintError(hr, nullptr, why);
  // A class may be served and still be no control: it is hosted only with
  // properties by name, embedding and a stream.
  control_ = object.As<IDispatch>();
  object_ = object.As<IOleObject>();
  persist_ = object.As<IPersistStreamInit>();
  // The first missing interface, in this order, is named in the error, and the object is released.
  const char* lacking = !control_ ? "IDispatch" : !object_ ? "IOleObject" : !persist_ ? "IPersistStreamInit" : nullptr;
  if (lacking) {
    Release();
    return PrintError(
        E_NOINTERFACE, nullptr,
        classText + " " + GuidToString(clsid) + " is not a control this container can host: it has no " + lacking);
  }
  auto site = MakeComObject<Site>();
  object_->SetClientSite(site.Get());
  // Discards any stale error description, so the one taken after a failed Load or InitNew belongs
  // to this step.
  TakeErrorDescription();
  if (stream) {
    auto in = MakeComObject<MemoryStream>(*stream);
    hr = persist_->Load(in.Get());
  } else {
    hr = persist_->InitNew();
  }
  if (FAILED(hr)) {
    Release();
    // The control says which property, at which offset, and what it expected.
    return PrintError(hr, nullptr, TakeErrorDescription());
  }

  // Names for printing come from the control's registered type information.
  ComPtr<ITypeInfo> info;
  // Type information is optional: without it both description pointers stay null, members print
  // without names, and no events are hooked.
  if (SUCCEEDED(control_->GetTypeInfo(0, LOCALE_ENGLISH_US, info.Put())) &&
      SUCCEEDED(info->GetContainingTypeLib(library_.Put()))) {
    dispatchDesc_ = info->Interface();
    if (const CoClassDesc* coclass = library_->Description().FindCoClass(clsid))
      eventsDesc_ = library_->Description().FindInterface(coclass->eventsIid);
  }
  if (eventsDesc_) {
    // The sink forwards every event to PrintEvent. It is advised only when the control has a
    // connection point for the events interface, and cookie_ keeps the connection for Release to
    // undo.
    sink_ = MakeComObject<EventSink>(eventsDesc_->iid, [this](DISPID id, std::span<Variant> args) {
      PrintEvent(id, args);
      return S_OK;
    });
    if (auto container = control_.As<IConnectionPointContainer>();
        container && SUCCEEDED(container->FindConnectionPoint(eventsDesc_->iid, point_.Put())))
      point_->Advise(static_cast<IDispatch*>(sink_.Get()), &cookie_);
  }

  // The control's own extent, clamped by TakeExtent, decides the activation rectangle. Messages
  // from the activation are pumped before the result line is printed.
  TakeExtent();
  object_->Activate(form_, RECT{0, 0, width_, height_});
  object_->GetWindow(&window_);
  PumpWaitingMessages();
  out_(std::string(stream ? "loaded " : "created ") + classText + " " + GuidToString(clsid) + " " +
       std::to_string(width_) + " x " + std::to_string(height_));
}

// True for names ending in "Color", such as "BackColor"; "Color" alone counts too. Get then prints
// the value as a colour.
bool ContainerSession::IsColour(const std::string& name) const {
  return name.size() >= 5 && name.compare(name.size() - 5, 5, "Color") == 0;
}

// The value text becomes a variant through ParseValue. Messages are pumped only after a successful
// put, so a repaint happens before the echo line.
void ContainerSession::Put(const std::string& name, const std::string& value) {
  EXCEPINFO error;
  HRESULT hr = DispatchCall(control_.Get()).Put(Bstr::FromUtf8(name).str(), ParseValue(value), &error);
  if (FAILED(hr)) return PrintError(hr, &error);
  PumpWaitingMessages();
  out_(name + " := " + value);
}

// The file is loaded as a picture object and handed to the property as an IDispatch variant; a
// load failure prints its reason and puts nothing.
void ContainerSession::PutPicture(const std::string& name, const std::string& file) {
  ComPtr<IDispatch> picture;
  std::string why;
  if (HRESULT hr = LoadPictureFile(file, IID_IDispatch, picture.PutVoid(), &why); FAILED(hr))
    return PrintError(hr, nullptr, why);
  EXCEPINFO error;
  HRESULT hr = DispatchCall(control_.Get()).Put(Bstr::FromUtf8(name).str(), Variant(picture.Get()), &error);
  if (FAILED(hr)) return PrintError(hr, &error);
  PumpWaitingMessages();
  out_(name + " := picture " + file);
}

// A get pumps no messages: reading a property is not expected to draw.
void ContainerSession::Get(const std::string& name) {
  EXCEPINFO error;
  Variant value;
  HRESULT hr = DispatchCall(control_.Get()).Get(Bstr::FromUtf8(name).str(), &value, &error);
  if (FAILED(hr)) return PrintError(hr, &error);
  out_(name + " = " + FormatValue(value, IsColour(name)));
}

// Each argument word becomes a variant. A call whose result stays empty prints "called Name"; any
// other result prints as "Name = value".
void ContainerSession::Call(const std::string& name, const std::vector<std::string>& args) {
  std::vector<Variant> values;
  for (const auto& a : args) values.push_back(ParseValue(a));
  EXCEPINFO error;
  Variant result;
  HRESULT hr = DispatchCall(control_.Get()).Call(Bstr::FromUtf8(name).str(), values, &result, &error);
  if (FAILED(hr)) return PrintError(hr, &error);
  PumpWaitingMessages();
  out_(result.vt() == VT_EMPTY ? "called " + name : name + " = " + FormatValue(result));
}

// command.Written() is reached only after the file has been replaced, so every early return skips
// it. Passing true to Save asks the control to clear its dirty flag.
void ContainerSession::Save(const std::string& file) {
  FileCommand command(filesNotWritten_);
  auto stream = MakeComObject<MemoryStream>();
  TakeErrorDescription();
  HRESULT hr = persist_->Save(stream.Get(), true);
  if (FAILED(hr)) return PrintError(hr, nullptr, TakeErrorDescription());
  std::string why;
  if (!ReplaceFile(file, stream->bytes(), &why)) return PrintError(STG_E_WRITEFAULT, nullptr, why);
  command.Written();
  out_("saved " + std::to_string(stream->bytes().size()) + " bytes");
}

namespace {
// A white bitmap of w x h with a context drawing into it.
struct Picture {
  // Selects the bitmap into the context and keeps the bitmap it replaced; the destructor restores
  // that before deleting, since a bitmap still selected into a context must not be deleted.
  explicit Picture(std::shared_ptr<gdi::Bitmap> p) : pixels(std::move(p)) {
    bitmap = CreateBitmapOver(pixels);
    previous = dc.SelectObject(bitmap);
  }
  ~Picture() {
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  // Null, with the reason, when no bitmap of that size can be made.
  static std::unique_ptr<Picture> Make(int32_t w, int32_t h, std::string* why) {
    try {
      return std::make_unique<Picture>(std::make_shared<gdi::Bitmap>(w, h, 0xFFFFFF));
    } catch (const std::bad_alloc&) {
      *why = "not enough memory";
    } catch (const std::exception& e) {
      *why = e.what();
    }
    *why = "cannot make the picture: " + *why;
    return nullptr;
  }
  std::shared_ptr<gdi::Bitmap> pixels;
  gdi::DeviceContext dc;
  HBITMAP bitmap, previous;
};
}  // namespace

// Draws the control straight into a white bitmap of its current size and writes it as PNG. A zero
// width or height is refused before any bitmap is made.
void ContainerSession::Paint(const std::string& file) {
  FileCommand command(filesNotWritten_);
  auto view = control_.As<IViewObject>();
  if (!view) return PrintError(E_NOINTERFACE, nullptr, "the control has no view");
  if (width_ == 0 || height_ == 0)
    return PrintError(
        E_UNEXPECTED, nullptr,
        "the control has no size (" + std::to_string(width_) + " x " + std::to_string(height_) + "): nothing to paint");
  std::string why;
  auto picture = Picture::Make(width_, height_, &why);
  if (!picture) return PrintError(E_OUTOFMEMORY, nullptr, why);
  TakeErrorDescription();
  HRESULT hr = view->Draw(picture->dc.handle(), RECT{0, 0, width_, height_});
  if (FAILED(hr)) return PrintError(hr, nullptr, TakeErrorDescription());
  if (auto written = gdi::WritePng(*picture->pixels, file); !written)
    return PrintError(STG_E_WRITEFAULT, nullptr, written.error());
  command.Written();
  out_("painted " + std::to_string(width_) + " x " + std::to_string(height_) + " " + file);
}

// Records the control's drawing in a metafile at the given size, then plays it onto a white
// bitmap, so the PNG shows what the control records rather than what it draws directly. RunCommand
// passes only positive sizes. The recording is closed before Draw's result is checked, so the
// metafile is deleted on every path.
void ContainerSession::Metafile(int32_t width, int32_t height, const std::string& file) {
  FileCommand command(filesNotWritten_);
  auto view = control_.As<IViewObject>();
  if (!view) return PrintError(E_NOINTERFACE, nullptr, "the control has no view");
  std::string why;
  auto picture = Picture::Make(width, height, &why);
  if (!picture) return PrintError(E_OUTOFMEMORY, nullptr, why);
  gdi::MetafileDC recording;
  TakeErrorDescription();
  HRESULT hr = view->Draw(recording.handle(), RECT{0, 0, width, height});
  HMETAFILE metafile = recording.Close();
  if (FAILED(hr)) {
    DeleteMetaFile(metafile);
    return PrintError(hr, nullptr, TakeErrorDescription());
  }
  PlayMetaFile(picture->dc, metafile);
  DeleteMetaFile(metafile);
  if (auto written = gdi::WritePng(*picture->pixels, file); !written)
    return PrintError(STG_E_WRITEFAULT, nullptr, written.error());
  command.Written();
  out_("metafile " + std::to_string(width) + " x " + std::to_string(height) + " " + file);
}

// Pixels are converted to HIMETRIC for SetExtent, and the extent is then read back, so the printed
// size can differ from the one asked for. A size of zero passes the check.
void ContainerSession::Size(int32_t width, int32_t height) {
  if (width < 0 || height < 0) return PrintError(E_INVALIDARG, nullptr, "a size is never negative");
  HRESULT hr = object_->SetExtent(SIZE{PixelsToHimetric(width), PixelsToHimetric(height)});
  if (FAILED(hr)) return PrintError(hr, nullptr, "the control refuses the size");
  // The control may keep a smaller size than asked for: the largest control is bounded.
  TakeExtent();
  object_->Activate(form_, RECT{0, 0, width_, height_});
  PumpWaitingMessages();
  out_("size " + std::to_string(width_) + " x " + std::to_string(height_));
}

// extent starts at zero, so if GetExtent leaves it untouched the size is 0 x 0, which Paint
// refuses. Values below 0 clamp to 0 and values above kMaxControlPixels clamp to it.
void ContainerSession::TakeExtent() {
  SIZE extent{};
  object_->GetExtent(&extent);
  width_ = std::clamp(HimetricToPixels(extent.cx), 0, kMaxControlPixels);
  height_ = std::clamp(HimetricToPixels(extent.cy), 0, kMaxControlPixels);
}

// Maps a point from the control window's client coordinates to screen coordinates, which the
// injected mouse input takes.
POINT ContainerSession::Screen(int32_t x, int32_t y) const {
  POINT p{x, y};
  ClientToScreen(window_, &p);
  return p;
}

void ContainerSession::Click(int32_t x, int32_t y) {
  // Each input is delivered before the next: a press takes the capture first.
  InjectMouseButton(MouseButton::Left, true, Screen(x, y));
  PumpWaitingMessages();
  InjectMouseButton(MouseButton::Left, false, Screen(x, y));
  PumpWaitingMessages();
  out_("clicked " + std::to_string(x) + " " + std::to_string(y));
}

// A press, one move straight to the end point, then a release, each pumped before the next, as in
// Click.
void ContainerSession::Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  InjectMouseButton(MouseButton::Left, true, Screen(x1, y1));
  PumpWaitingMessages();
  InjectMouseMove(Screen(x2, y2));
  PumpWaitingMessages();
  InjectMouseButton(MouseButton::Left, false, Screen(x2, y2));
  PumpWaitingMessages();
  out_("dragged " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
       std::to_string(y2));
}

// Focus goes to the control's window first, so the injected key down and key up reach it.
void ContainerSession::Key(uint32_t vk) {
  SetFocus(window_);
  InjectKeyDown(vk);
  PumpWaitingMessages();
  InjectKeyUp(vk);
  PumpWaitingMessages();
  out_("key " + std::to_string(vk));
}

// Only S_OK from IsDirty prints True; S_FALSE and any failure print False.
void ContainerSession::Modified() {
  out_(std::string("modified = ") + (persist_->IsDirty() == S_OK ? "True" : "False"));
}

// Indexes the control's list of page classes; an index outside it reports how many pages there
// are. Any open page is deactivated first, so at most one is open. The new page gets the control
// as its single object and is activated at a fixed rectangle on the form.
void ContainerSession::Page(int32_t index) {
  auto specify = control_.As<ISpecifyPropertyPages>();
  std::vector<CLSID> pages;
  if (!specify || FAILED(specify->GetPages(&pages)))
    return PrintError(E_NOINTERFACE, nullptr, "the control names no pages");
  if (index < 0 || static_cast<size_t>(index) >= pages.size())
    return PrintError(E_INVALIDARG, nullptr, "the control has " + std::to_string(pages.size()) + " pages");
  if (page_) page_->Deactivate();
  page_.Reset();
  // As the property frame makes them: the standard font, colour and picture
  // pages in-process, every other page through the registry.
  HRESULT hr = CreatePropertyPage(pages[static_cast<size_t>(index)], &page_);
  if (FAILED(hr)) return PrintError(hr, nullptr);
  if (!page_) return PrintError(E_NOINTERFACE, nullptr, "the page object is no property page");
  IDispatch* objects[] = {control_.Get()};
  page_->SetObjects(1, objects);
  if (FAILED(hr = page_->Activate(form_, RECT{0, 100, 420, 330}))) return PrintError(hr, nullptr);
  PumpWaitingMessages();
  std::string caption;
  page_->GetCaption(&caption);
  out_("page " + std::to_string(index) + " " + caption);
}

bool ContainerSession::HasPage() {
  if (page_) return true;
  out_("error 0x8000FFFF 0 no page: open one with page N first");
  return false;
}

// The field's dialog code decides how the text is applied. A button is checked by "1" or "True"
// and unchecked by anything else; an edit field takes the text through Utf8ToCp932. Any other
// field is treated as a list and needs an integer item index.
void ContainerSession::Field(int32_t id, const std::string& text) {
  HWND dialog;
  page_->GetWindow(&dialog);
  HWND field = GetDlgItem(dialog, id);
  if (!field) return PrintError(E_INVALIDARG, nullptr, "the page has no field " + std::to_string(id));
  LRESULT code = SendMessage(field, WM_GETDLGCODE, 0, 0);
  int32_t number = 0;
  if (code & DLGC_BUTTON) {
    SendMessage(field, BM_SETCHECK, text == "1" || text == "True" ? BST_CHECKED : BST_UNCHECKED, 0);
  } else if (code & DLGC_HASSETSEL) {
    SetWindowText(field, Utf8ToCp932(text));
  } else if (ToInt(text, &number)) {
    // A list: the item index, chosen as a user would (the page hears of it).
    SendMessage(field, CB_SETCURSEL, static_cast<WPARAM>(number), 0);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE notification is sent to the
    // dialog explicitly.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE), static_cast<LPARAM>(field.id));
  } else {
    return PrintError(E_INVALIDARG, nullptr, "a list field takes an item index");
  }
  out_("field " + std::to_string(id) + " := " + text);
}

// The page writes its fields into the control; a failure with exception details prints the
// control's own code and text.
void ContainerSession::Apply() {
  EXCEPINFO error;
  HRESULT hr = page_->Apply(&error);
  if (FAILED(hr)) return PrintError(hr, &error);
  PumpWaitingMessages();
  out_("applied");
}

// Acts like F1 on a field: focus goes to the field, or to the page itself when it has no field
// with that id, and WM_HELP is sent with the id. The recorded requests are cleared first, so only
// requests from this message count, and the last of them is printed.
void ContainerSession::Help(int32_t id) {
  HWND dialog;
  page_->GetWindow(&dialog);
  HWND field = GetDlgItem(dialog, id);
  SetFocus(field ? field : dialog);
  ClearHelpRequests();
  HELPINFO info;
  info.iCtrlId = id;
  info.hItemHandle = field;
  SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  if (RecordedHelpRequests().empty()) return out_("help none");
  const HelpRequest& request = RecordedHelpRequests().back();
  out_("help " + Cp932ToUtf8(request.file) + " " + std::to_string(request.data));
}

// Asks the control to open its properties through the standard verb; the result line is printed
// once DoVerb has returned.
void ContainerSession::PropertiesVerb() {
  if (!Hosting()) return;
  HRESULT hr = object_->DoVerb(OLEIVERB_PROPERTIES, form_);
  if (FAILED(hr)) return PrintError(hr, nullptr, "the control opens no property frame");
  out_("properties closed");
}

// The same as the script line "call AboutBox", after the hosting check.
void ContainerSession::AboutBox() {
  if (!Hosting()) return;
  Call("AboutBox", {});
}

// Returns RunCommand's result, or true after an exception, which is turned into one error line, so
// a throwing command never ends the script.
bool ContainerSession::Run(const std::string& line) {
  // Whatever a command runs into, the script goes on: one error line for it.
  try {
    return RunCommand(line);
  } catch (const std::bad_alloc&) {
    PrintError(E_OUTOFMEMORY, nullptr, "not enough memory for: " + line);
  } catch (const std::exception& e) {
    PrintError(E_FAIL, nullptr, std::string(e.what()) + ": " + line);
  }
  return true;
}

// Returns false for a line that cannot be split, a refused guard, a value that cannot be taken, or
// an unknown command or wrong arguments. It returns true for a comment, an empty line, or a
// dispatched command, even one that printed an error itself.
bool ContainerSession::RunCommand(const std::string& line) {
  std::vector<ScriptWord> words;
  std::string why;
  if (!SplitScriptLine(line, &words, &why)) {
    PrintError(E_INVALIDARG, nullptr, why + ": " + line);
    return false;
  }
  // A comment is an unquoted first word that starts with "#"; a quoted word starting with "#" is
  // read as a command name.
  if (words.empty() || (!words[0].quoted && words[0].text[0] == '#')) return true;
  std::vector<std::string> w;
  for (const auto& word : words) w.push_back(word.text);
  const std::string& command = w[0];
  int32_t a = 0, b = 0, c = 0, d = 0;
  // args(n) means exactly n words after the command; "size 10 20" satisfies args(2).
  auto args = [&](size_t n) { return w.size() == n + 1; };
  // A value (put, field) runs to the end of the line.
  std::string value;
  // On failure the error line is printed here, and the caller returns false before running the
  // command.
  auto valueFrom = [&](size_t n) {
    if (ValueFrom(line, words, n, &value, &why)) return true;
    PrintError(E_INVALIDARG, nullptr, why + ": " + line);
    return false;
  };

  if (command == "create" && args(1)) {
    Create(w[1], nullptr);
  } else if (command == "load" && args(2)) {
    std::vector<uint8_t> bytes;
    // A file that cannot be read prints an error but still returns true, and leaves any earlier
    // control hosted.
    if (!ReadFileBytes(w[2], &bytes, &why)) PrintError(STG_E_READFAULT, nullptr, why);
    else Create(w[1], &bytes);
  } else if (!Hosting()) {
    // Any command other than create and load ends here when nothing is hosted; Hosting has already
    // printed the error.
    return false;
  } else if (command == "put" && w.size() >= 3) {
    if (!valueFrom(2)) return false;
    Put(w[1], value);
  } else if (command == "picture" && args(2)) {
    PutPicture(w[1], w[2]);
  } else if (command == "get" && args(1)) {
    Get(w[1]);
  } else if (command == "call" && w.size() >= 2) {
    Call(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
  } else if (command == "save" && args(1)) {
    Save(w[1]);
  } else if (command == "paint" && args(1)) {
    Paint(w[1]);
  } else if (command == "metafile" && args(3) && ToInt(w[1], &a) && ToInt(w[2], &b) && a > 0 && b > 0) {
    // Only positive sizes reach Metafile; a zero or negative one falls through to the
    // unknown-command error.
    Metafile(a, b, w[3]);
  } else if (command == "size" && args(2) && ToInt(w[1], &a) && ToInt(w[2], &b)) {
    // Negative sizes get past parsing here and are refused inside Size.
    Size(a, b);
  } else if (command == "click" && args(2) && ToInt(w[1], &a) && ToInt(w[2], &b)) {
    Click(a, b);
  } else if (command == "drag" && args(4) && ToInt(w[1], &a) && ToInt(w[2], &b) && ToInt(w[3], &c) && ToInt(w[4], &d)) {
    Drag(a, b, c, d);
  } else if (command == "key" && args(1) && ToInt(w[1], &a)) {
    Key(static_cast<uint32_t>(a));
  } else if (command == "modified" && args(0)) {
    Modified();
  } else if (command == "page" && args(1) && ToInt(w[1], &a)) {
    Page(a);
  } else if ((command == "field" || command == "apply" || command == "help") && !HasPage()) {
    // field, apply and help without an open page stop here, after HasPage has printed its error
    // and before their arguments are checked.
    return false;
  } else if (command == "field" && w.size() >= 3 && ToInt(w[1], &a)) {
    if (!valueFrom(2)) return false;
    Field(a, value);
  } else if (command == "apply" && args(0)) {
    Apply();
  } else if (command == "help" && args(1) && ToInt(w[1], &a)) {
    Help(a);
  } else {
    // A known command with a wrong word count or a number that does not parse also ends here, for
    // example "size 10" or "key x".
    PrintError(E_INVALIDARG, nullptr, "unknown command or arguments: " + line);
    return false;
  }
  return true;
}
