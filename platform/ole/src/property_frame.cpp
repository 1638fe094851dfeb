// The property frame: a modal dialog with a tab strip over the pages and a
// row of OK, Cancel and Apply. The frame is laid out in pixels once it knows
// its largest page; each page is a child dialog over the tab strip's display
// area, shown while its tab is chosen.
#include "ole/property_frame.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/numeric.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/focus.h"
#include "user/message_box.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace {

// A page that cannot tell its size gets this much room (dialog units).
constexpr SIZE kStandardPageDlu{250, 150};
constexpr int32_t kMarginDlu = 7;
constexpr int32_t kButtonGapDlu = 4;
constexpr SIZE kButtonDlu{50, 14};
// No page is larger than this many pixels either way (a page's own claim is untrusted).
constexpr int32_t kLargestPagePixels = 4096;

struct Frame {
  std::string captionCp932;
  std::vector<ComPtr<IPropertyPage>> pages;
  std::vector<std::string> tabTextsCp932;
  std::vector<HWND> pageWindows;
  SIZE pageSize{0, 0};
  HWND dialog;
  intptr_t shown = -1;
  bool opened = false;
};

Frame* FrameOf(HWND dialog) { return reinterpret_cast<Frame*>(GetWindowLongPtr(dialog, GWLP_USERDATA)); }

RECT Pixels(HWND dialog, RECT dlu) {
  MapDialogRect(dialog, &dlu);
  return dlu;
}

// Shows the page of tab `index`. With moveFocus, a focus inside the page
// that goes moves to the new page's first field.
void ShowPage(Frame& frame, intptr_t index, bool moveFocus = true) {
  if (index < 0 || index >= static_cast<intptr_t>(frame.pageWindows.size()) || index == frame.shown) return;
  HWND tabs = GetDlgItem(frame.dialog, kPropertyFrameTabs);
  if (SendMessage(tabs, TCM_GETCURSEL, 0, 0) != index) SendMessage(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  bool focusWasInPage = frame.shown >= 0 && IsChild(frame.pageWindows[static_cast<size_t>(frame.shown)], GetFocus());
  HWND page = frame.pageWindows[static_cast<size_t>(index)];
  ShowWindow(page, SW_SHOWNA);
  if (frame.shown >= 0) ShowWindow(frame.pageWindows[static_cast<size_t>(frame.shown)], SW_HIDE);
  frame.shown = index;
  if (focusWasInPage && moveFocus) SetFocus(GetNextDlgTabItem(page, HWND(), false));
}

// Lays the frame out around its largest page and creates the pages.
bool OpenFrame(HWND dialog, Frame& frame) {
  frame.dialog = dialog;
  HWND tabs = GetDlgItem(dialog, kPropertyFrameTabs);
  for (const std::string& text : frame.tabTextsCp932) {
    TCITEM item;
    item.pszText = text.c_str();
    auto count = SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0);
    SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
  }
  RECT margin = Pixels(dialog, RECT{0, 0, kMarginDlu, kMarginDlu});
  RECT button = Pixels(dialog, RECT{0, 0, kButtonDlu.cx, kButtonDlu.cy});
  RECT gap = Pixels(dialog, RECT{0, 0, kButtonGapDlu, kButtonGapDlu});

  RECT area{0, 0, frame.pageSize.cx, frame.pageSize.cy};
  RECT tabRect = area;
  SendMessage(tabs, TCM_ADJUSTRECT, 1, reinterpret_cast<LPARAM>(&tabRect));
  int32_t dx = margin.right - tabRect.left, dy = margin.bottom - tabRect.top;
  OffsetRect(&tabRect, dx, dy);
  OffsetRect(&area, dx, dy);
  MoveWindow(tabs, tabRect.left, tabRect.top, tabRect.Width(), tabRect.Height(), true);

  int32_t buttonsWidth = 3 * button.right + 2 * gap.right;
  int32_t clientWidth = std::max(tabRect.right + margin.right, buttonsWidth + 2 * margin.right);
  int32_t buttonTop = tabRect.bottom + margin.bottom;
  int32_t x = clientWidth - margin.right - buttonsWidth;
  for (int32_t id : {IDOK, IDCANCEL, kPropertyFrameApply}) {
    MoveWindow(GetDlgItem(dialog, id), x, buttonTop, button.right, button.bottom, true);
    x += button.right + gap.right;
  }
  RECT client{0, 0, clientWidth, buttonTop + button.bottom + margin.bottom};
  RECT outer = client;
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtr(dialog, GWL_STYLE)),
                     static_cast<DWORD>(GetWindowLongPtr(dialog, GWL_EXSTYLE)));
  // Centred over the owner, or the screen when there is none.
  RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (HWND owner = GetWindow(dialog, GW_OWNER)) GetWindowRect(owner, &over);
  int32_t left = std::max(0, over.left + (over.Width() - outer.Width()) / 2);
  int32_t top = std::max(0, over.top + (over.Height() - outer.Height()) / 2);
  MoveWindow(dialog, left, top, outer.Width(), outer.Height(), true);

  for (auto& page : frame.pages) {
    HWND window;
    if (FAILED(page->Activate(dialog, area)) || FAILED(page->GetWindow(&window))) return false;
    ShowWindow(window, SW_HIDE);
    // Above the tab strip, so the page's controls come first in tab order.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    frame.pageWindows.push_back(window);
  }
  ShowPage(frame, 0);
  return true;
}

