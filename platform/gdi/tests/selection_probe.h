#pragma once
// A pen, a brush and a font selected into a context before a drawing, to check
// after it that the drawing put back what it found selected. The stock pen and
// brush are selected again when the probe goes, so that its own can go.
#include <gtest/gtest.h>

#include "gdi/gdi.h"
#include "gdi/owned_object.h"

class SelectionProbe {
 public:
  // font: the one to select (by default the context's current font).
  explicit SelectionProbe(gdi::DeviceContext& dc, HFONT font = HFONT()) : dc_(dc), font_(font) {
    if (!font_) font_ = dc_.GetCurrentFont();
    Select();
  }
  ~SelectionProbe() {
    dc_.SelectObject(HPEN(GetStockObject(BLACK_PEN).value));
    dc_.SelectObject(HBRUSH(GetStockObject(WHITE_BRUSH).value));
  }
  SelectionProbe(const SelectionProbe&) = delete;
  SelectionProbe& operator=(const SelectionProbe&) = delete;

  // Selects the probe's pen, brush and font (again).
  void Select() {
    dc_.SelectObject(static_cast<HPEN>(pen_));
    dc_.SelectObject(static_cast<HBRUSH>(brush_));
    dc_.SelectObject(font_);
  }

  // The probe's pen, brush and font are the ones selected.
  ::testing::AssertionResult StillSelected() const {
    if (dc_.GetCurrentPen() != static_cast<HPEN>(pen_)) return ::testing::AssertionFailure() << "another pen";
    if (dc_.GetCurrentBrush() != static_cast<HBRUSH>(brush_)) return ::testing::AssertionFailure() << "another brush";
    if (dc_.GetCurrentFont() != font_) return ::testing::AssertionFailure() << "another font";
    return ::testing::AssertionSuccess();
  }

 private:
  gdi::DeviceContext& dc_;
  HFONT font_;
  const OwnedObject<HPEN> pen_{CreatePen(PS_SOLID, 3, RGB(9, 9, 9))};
  const OwnedObject<HBRUSH> brush_{CreateSolidBrush(RGB(8, 8, 8))};
};
