/*
 * Implements the shared part of the colour, font and picture property pages: it collects the first
 * object's properties of one kind from its type information, builds a child dialog whose combo box
 * lists them, and writes edited values back to every object. SetObjects fills the property list
 * and resets the shown index. Activate creates the dialog, and DialogProc then binds it to the
 * page and hands field work to the subclass hooks. Before another property is shown, and before
 * the dialog is destroyed, SaveFields runs for the one on screen.
 */
#include "standard_page.h"

#include <cctype>

#include "page_preview.h"

#include "base/codepage.h"
#include "base/numeric.h"
#include "com/typelib.h"
#include "ole/font.h"
#include "ole/picture.h"
#include "ole/standard_pages.h"
#include "user/controls.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace ole {
namespace {

// Case-insensitive suffix test, so "BackPicture" and "backpicture" both end with "Picture"; a name
// shorter than the suffix never matches.
bool EndsWith(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) !=
        std::tolower(static_cast<unsigned char>(suffix[i])))
      return false;
  return true;
}

// A dispatch property's kind shows in its value: the object it holds.
template <class I>
bool HoldsObject(IDispatch* object, DISPID id) {
  Variant value;
  if (FAILED(DispatchCall(object).Get(id, &value)) || value.BaseType() != VT_DISPATCH || !value.Dispatch())
    return false;
  return static_cast<bool>(ComPtr<IDispatch>(value.Dispatch()).As<I>());
}

// Hidden members and anything that is not a property are never listed. The Font and Picture tests
// may read the property through dispatch to look at the object it holds.
bool IsOfKind(IDispatch* object, const MemberDesc& m, PropertyKind kind) {
  if (m.kind != MemberKind::Property || m.hidden) return false;
  switch (kind) {
    case PropertyKind::Color:
      // OLE_COLOR travels as a plain 32-bit integer; only its alias tells it apart.
      return m.type == VT_I4 && m.typeName == kOleColorTypeName;
    case PropertyKind::Font:
      return m.type == VT_DISPATCH && (m.typeName == kFontDispTypeName || HoldsObject<IFont>(object, m.dispid));
    case PropertyKind::Picture:
      return m.type == VT_DISPATCH && (m.typeName == kPictureDispTypeName || EndsWith(m.name, "Picture") ||
                                       HoldsObject<IPicture>(object, m.dispid));
  }
  return false;
}

}  // namespace

// Returns an empty list when the object is null, has no type information, or has no interface
// description; otherwise members keep the order of the type information.
std::vector<PageProperty> PropertiesOfKind(IDispatch* object, PropertyKind kind) {
  std::vector<PageProperty> found;
  ComPtr<ITypeInfo> info;
  if (!object || FAILED(object->GetTypeInfo(0, LOCALE_NEUTRAL, info.Put())) || !info) return found;
  const InterfaceDesc* desc = info->Interface();
  if (!desc) return found;
  for (const MemberDesc& m : desc->members)
    if (IsOfKind(object, m, kind)) found.push_back(PageProperty{m.name, m.dispid});
  return found;
}

// The combo box's rectangle reaches y=100, below the 90-unit dialog, because a drop-down list's
// template height includes its opened list. The page's own fields are appended after these two
// items.
DialogTemplate PageTemplate(int32_t nameRight, int32_t listRight, std::vector<DialogItemTemplate> fields) {
  DialogTemplate t;
  t.dlu = RECT{0, 0, 180, 90};
  t.items = {
      {WC_STATIC, "プロパティ名(&N):", -1, SS_LEFT, RECT{10, 10, nameRight, 18}},
      {WC_COMBOBOX, "", standard_page::kPropertyList, CBS_DROPDOWNLIST | WS_TABSTOP, RECT{10, 20, listRight, 100}},
  };
  t.items.insert(t.items.end(), fields.begin(), fields.end());
  return t;
}

// Templates are written in UTF-8 and converted to CP932 once here, so the dialog is always built
// from converted text.
StandardPage::StandardPage(PropertyKind kind, std::string captionUtf8, DialogTemplate dialogTemplate)
    : kind_(kind), caption_(std::move(captionUtf8)), template_(std::move(dialogTemplate)) {
  template_.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
  for (DialogItemTemplate& item : template_.items) item.text = Utf8ToCp932(item.text);  // written here in UTF-8
}

// The fields are not kept here: the page's own part is already gone.
StandardPage::~StandardPage() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

// Null entries are skipped, so the first object is the first non-null one. Every call discards the
// previous objects and sets the shown index back to 0, or to -1 when there are no matching
// properties. A count of 0 with a null array is accepted.
HRESULT StandardPage::SetObjects(uint32_t count, IDispatch* const* objects) {
  if (count && !objects) return E_POINTER;
  objects_.clear();
  for (uint32_t i = 0; i < count; ++i)
    if (objects[i]) objects_.emplace_back(objects[i]);
  properties_ = PropertiesOfKind(FirstObject(), kind_);
  shown_ = properties_.empty() ? -1 : 0;
  return S_OK;
}