// Every page applies in tab order; the first refusal stops, with its page
// shown, its field focused and the control's error told to the user. Each
// page is made visible while it applies (nothing is painted meanwhile), so
// that it can put the focus on a field it refuses.
bool ApplyAll(Frame& frame) {
  intptr_t shownBefore = frame.shown;
  HWND before = GetFocus();
  for (size_t i = 0; i < frame.pages.size(); ++i) {
    ShowPage(frame, static_cast<intptr_t>(i), false);
    EXCEPINFO error;
    HRESULT hr = frame.pages[i]->Apply(&error);
    if (SUCCEEDED(hr)) continue;
    HWND page = frame.pageWindows[i];
    // A page that does not focus the refused field itself keeps the field
    // the user was in.
    if (!IsChild(page, GetFocus())) SetFocus(IsChild(page, before) ? before : GetNextDlgTabItem(page, HWND(), false));
    std::string text = hr == DISP_E_EXCEPTION ? error.bstrDescription.ToCp932() : std::string();
    if (text.empty()) text = Utf8ToCp932(DescribeHResult(hr == DISP_E_EXCEPTION ? error.scode : hr));
    MessageBox(frame.dialog, text, frame.captionCp932, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  ShowPage(frame, shownBefore, false);
  if (IsWindow(before) && IsWindowVisible(before) && GetFocus() != before) SetFocus(before);
  return true;
}

intptr_t FrameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* frame = reinterpret_cast<Frame*>(lParam);
    SetWindowLongPtr(dialog, GWLP_USERDATA, lParam);
    frame->opened = OpenFrame(dialog, *frame);
    if (!frame->opened) EndDialog(dialog, -1);
    return 0;  // the first field of the first page takes the focus when the frame activates
  }
  Frame* frame = FrameOf(dialog);
  if (!frame) return 0;
  switch (message) {
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->idFrom != static_cast<uintptr_t>(kPropertyFrameTabs)) return 0;
      if (header->code == TCN_SELCHANGE)
        ShowPage(*frame, static_cast<intptr_t>(SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
      return 0;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (ApplyAll(*frame)) EndDialog(dialog, IDOK);
          return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        case kPropertyFrameApply: ApplyAll(*frame); return 1;
      }
      return 0;
    case WM_HELP: return 1;  // help a page does not give ends here: the frame itself has none
    case WM_NCDESTROY: SetWindowLongPtr(dialog, GWLP_USERDATA, 0); return 0;
  }
  return 0;
}

DialogTemplate FrameTemplate(const std::string& captionCp932) {
  constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  t.dlu = RECT{0, 0, 200, 100};  // laid out again once the pages are known
  t.caption = captionCp932;
  t.items = {
      {WC_TABCONTROL, "", kPropertyFrameTabs, WS_TABSTOP, RECT{7, 7, 193, 70}},
      {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{30, 78, 80, 92}},
      {WC_BUTTON, "キャンセル", IDCANCEL, kButton, RECT{84, 78, 134, 92}},
      {WC_BUTTON, "適用(&A)", kPropertyFrameApply, kButton, RECT{138, 78, 188, 92}},
  };
  for (auto& item : t.items) item.text = Utf8ToCp932(item.text);
  return t;
}

}  // namespace

HRESULT OleCreatePropertyFrame(HWND owner, std::string_view captionUtf8, std::span<IDispatch* const> objects,
                               std::span<const CLSID> pages) {
  if (objects.empty() || pages.empty()) return E_INVALIDARG;
  Frame frame;
  frame.captionCp932 = Utf8ToCp932(captionUtf8);
  SIZE units = DialogBaseUnits("", 9);
  for (const CLSID& clsid : pages) {
    ComPtr<IPropertyPage> page;
    if (HRESULT hr = CreatePropertyPage(clsid, &page); FAILED(hr)) return hr;
    if (!page) return E_NOINTERFACE;
    page->SetObjects(static_cast<uint32_t>(objects.size()), objects.data());
    std::string caption;
    page->GetCaption(&caption);
    frame.tabTextsCp932.push_back(Utf8ToCp932(caption));
    SIZE size;
    if (FAILED(page->GetPageSize(&size)) || size.cx <= 0 || size.cy <= 0)
      size = SIZE{MulDiv(kStandardPageDlu.cx, units.cx, 4), MulDiv(kStandardPageDlu.cy, units.cy, 8)};
    frame.pageSize.cx = std::clamp(size.cx, frame.pageSize.cx, kLargestPagePixels);
    frame.pageSize.cy = std::clamp(size.cy, frame.pageSize.cy, kLargestPagePixels);
    frame.pages.push_back(std::move(page));
  }
  DialogBoxIndirectParam(FrameTemplate(frame.captionCp932), owner, FrameProc, reinterpret_cast<LPARAM>(&frame));
  for (auto& page : frame.pages) {
    page->Deactivate();
    page->SetObjects(0, nullptr);
  }
  return frame.opened ? S_OK : E_FAIL;
}
