// The single-line edit box: typing (code page 932, double-byte characters
// whole), caret and selection by keys and mouse, and horizontal scrolling
// that keeps the caret in view.
#include <algorithm>

#include "control_painting.h"
#include "control_state.h"
#include "dialog_state.h"
#include "gdi/font_engine.h"
#include "gdi/objects.h"
#include "standard_controls.h"
#include "user/capture.h"
#include "user/controls.h"
#include "user/focus.h"
#include "user/keyboard.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/virtual_keys.h"

namespace user {
namespace {

constexpr int32_t kMargin = 2;  // pixels between the border and the text

// caret and anchor are byte offsets into the window text, kept on character boundaries by
// SetSelection; the selection is [min, max).
struct EditState {
  size_t caret = 0;
  size_t anchor = 0;  // the other end of the selection
  // Pixels of text scrolled off the left edge.
  int32_t scrollX = 0;
  // A byte count; EM_LIMITTEXT replaces it.
  size_t limit = 30000;
  // -1 when no lead byte is waiting.
  int pendingLeadByte = -1;  // first byte of a double-byte character typed in two messages
};

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Character boundaries of a code page 932 string.
std::vector<size_t> Boundaries(const std::string& text) {
  // Example: "A", a lead byte, its trail byte, then "B" gives {0, 1, 3, 4}. A lead byte that ends
  // the string counts as one character.
  std::vector<size_t> out{0};
  for (size_t i = 0; i < text.size();) {
    i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    out.push_back(i);
  }
  return out;
}

// With boundaries {0, 1, 3, 4}: from 1, forward gives 3 and backward 0; from 4, forward gives 4
// (text.size()). An offset inside a pair, such as 2, steps relative to the boundary after it,
// giving 4 forward and 1 back.
size_t StepFrom(const std::string& text, size_t at, bool forward) {
  std::vector<size_t> b = Boundaries(text);
  auto it = std::lower_bound(b.begin(), b.end(), at);
  if (forward) return (it != b.end() && it + 1 != b.end()) ? *(it + 1) : text.size();
  return it == b.begin() ? 0 : *(it - 1);
}

size_t SnapToBoundary(const std::string& text, size_t at) {
  at = std::min(at, text.size());
  std::vector<size_t> b = Boundaries(text);
  // The largest boundary not past `at`; 0 is always in the list, so the - 1 stays in range.
  // Example: 2 snaps to 1.
  return *(std::upper_bound(b.begin(), b.end(), at) - 1);
}

int32_t TextWidth(HWND hwnd, std::string_view text) {
  // Measures with the realized font rather than a device context, so it works outside painting.
  return gdi::RealizedFont::Realize(ControlFont(hwnd))->Measure(text).cx;
}

int32_t VisibleWidth(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return std::max(0, client.Width() - 2 * kMargin);
}

bool AutoScrolls(HWND hwnd) { return (GetWindowLongPtr(hwnd, GWL_STYLE) & ES_AUTOHSCROLL) != 0; }

// Scrolls only as far as needed: example, width 100, scrollX 0, caret at 130 pixels gives scrollX
// 30. It repaints only when scrollX changed.
void KeepCaretVisible(HWND hwnd, EditState& state) {
  std::string text = GetWindowText(hwnd);
  int32_t caretX = TextWidth(hwnd, std::string_view(text).substr(0, state.caret));
  int32_t width = VisibleWidth(hwnd);
  int32_t old = state.scrollX;
  if (caretX < state.scrollX) state.scrollX = caretX;
  if (caretX - state.scrollX > width) state.scrollX = caretX - width;
  if (state.scrollX != old) InvalidateRect(hwnd, nullptr, true);
}

void SetSelection(HWND hwnd, EditState& state, size_t anchor, size_t caret) {
  std::string text = GetWindowText(hwnd);
  state.anchor = SnapToBoundary(text, anchor);
  state.caret = SnapToBoundary(text, caret);
  InvalidateRect(hwnd, nullptr, true);
  KeepCaretVisible(hwnd, state);
}

// Replaces the selection; refused (false) when it would pass the limit or,
// without auto-scroll, no longer fit the box.
bool ReplaceSelection(HWND hwnd, EditState& state, const std::string& insert) {
  Window* w = Lookup(hwnd);
  std::string text = w->text;
  size_t from = std::min(state.caret, state.anchor), to = std::max(state.caret, state.anchor);
  std::string changed = text.substr(0, from) + insert + text.substr(to);
  // Only growing edits are refused, so deleting from text already over a lowered limit still
  // works; the same holds for the width test below.
  if (changed.size() > state.limit && changed.size() > text.size()) return false;
  if (!AutoScrolls(hwnd) && TextWidth(hwnd, changed) > VisibleWidth(hwnd) && changed.size() > text.size()) return false;
  w->text = changed;
  // The caret collapses to the end of the inserted text; EN_CHANGE is sent only when the edit is
  // accepted.
  state.caret = state.anchor = from + insert.size();
  InvalidateRect(hwnd, nullptr, true);
  KeepCaretVisible(hwnd, state);
  NotifyParent(hwnd, EN_CHANGE);
  return true;
}

size_t CharacterAt(HWND hwnd, const EditState& state, int32_t x) {
  std::string text = GetWindowText(hwnd);
  // Window x turned into a pixel offset within the whole text.
  int32_t target = x - kMargin + state.scrollX;
  size_t best = 0;
  for (size_t b : Boundaries(text)) {
    int32_t at = TextWidth(hwnd, std::string_view(text).substr(0, b));
    if (at > target) {
      int32_t before = TextWidth(hwnd, std::string_view(text).substr(0, best));
      // Returns the nearer of the two boundaries around the target, the later one on a tie.
      // Example: boundaries at 0, 8 and 16 pixels with target 11 gives the one at 8. Past the end
      // it returns text.size().
      return (target - before < at - target) ? best : b;
    }
    best = b;
  }
  return best;
}

// Returns a byte offset, the first character whose left edge is at or right of scrollX;
// EM_GETFIRSTVISIBLELINE reports it.
size_t FirstVisibleCharacter(HWND hwnd, const EditState& state) {
  std::string text = GetWindowText(hwnd);
  for (size_t b : Boundaries(text))
    if (TextWidth(hwnd, std::string_view(text).substr(0, b)) >= state.scrollX) return b;
  return text.size();
}

void OnKeyDown(HWND hwnd, EditState& state, WPARAM key) {
  std::string text = GetWindowText(hwnd);
  bool shift = GetKeyState(static_cast<int>(VK_SHIFT)) < 0;
  size_t caret = state.caret;
  switch (key) {
    // With a selection, Left and Right still step from the caret, and without Shift the selection
    // collapses there.
    case VK_LEFT: caret = StepFrom(text, caret, false); break;
    case VK_RIGHT: caret = StepFrom(text, caret, true); break;
    case VK_HOME: caret = 0; break;
    case VK_END: caret = text.size(); break;
    case VK_DELETE:
      // With no selection, the anchor moves one character forward so the replace removes it; at
      // the end of the text nothing is removed.
      if (state.caret == state.anchor) state.anchor = StepFrom(text, state.caret, true);
      ReplaceSelection(hwnd, state, "");
      return;
    // Other keys leave the selection as it is.
    default: return;
  }
  SetSelection(hwnd, state, shift ? state.anchor : caret, caret);
}

void OnChar(HWND hwnd, EditState& state, WPARAM wParam) {
  auto c = static_cast<unsigned char>(wParam & 0xFF);
  // The byte after a held lead byte is always taken as its trail, whatever its value.
  if (state.pendingLeadByte >= 0) {
    std::string pair{static_cast<char>(state.pendingLeadByte), static_cast<char>(c)};
    state.pendingLeadByte = -1;
    ReplaceSelection(hwnd, state, pair);
    return;
  }
  if (c == '\b') {
    // Backspace mirrors Delete, extending the anchor one character back.
    if (state.caret == state.anchor) state.anchor = StepFrom(GetWindowText(hwnd), state.caret, false);
    ReplaceSelection(hwnd, state, "");
  } else if (IsLeadByte(c)) {
    state.pendingLeadByte = c;
  } else if (c >= 0x20 && c != 0x7F) {
    ReplaceSelection(hwnd, state, std::string(1, static_cast<char>(c)));
  }
}

void PaintEdit(HWND hwnd, const EditState& state, ControlPainter& p) {
  RECT r;
  GetClientRect(hwnd, &r);
  bool enabled = IsWindowEnabled(hwnd);
  bool focused = GetFocus() == hwnd;
  p.Fill(r, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  std::string text = GetWindowText(hwnd);
  p.dc().IntersectClipRect(r.left + kMargin, r.top, r.right - kMargin, r.bottom);
  int32_t x = kMargin - state.scrollX;
  int32_t y = (r.Height() - p.TextHeight()) / 2;
  size_t from = std::min(state.caret, state.anchor), to = std::max(state.caret, state.anchor);
  COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  // The whole text is drawn first; the selection is then drawn over it on a highlight.
  p.Text(x, y, text, ink);
  // Selection and caret appear only with focus.
  if (focused && from < to) {
    // The selection, drawn again over a highlight.
    int32_t left = x + p.TextWidth(std::string_view(text).substr(0, from));
    int32_t right = x + p.TextWidth(std::string_view(text).substr(0, to));
    p.Fill(RECT{left, y, right, y + p.TextHeight()}, GetSysColor(COLOR_HIGHLIGHT));
    p.Text(left, y, std::string_view(text).substr(from, to - from), GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  if (focused) {
    int32_t caretX = x + p.TextWidth(std::string_view(text).substr(0, state.caret));
    p.Fill(RECT{caretX, y, caretX + 1, y + p.TextHeight()}, GetSysColor(COLOR_WINDOWTEXT));
  }
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachControlState<EditState>(hwnd);
  EditState* state = ControlStateOf<EditState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_PAINT: return PaintControl(hwnd, [&](ControlPainter& painter) { PaintEdit(hwnd, *state, painter); });
    case WM_SETTEXT: {
      // DefWindowProc stores the text; the caret, selection and scroll then return to the start,
      // and EN_CHANGE is sent.
      LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      state->caret = state->anchor = 0;
      state->scrollX = 0;
      InvalidateRect(hwnd, nullptr, true);
      NotifyParent(hwnd, EN_CHANGE);
      return result;
    }
    case WM_CHAR: OnChar(hwnd, *state, wParam); return 0;
    case WM_KEYDOWN: OnKeyDown(hwnd, *state, wParam); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd);
      size_t at = CharacterAt(hwnd, *state, GET_X_LPARAM(lParam));
      bool shift = (wParam & MK_SHIFT) != 0;
      // Shift extends from the existing anchor; otherwise the selection collapses at the nearest
      // boundary.
      SetSelection(hwnd, *state, shift ? state->anchor : at, at);
      SetCapture(hwnd);  // dragging selects
      return 0;
    }
    case WM_MOUSEMOVE:
      if (GetCapture() == hwnd)
        SetSelection(hwnd, *state, state->anchor, CharacterAt(hwnd, *state, GET_X_LPARAM(lParam)));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case EM_SETSEL: {
      // (0, -1) selects everything; a start of -1 removes the selection.
      std::string text = GetWindowText(hwnd);
      auto start = static_cast<intptr_t>(wParam), end = static_cast<intptr_t>(lParam);
      if (start < 0) {
        SetSelection(hwnd, *state, state->caret, state->caret);
        return 0;
      }
      // Offsets past the end and inside double-byte characters are snapped by SetSelection. A
      // start past the end leaves the caret at the lower end.
      size_t s = static_cast<size_t>(start), e = end < 0 ? text.size() : static_cast<size_t>(end);
      SetSelection(hwnd, *state, s, e);
      return 0;
    }
    case EM_GETSEL: {
      auto from = static_cast<DWORD>(std::min(state->caret, state->anchor));
      auto to = static_cast<DWORD>(std::max(state->caret, state->anchor));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = from;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = to;
      // The return value packs each offset into 16 bits, so offsets above 65535 are truncated; the
      // pointers get the full values.
      return MAKELPARAM(static_cast<WORD>(from), static_cast<WORD>(to));
    }
    case EM_REPLACESEL: ReplaceSelection(hwnd, *state, lParam ? reinterpret_cast<const char*>(lParam) : ""); return 0;
    // 0 sets the largest limit.
    case EM_LIMITTEXT: state->limit = wParam ? static_cast<size_t>(wParam) : 0x7FFFFFFE; return 0;
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(FirstVisibleCharacter(hwnd, *state));
    case WM_SETFOCUS:
      InvalidateRect(hwnd, nullptr, true);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, true);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_NCDESTROY: DropControlState<EditState>(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace user
