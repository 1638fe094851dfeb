/*
 * Runs a property page as a child dialog that edits properties of one or more automation objects.
 * Activate creates the dialog from the stored template and passes this page as the creation
 * parameter. DialogProc files the page under its window handle, loads the fields with
 * UpdateData(false), and drops the entry on WM_NCDESTROY. Loading reads each bound property from
 * the first object only and remembers the value shown. Apply runs UpdateData(true), and
 * WriteChangedProperties puts only values that differ from what was last loaded or written, to
 * every object.
 */
#include "ctl/property_page.h"

#include <unordered_map>

#include "base/numeric.h"
#include "com/coerce.h"
#include "help/winhelp.h"
#include "user/focus.h"
#include "user/window.h"

namespace {

// Window-to-page map shared by every page; DialogProc uses it to find the page for each message
// after WM_INITDIALOG.
std::unordered_map<HWND, COlePropertyPage*>& Pages() {
  static std::unordered_map<HWND, COlePropertyPage*> pages;
  return pages;
}

Variant ValueOf(const COlePropertyPage::Member& member) {
  return std::visit(
      [](auto p) -> Variant {
        using T = decltype(p);
        if constexpr (std::is_same_v<T, std::string*>) return Variant(Bstr::FromCp932(*p));
        else if constexpr (std::is_same_v<T, COlePropertyPage::CheckBox>) return Variant(*p.value != 0);
        else return Variant(*p);
      },
      member);
}

// The index follows the order of the Member alternatives, and ReadProperty converts each value it
// reads to this type before storing it.
VARTYPE TypeOf(const COlePropertyPage::Member& member) {
  switch (member.index()) {
    case 0: return VT_I4;
    case 1: return VT_R4;
    case 2: return VT_BSTR;
    default: return VT_BOOL;
  }
}

}  // namespace

COlePropertyPage::COlePropertyPage(DialogTemplate dialogTemplate, std::string captionUtf8)
    : template_(std::move(dialogTemplate)), caption_(std::move(captionUtf8)) {
  // Whatever style the template carried, the page becomes a child control dialog; only DS_SETFONT
  // is kept, so the template's font still applies.
  template_.style = WS_CHILD | DS_CONTROL | (template_.style & DS_SETFONT);
}

COlePropertyPage::~COlePropertyPage() { Deactivate(); }

// The first argument is ignored; only the file and the context reach WinHelp.
void COlePropertyPage::SetHelpInfo(std::string, std::string helpFile, uint32_t helpContext) {
  helpFile_ = std::move(helpFile);
  helpContext_ = helpContext;
}

HWND COlePropertyPage::GetSafeOwner() const { return hwnd_ ? GetTopLevelWindow(hwnd_) : HWND(); }

bool COlePropertyPage::OnHelpInfo(HELPINFO*) {
  return WinHelp(GetSafeOwner(), helpFile_.c_str(), HELP_CONTEXT, helpContext_);
}

HRESULT COlePropertyPage::SetObjects(uint32_t count, IDispatch* const* objects) {
  objects_.clear();
  for (uint32_t i = 0; i < count; ++i)
    if (objects[i]) objects_.emplace_back(objects[i]);
  return S_OK;
}

intptr_t COlePropertyPage::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // The page pointer arrives as the creation parameter given by Activate. hwnd_ is set here,
    // before OnInitDialog and the first load, because CreateDialogIndirectParam has not yet
    // returned.
    auto* page = reinterpret_cast<COlePropertyPage*>(lParam);
    Pages()[hwnd] = page;
    page->hwnd_ = hwnd;
    page->OnInitDialog();
    page->UpdateData(false);
    return 1;
  }
  auto it = Pages().find(hwnd);
  // Messages that come before WM_INITDIALOG, or for a window no page owns, go unhandled.
  if (it == Pages().end()) return 0;
  if (message == WM_HELP) return it->second->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)) ? 1 : 0;
  if (message == WM_NCDESTROY) {
    it->second->hwnd_ = {};
    Pages().erase(it);
  }
  return 0;
}

HRESULT COlePropertyPage::Activate(HWND parent, const RECT& position) {
  if (!hwnd_) {
    if (!CreateDialogIndirectParam(template_, parent, DialogProc, reinterpret_cast<LPARAM>(this))) return E_FAIL;
  }
  // A page that already exists is only moved, so activating twice keeps one dialog and its field
  // contents.
  MoveWindow(hwnd_, position.left, position.top, position.right - position.left, position.bottom - position.top, true);
  return S_OK;
}

HRESULT COlePropertyPage::Deactivate() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  hwnd_ = {};
  return S_OK;
}

HRESULT COlePropertyPage::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = hwnd_;
  return hwnd_ ? S_OK : E_FAIL;
}

