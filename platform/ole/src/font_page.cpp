// The standard font page: the face, size and style of each of the control's
// font properties. It edits the font objects themselves (through IFont);
// the control hears of each change through the font's notifications.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/codepage.h"
#include "base/numeric.h"
#include "gdi/font_engine.h"
#include "ole/font.h"
#include "ole/standard_pages.h"
#include "standard_page.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace ole {
namespace {

using namespace standard_page;

// Sizes are points in ten-thousandths, as the font keeps them; a typed size
// must be a positive number that fits.
constexpr double kLargestPoints = 0x7FFFFFFF / 10000.0;

// The face list is a drop-down list, so only faces it contains can be chosen; OnInitDialog fills
// it. The control ids given here are the ones SaveFields, ShowFields and FocusRefused use.
DialogTemplate FontPageTemplate() {
  constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
  return PageTemplate(90, 90,
                      {
                          {WC_STATIC, "フォント名(&F):", -1, SS_LEFT, RECT{10, 40, 90, 48}},
                          {WC_COMBOBOX, "", kFaceList, CBS_DROPDOWNLIST | WS_TABSTOP, RECT{10, 50, 90, 150}},
                          {WC_STATIC, "サイズ(&S):", -1, SS_LEFT, RECT{10, 68, 40, 76}},
                          {WC_EDIT, "", kSizeEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{42, 66, 90, 78}},
                          {WC_BUTTON, "太字(&B)", kBoldCheck, kCheck, RECT{104, 20, 170, 30}},
                          {WC_BUTTON, "斜体(&I)", kItalicCheck, kCheck, RECT{104, 34, 170, 44}},
                          {WC_BUTTON, "下線(&U)", kUnderlineCheck, kCheck, RECT{104, 48, 170, 58}},
                          {WC_BUTTON, "取り消し線(&K)", kStrikeCheck, kCheck, RECT{104, 62, 170, 72}},
                      });
}

// Holds one font property as the page shows it. Apply compares the edited and loaded copies with
// the defaulted ==, and writes only when they differ. The size is kept as typed text, so a size
// that cannot be parsed still counts as a change and is only refused at Apply.
struct FontFields {
  std::string face;  // code page 932, as the list shows it
  std::string size;  // the size as typed, in points
  bool bold = false, italic = false, underline = false, strikethrough = false;
  friend bool operator==(const FontFields&, const FontFields&) = default;
};

// CY holds ten-thousandths of a point. For example, 120000 prints as "12" and 105000 as "10.5"; %g
// keeps at most six significant digits.
std::string PointsText(CY size) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(size.int64) / 10000.0);
  return text;
}

// Leading blanks are skipped by strtod, and only trailing spaces are allowed after the number. So
// "10.5 " gives 105000, while "12pt", "0", "-3" and "" are refused and leave *size untouched.
bool ParsePoints(const std::string& text, CY* size) {
  // strtod reports overflow only through ERANGE, so a value left in errno by an earlier call must
  // not count against this text.
  errno = 0;
  char* end = nullptr;
  double points = std::strtod(text.c_str(), &end);
  while (end && *end == ' ') ++end;
  // The bound keeps points x 10000 within a 32-bit signed size. For example, 214748.3647 points
  // scales to 2147483647.
  if (text.empty() || errno || !end || *end || !std::isfinite(points) || points <= 0 || points > kLargestPoints)
    return false;
  size->int64 = TruncToInt(points * 10000.0 + 0.5);
  return true;
}

// By name: the controls edited together need not number their members alike.
ComPtr<IFont> FontOf(IDispatch* object, const PageProperty& property) {
  // Returns null when the object is null, the Get call fails, or the value is not a non-null
  // dispatch.
  Variant value;
  if (!object || FAILED(DispatchCall(object).Get(Bstr::FromUtf8(property.name).str(), &value)) ||
      value.BaseType() != VT_DISPATCH || !value.Dispatch())
    return nullptr;
  return ComPtr<IDispatch>(value.Dispatch()).As<IFont>();
}

// A null font gives default fields: an empty face, an empty size and every style off. The getters'
// results are not checked.
FontFields ReadFont(IFont* font) {
  FontFields f;
  if (!font) return f;
  Bstr name;
  CY size;
  font->get_Name(&name);
  font->get_Size(&size);
  font->get_Bold(&f.bold);
  font->get_Italic(&f.italic);
  font->get_Underline(&f.underline);
  font->get_Strikethrough(&f.strikethrough);
  f.face = name.ToCp932();
  f.size = PointsText(size);
  return f;
}

// loaded_ and edited_ run parallel to properties(). Fonts are only written in Apply, and only for
// properties whose fields differ.
class FontPage final : public StandardPage {
 public:
  FontPage() : StandardPage(PropertyKind::Font, "フォント", FontPageTemplate()) {}

  // The shown property's controls are saved first, so edits not yet copied out count. On the first
  // failing property the loop stops. Earlier properties stay written, with loaded_ updated so they
  // are not written again. DISP_E_EXCEPTION tells the frame to take the message from *error.
  HRESULT Apply(EXCEPINFO* error) override {
    if (hwnd() && shown() >= 0) SaveFields(static_cast<size_t>(shown()));
    for (size_t i = 0; i < edited_.size(); ++i) {
      if (edited_[i] == loaded_[i]) continue;
      HRESULT hr = WriteFont(i, error);
      if (FAILED(hr)) {
        // E_INVALIDARG comes only from a size that cannot be parsed, so that case focuses the size
        // box; any other failure focuses the face list.
        FocusRefused(i, hr == E_INVALIDARG ? kSizeEdit : kFaceList);
        return DISP_E_EXCEPTION;
      }
      // Updated only after success, so a failed property is still seen as changed on the next
      // Apply.
      loaded_[i] = edited_[i];
    }
    return S_OK;
  }

