// The standard picture page: each of the control's picture properties can be
// loaded from a BMP or icon file named in the edit box, or cleared. The file
// is opened directly by the name typed; nothing else is run.
#include "base/codepage.h"
#include "ole/picture.h"
#include "ole/standard_pages.h"
#include "page_preview.h"
#include "standard_page.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/message_box.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace ole {
namespace {

using namespace standard_page;

// The preview item names kPagePreviewClass, so that class must be registered before the page
// dialog is created.
DialogTemplate PicturePageTemplate() {
  constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
  return PageTemplate(110, 110,
                      {
                          {WC_STATIC, "ファイル名(&F):", -1, SS_LEFT, RECT{10, 40, 110, 48}},
                          {WC_EDIT, "", kFileEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{10, 50, 170, 62}},
                          {WC_BUTTON, "読み込み(&L)", kLoadButton, kButton, RECT{10, 68, 60, 82}},
                          {WC_BUTTON, "クリア(&C)", kClearButton, kButton, RECT{66, 68, 116, 82}},
                          {kPagePreviewClass, "", kPreview, 0, RECT{122, 8, 170, 44}},
                      });
}

// edits_ runs parallel to properties(). A picture changes only through Load or Clear, and Apply
// puts each changed one to every object through PutToAll.
class PicturePage final : public StandardPage {
 public:
  PicturePage() : StandardPage(PropertyKind::Picture, "ピクチャ", PicturePageTemplate()) {}

  // Stops at the first property that cannot be put and focuses the file name box. Properties
  // already put have `changed` cleared, so a retry does not put them again. DISP_E_EXCEPTION tells
  // the frame to read the message from *error.
  HRESULT Apply(EXCEPINFO* error) override {
    for (size_t i = 0; i < edits_.size(); ++i) {
      if (!edits_[i].changed) continue;
      if (FAILED(PutToAll(properties()[i], Variant(edits_[i].picture.Get()), error))) {
        FocusRefused(i, kFileEdit);
        return DISP_E_EXCEPTION;
      }
      edits_[i].changed = false;
    }
    return S_OK;
  }

 private:
  // picture is null when the property's value was not a dispatch.
  struct Edit {
    ComPtr<IDispatch> picture;  // what the property shows on the page
    bool changed = false;
  };

  // Each property starts from the first object's value, with nothing marked changed.
  void OnInitDialog() override {
    edits_.clear();
    for (const PageProperty& p : properties()) {
      Variant value = FirstObjectValue(p);
      Edit e;
      if (value.BaseType() == VT_DISPATCH) e.picture = ComPtr<IDispatch>(value.Dispatch());
      edits_.push_back(std::move(e));
    }
  }
  // No control holds a property's state: the file name is read only when Load is clicked.
  void SaveFields(size_t) override {}
  // The preview shows the picture only if it offers IPicture; otherwise it shows nothing.
  void ShowFields(size_t property) override {
    ComPtr<IDispatch> picture = edits_[property].picture;
    SetPreviewPicture(GetDlgItem(hwnd(), kPreview), picture ? picture.As<IPicture>().Get() : nullptr);
  }
  void OnCommand(int32_t id, WORD code) override {
    // Only button clicks count, and only while a property is shown.
    if (code != BN_CLICKED || shown() < 0) return;
    auto property = static_cast<size_t>(shown());
    if (id == kLoadButton) Load(property);
    if (id == kClearButton) Replace(property, EmptyPicture());
  }
  // The typed name is converted from code page 932 to UTF-8 before opening. An empty name is
  // reported without trying to open anything. On failure the user is told why and the focus
  // returns to the file name box, with the property unchanged.
  void Load(size_t property) {
    std::string path = Cp932ToUtf8(GetDlgItemText(hwnd(), kFileEdit));
    ComPtr<IPictureDisp> picture;
    std::string why;
    HRESULT hr = path.empty() ? E_INVALIDARG : LoadPictureFile(path, IID_IPictureDisp, picture.PutVoid(), &why);
    if (FAILED(hr)) {
      std::string text = "ピクチャを読み込めません: " + (path.empty() ? std::string("ファイル名がありません。") : why);
      MessageBox(GetTopLevelWindow(hwnd()), Utf8ToCp932(text), Utf8ToCp932("ピクチャ"), MB_OK | MB_ICONEXCLAMATION);
      SetFocus(GetDlgItem(hwnd(), kFileEdit));
      return;
    }
    Replace(property, picture);
  }
  // Clearing puts a picture made from no bytes rather than a null dispatch.
  static ComPtr<IDispatch> EmptyPicture() {
    ComPtr<IPictureDisp> empty;
    CreatePictureFromFileImage({}, IID_IPictureDisp, empty.PutVoid());
    return empty;
  }
  // Marks the property for Apply and redraws the preview at once.
  void Replace(size_t property, ComPtr<IDispatch> picture) {
    edits_[property].picture = std::move(picture);
    edits_[property].changed = true;
    ShowFields(property);
  }

  std::vector<Edit> edits_;
};

}  // namespace

// Listed as the maker of CLSID_StockPicturePage in page_classes.cpp.
ComPtr<IPropertyPage> MakePicturePage() { return MakeComObject<PicturePage>(); }

}  // namespace ole
