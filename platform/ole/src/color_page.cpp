// The standard colour page: pick one of the control's colour properties,
// then a colour of the classic palette or a system colour for it.
#include "base/codepage.h"
#include "ole/standard_pages.h"
#include "page_preview.h"
#include "standard_page.h"
#include "user/controls.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace ole {
namespace {

using namespace standard_page;

DialogTemplate ColorPageTemplate() {
  return PageTemplate(110, 130,
                      {
                          {WC_STATIC, "カラー パレット(&C):", -1, SS_LEFT, RECT{10, 42, 110, 50}},
                          {WC_COMBOBOX, "", kPaletteList, CBS_DROPDOWNLIST | WS_TABSTOP, RECT{10, 52, 130, 150}},
                          {kPagePreviewClass, "", kPreview, 0, RECT{140, 20, 170, 64}},
                      });
}

// The first palette entry with exactly this value, or -1 when the colour is not offered.
int32_t PaletteIndexOf(uint32_t color) {
  auto colors = StandardPageColors();
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i].value == color) return static_cast<int32_t>(i);
  return -1;
}

class ColorPage final : public StandardPage {
 public:
  ColorPage() : StandardPage(PropertyKind::Color, "色", ColorPageTemplate()) {}

  // Only properties whose chosen colour differs from the value last read or written are put. On a
  // refusal, properties already written keep their new loaded_ value, so a later Apply does not
  // send them again, and the palette list is focused for the refused property.
  HRESULT Apply(EXCEPINFO* error) override {
    for (size_t i = 0; i < edited_.size(); ++i) {
      if (edited_[i] == loaded_[i]) continue;
      if (FAILED(PutToAll(properties()[i], Variant(static_cast<int32_t>(edited_[i])), error))) {
        FocusRefused(i, kPaletteList);
        return DISP_E_EXCEPTION;
      }
      loaded_[i] = edited_[i];
    }
    return S_OK;
  }

 private:
  void OnInitDialog() override {
    for (const NamedColor& c : StandardPageColors()) {
      // The combo box takes code page 932 text, while the colour names are UTF-8.
      std::string text = Utf8ToCp932(c.name);
      SendDlgItemMessage(hwnd(), kPaletteList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // The fields start from what the control holds now.
    loaded_.clear();
    for (const PageProperty& p : properties()) {
      Variant value = FirstObjectValue(p);
      // A value that is not a 32-bit integer starts as colour 0.
      loaded_.push_back(static_cast<uint32_t>(value.BaseType() == VT_I4 ? value.I4() : 0));
    }
    // With edited equal to loaded, Apply writes nothing until a colour is chosen.
    edited_ = loaded_;
  }
  void SaveFields(size_t) override {}  // a palette choice is kept when it is made
  void ShowFields(size_t property) override {
    // A colour not in the palette gives -1, which leaves the list with no selection while the
    // preview still shows the colour.
    SendDlgItemMessage(hwnd(), kPaletteList, CB_SETCURSEL, static_cast<WPARAM>(PaletteIndexOf(edited_[property])), 0);
    SetPreviewColor(GetDlgItem(hwnd(), kPreview), edited_[property]);
  }
  void OnCommand(int32_t id, WORD code) override {
    // Ignored while no property is shown, since there is no entry of edited_ to change.
    if (id != kPaletteList || code != CBN_SELCHANGE || shown() < 0) return;
    auto chosen = SendDlgItemMessage(hwnd(), kPaletteList, CB_GETCURSEL, 0, 0);
    if (chosen < 0 || static_cast<size_t>(chosen) >= StandardPageColors().size()) return;
    edited_[static_cast<size_t>(shown())] = StandardPageColors()[static_cast<size_t>(chosen)].value;
    ShowFields(static_cast<size_t>(shown()));
  }

  // Both vectors are indexed like properties().
  std::vector<uint32_t> loaded_;  // per property: its value when last read or written
  std::vector<uint32_t> edited_;
};

}  // namespace

ComPtr<IPropertyPage> MakeColorPage() { return MakeComObject<ColorPage>(); }

}  // namespace ole