 private:
  // Only the attributes the user changed are put, so a font's other
  // settings (weight, charset) stay as they were.
  HRESULT WriteFont(size_t i, EXCEPINFO* error) {
    const FontFields& was = loaded_[i];
    const FontFields& now = edited_[i];
    CY size;
    // The size is parsed once, before any object is touched, so a bad size writes nothing at all.
    // An unchanged size is never parsed, and `size` is used only when the text changed.
    if (now.size != was.size && !ParsePoints(now.size, &size)) {
      if (error)
        *error = EXCEPINFO{0, {}, Bstr::FromUtf8("サイズには正の数値を入力してください。"), {}, 0, E_INVALIDARG};
      return E_INVALIDARG;
    }
    HRESULT hr = S_OK;
    // Once one put fails, hr stays failed. No further attribute is put on this object or any later
    // one, but objects already done keep their changes.
    for (const auto& object : objects()) {
      ComPtr<IFont> font = FontOf(object.Get(), properties()[i]);
      if (!font) continue;  // a control without this font keeps what it has
      if (SUCCEEDED(hr) && now.face != was.face) hr = font->put_Name(Bstr::FromCp932(now.face));
      if (SUCCEEDED(hr) && now.size != was.size) hr = font->put_Size(size);
      if (SUCCEEDED(hr) && now.bold != was.bold) hr = font->put_Bold(now.bold);
      if (SUCCEEDED(hr) && now.italic != was.italic) hr = font->put_Italic(now.italic);
      if (SUCCEEDED(hr) && now.underline != was.underline) hr = font->put_Underline(now.underline);
      if (SUCCEEDED(hr) && now.strikethrough != was.strikethrough) hr = font->put_Strikethrough(now.strikethrough);
    }
    if (FAILED(hr) && error) *error = EXCEPINFO{0, {}, Bstr::FromUtf8(DescribeHResult(hr)), {}, 0, hr};
    return hr;
  }

  // System faces are added first, then each property's own face. The list therefore holds every
  // loaded face, even one the system lacks. Only the first object is read. edited_ starts equal to
  // loaded_, so Apply writes nothing until a field changes.
  void OnInitDialog() override {
    for (const std::string& face : gdi::SystemFaceNames()) AddFace(Utf8ToCp932(face));
    loaded_.clear();
    for (const PageProperty& p : properties()) {
      loaded_.push_back(ReadFont(FontOf(FirstObject(), p).Get()));
      AddFace(loaded_.back().face);  // a face the list lacks is still shown
    }
    edited_ = loaded_;
  }
  // Empty faces and faces the list already holds (found by CB_FINDSTRINGEXACT searching from the
  // start, -1) are not added again.
  void AddFace(const std::string& faceCp932) {
    if (faceCp932.empty() || SendDlgItemMessage(hwnd(), kFaceList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(faceCp932.c_str())) != CB_ERR)
      return;
    SendDlgItemMessage(hwnd(), kFaceList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(faceCp932.c_str()));
  }
  // With no selection (CB_GETCURSEL below 0) the face keeps its earlier value. The buffer gets one
  // byte more than the reported length for the terminator, and is cut back to the copied text.
  void SaveFields(size_t property) override {
    FontFields& f = edited_[property];
    auto face = SendDlgItemMessage(hwnd(), kFaceList, CB_GETCURSEL, 0, 0);
    if (face >= 0) {
      auto length = SendDlgItemMessage(hwnd(), kFaceList, CB_GETLBTEXTLEN, static_cast<WPARAM>(face), 0);
      std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
      SendDlgItemMessage(hwnd(), kFaceList, CB_GETLBTEXT, static_cast<WPARAM>(face),
                         reinterpret_cast<LPARAM>(text.data()));
      text.resize(std::char_traits<char>::length(text.c_str()));
      f.face = text;
    }
    f.size = GetDlgItemText(hwnd(), kSizeEdit);
    f.bold = IsDlgButtonChecked(hwnd(), kBoldCheck) == BST_CHECKED;
    f.italic = IsDlgButtonChecked(hwnd(), kItalicCheck) == BST_CHECKED;
    f.underline = IsDlgButtonChecked(hwnd(), kUnderlineCheck) == BST_CHECKED;
    f.strikethrough = IsDlgButtonChecked(hwnd(), kStrikeCheck) == BST_CHECKED;
  }
  // If the face is not in the list, the find returns CB_ERR, and that is passed on as the index to
  // select.
  void ShowFields(size_t property) override {
    const FontFields& f = edited_[property];
    auto face = SendDlgItemMessage(hwnd(), kFaceList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(f.face.c_str()));
    SendDlgItemMessage(hwnd(), kFaceList, CB_SETCURSEL, static_cast<WPARAM>(face), 0);
    SetDlgItemText(hwnd(), kSizeEdit, f.size);
    CheckDlgButton(hwnd(), kBoldCheck, f.bold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hwnd(), kItalicCheck, f.italic ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hwnd(), kUnderlineCheck, f.underline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hwnd(), kStrikeCheck, f.strikethrough ? BST_CHECKED : BST_UNCHECKED);
  }

  // Compared with edited_ (the fields as last saved from the controls) to decide which properties
  // Apply writes.
  std::vector<FontFields> loaded_;  // per property: the font as last read or written
  std::vector<FontFields> edited_;
};

}  // namespace

// Listed as the maker of CLSID_StockFontPage in page_classes.cpp.
ComPtr<IPropertyPage> MakeFontPage() { return MakeComObject<FontPage>(); }

}  // namespace ole