void StandardPage::FillPropertyList() {
  SendDlgItemMessage(hwnd_, standard_page::kPropertyList, CB_RESETCONTENT, 0, 0);
  for (const PageProperty& p : properties_) {
    std::string text = Utf8ToCp932(p.name);
    SendDlgItemMessage(hwnd_, standard_page::kPropertyList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Index -1 clears the selection when the list is empty.
  SendDlgItemMessage(hwnd_, standard_page::kPropertyList, CB_SETCURSEL, static_cast<WPARAM>(shown_), 0);
}

intptr_t StandardPage::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_INITDIALOG arrives during CreateDialogIndirectParam with the page pointer, which is how
  // hwnd_ gets set. The list is filled before OnInitDialog, and the first property's fields are
  // shown last. Messages that arrive earlier find no pointer and are ignored.
  if (message == WM_INITDIALOG) {
    auto* page = reinterpret_cast<StandardPage*>(lParam);
    SetWindowLongPtr(hwnd, GWLP_USERDATA, lParam);
    page->hwnd_ = hwnd;
    page->FillPropertyList();
    page->OnInitDialog();
    if (page->shown_ >= 0) page->ShowFields(static_cast<size_t>(page->shown_));
    return 1;
  }
  auto* page = reinterpret_cast<StandardPage*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  if (!page) return 0;
  switch (message) {
    case WM_COMMAND: {
      auto id = static_cast<int32_t>(LOWORD(wParam));
      WORD code = HIWORD(wParam);
      if (id == standard_page::kPropertyList && code == CBN_SELCHANGE) {
        auto chosen = static_cast<intptr_t>(SendDlgItemMessage(hwnd, id, CB_GETCURSEL, 0, 0));
        // The outgoing property's edits are saved before shown_ changes, so SaveFields gets the
        // old index. Choosing the property already shown does nothing.
        if (chosen >= 0 && chosen != page->shown_) {
          if (page->shown_ >= 0) page->SaveFields(static_cast<size_t>(page->shown_));
          page->shown_ = chosen;
          page->ShowFields(static_cast<size_t>(chosen));
        }
        return 1;
      }
      page->OnCommand(id, code);
      return 1;
    }
    // This is the last message the window gets; clearing both links stops later calls from
    // reaching a destroyed window.
    case WM_NCDESTROY:
      page->hwnd_ = {};
      SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
      return 0;
    default: return 0;
  }
}

// Only the first call creates the dialog; later calls just move it. hwnd_ is set by WM_INITDIALOG
// during creation.
HRESULT StandardPage::Activate(HWND parent, const RECT& position) {
  RegisterPagePreviewClass();
  if (!hwnd_ && !CreateDialogIndirectParam(template_, parent, DialogProc, reinterpret_cast<LPARAM>(this)))
    return E_FAIL;
  MoveWindow(hwnd_, position.left, position.top, position.right - position.left, position.bottom - position.top, true);
  return S_OK;
}

HRESULT StandardPage::Deactivate() {
  if (hwnd_ && IsWindow(hwnd_)) {
    // The fields are saved before the window goes, so edits survive a deactivation until Apply.
    if (shown_ >= 0) SaveFields(static_cast<size_t>(shown_));
    DestroyWindow(hwnd_);
  }
  hwnd_ = {};
  return S_OK;
}

HRESULT StandardPage::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = hwnd_;
  return hwnd_ ? S_OK : E_FAIL;
}

HRESULT StandardPage::GetCaption(std::string* captionUtf8) {
  if (!captionUtf8) return E_POINTER;
  *captionUtf8 = caption_;
  return S_OK;
}

// Converts dialog units with the template font's base units. Horizontal units are quarters and
// vertical units eighths, so with base units 8x16 the 180x90 template is 360x180 pixels.
HRESULT StandardPage::GetPageSize(SIZE* pixels) {
  if (!pixels) return E_POINTER;
  SIZE units = DialogBaseUnits(template_.fontFace, template_.pointSize);
  *pixels = SIZE{MulDiv(template_.dlu.right - template_.dlu.left, units.cx, 4),
                 MulDiv(template_.dlu.bottom - template_.dlu.top, units.cy, 8)};
  return S_OK;
}

// A failed Get is ignored, and the Variant then stays empty.
Variant StandardPage::FirstObjectValue(const PageProperty& property) const {
  Variant value;
  DispatchCall(FirstObject()).Get(property.dispid, &value);
  return value;
}

// The synthetic CBN_SELCHANGE goes through DialogProc synchronously: it saves the current fields
// and shows `property`, and only then is the focus moved. If `property` is already shown, only the
// focus moves.
void StandardPage::FocusRefused(size_t property, int32_t field) {
  if (!hwnd_) return;
  SendDlgItemMessage(hwnd_, standard_page::kPropertyList, CB_SETCURSEL, property, 0);
  SendMessage(hwnd_, WM_COMMAND, MAKEWPARAM(standard_page::kPropertyList, CBN_SELCHANGE), 0);
  SetFocus(GetDlgItem(hwnd_, field));
}

HRESULT StandardPage::PutToAll(const PageProperty& property, const Variant& value, EXCEPINFO* error) {
  for (auto& object : objects_) {
    EXCEPINFO e;
    DISPID id = DISPID_UNKNOWN;
    // The DISPID is looked up by name on each object because different objects may number the same
    // property differently.
    HRESULT hr = DispatchCall(object.Get()).GetId(Bstr::FromUtf8(property.name).str(), &id);
    if (SUCCEEDED(hr)) hr = DispatchCall(object.Get()).Put(id, value, &e);
    // The first failure stops the loop, so objects earlier in the list keep the new value. An
    // error other than DISP_E_EXCEPTION is wrapped in an EXCEPINFO carrying its description, and
    // the caller always sees DISP_E_EXCEPTION.
    if (FAILED(hr)) {
      if (error) *error = hr == DISP_E_EXCEPTION ? e : EXCEPINFO{0, {}, Bstr::FromUtf8(DescribeHResult(hr)), {}, 0, hr};
      return DISP_E_EXCEPTION;
    }
  }
  return S_OK;
}

}  // namespace ole