HRESULT COlePropertyPage::GetCaption(std::string* captionUtf8) {
  if (!captionUtf8) return E_POINTER;
  *captionUtf8 = caption_;
  return S_OK;
}

HRESULT COlePropertyPage::GetPageSize(SIZE* pixels) {
  if (!pixels) return E_POINTER;
  // Dialog units convert with the template font's base units: a horizontal unit is a quarter of cx
  // and a vertical unit an eighth of cy. So 200 by 100 units with base units of 8 by 16 give 400
  // by 200 pixels.
  SIZE units = DialogBaseUnits(template_.fontFace, template_.pointSize);
  *pixels = SIZE{MulDiv(template_.dlu.right - template_.dlu.left, units.cx, 4),
                 MulDiv(template_.dlu.bottom - template_.dlu.top, units.cy, 8)};
  return S_OK;
}

HRESULT COlePropertyPage::Apply(EXCEPINFO* error) {
  if (!hwnd_) return E_UNEXPECTED;
  if (UpdateData(true, error)) return S_OK;
  // The user corrects the refused value where it was typed.
  if (HWND field = GetDlgItem(hwnd_, refusedField_); field && IsWindowVisible(field)) SetFocus(field);
  return DISP_E_EXCEPTION;
}

bool COlePropertyPage::UpdateData(bool saveAndValidate, EXCEPINFO* error) {
  // Each pass starts with no error and no pending writes. Only a load forgets the loaded values,
  // so after a save they still show which fields changed.
  applyFailed_ = false;
  refusedField_ = 0;
  pending_.clear();
  if (!saveAndValidate) loaded_.clear();
  CDataExchange dx(*this, hwnd_, saveAndValidate);
  DoDataExchange(dx);
  // A field the exchange refused takes precedence over a failed property write, and its text
  // becomes the error description.
  if (dx.failed()) {
    refusedField_ = dx.failedField();
    if (error) {
      *error = EXCEPINFO{};
      error->scode = E_INVALIDARG;
      error->bstrDescription = Bstr::FromUtf8(dx.failure());
    }
    return false;
  }
  if (applyFailed_) {
    if (error) *error = lastError_;
    return false;
  }
  return true;
}

void COlePropertyPage::ReadProperty(CDataExchange&, const char* property, Member member) {
  // Only the first object supplies the shown values; with no objects, the members keep their
  // values.
  if (objects_.empty()) return;
  Variant value, typed;
  if (FAILED(DispatchCall(objects_.front().Get()).Get(Bstr::FromUtf8(property).str(), &value)) ||
      FAILED(VariantChangeType(&typed, value, 0, TypeOf(member))))
    return;  // a property the control lacks leaves the member at its start value
  std::visit(
      [&typed](auto p) {
        using T = decltype(p);
        if constexpr (std::is_same_v<T, std::string*>) *p = typed.Str().ToCp932();
        else if constexpr (std::is_same_v<T, COlePropertyPage::CheckBox>) *p.value = typed.Bool() ? TRUE : FALSE;
        else if constexpr (std::is_same_v<T, float*>) *p = typed.R4();
        else *p = typed.I4();
      },
      member);
  // The value is stored as the member holds it after conversion, so WriteChangedProperties
  // compares like with like.
  loaded_.push_back(Binding{property, member, ValueOf(member)});
}

void COlePropertyPage::NoteBinding(const char* property, Member member, int32_t id) {
  pending_.push_back(Binding{property, member, Variant(), id});
}

void COlePropertyPage::WriteChangedProperties(CDataExchange&) {
  for (Binding& b : pending_) {
    Variant now = ValueOf(b.member);
    Binding* loaded = nullptr;
    // There is no break: if a property was loaded twice, the last entry is the one compared and
    // updated.
    for (auto& l : loaded_)
      if (l.property == b.property) loaded = &l;
    // Unchanged fields are not written, so an Apply with nothing edited sends no property puts.
    if (loaded && loaded->loaded == now) continue;
    for (auto& object : objects_) {
      EXCEPINFO error;
      HRESULT hr = DispatchCall(object.Get()).Put(Bstr::FromUtf8(b.property).str(), now, &error);
      if (FAILED(hr)) {
        // A DISP_E_EXCEPTION carries the object's own error; any other failure gets a description
        // of the HRESULT. Stopping at the first failure leaves later bindings unwritten and names
        // this field for Apply to focus.
        lastError_ = hr == DISP_E_EXCEPTION ? error : EXCEPINFO{0, {}, Bstr::FromUtf8(DescribeHResult(hr)), {}, 0, hr};
        applyFailed_ = true;
        refusedField_ = b.id;
        return;
      }
    }
    // Recording the written value means a second Apply without edits writes nothing again.
    if (loaded) loaded->loaded = now;
    else loaded_.push_back(Binding{b.property, b.member, now});
  }
  pending_.clear();
}
