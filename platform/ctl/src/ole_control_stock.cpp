// The stock properties and methods every control may list.
#include "ctl/ole_control.h"
#include "user/paint.h"
#include "user/window.h"

// Every setter here follows one order: store the value, mark modified, run the control's hook,
// then notify property listeners.
void COleControl::SetBackColor(OLE_COLOR color) {
  backColor_ = color;
  SetModifiedFlag();
  OnBackColorChanged();
  propertyNotify_.NotifyChanged(DISPID_BACKCOLOR);
}

void COleControl::SetForeColor(OLE_COLOR color) {
  foreColor_ = color;
  SetModifiedFlag();
  OnForeColorChanged();
  propertyNotify_.NotifyChanged(DISPID_FORECOLOR);
}

void COleControl::SetFont(IFont* font) {
  // ThrowError throws, so a null font never reaches Clone.
  if (!font) ThrowError(CTL_E_INVALIDPROPERTYVALUE, kInvalidPropertyValueText);
  ComPtr<IFont> copy;
  // The control keeps a clone, so later changes to the caller's object do not reach it;
  // OnFontObjectChanged then does the modified and notify steps.
  if (FAILED(font->Clone(copy.Put()))) ThrowError(CTL_E_OUTOFMEMORY, "The font cannot be copied");
  AttachFont(copy);
  OnFontObjectChanged();
}

void COleControl::SetBorderStyle(int16_t style) {
  // Only "none" and "fixed single" exist.
  if (style != 0 && style != 1) ThrowError(CTL_E_INVALIDPROPERTYVALUE, kInvalidPropertyValueText);
  borderStyle_ = style;
  SetModifiedFlag();
  OnBorderStyleChanged();
  propertyNotify_.NotifyChanged(DISPID_BORDERSTYLE);
}

void COleControl::SetEnabled(BOOL enabled) {
  enabled_ = enabled;
  // With a window, it is enabled or disabled at once; without one, only the stored value changes.
  if (hwnd_ && IsWindow(hwnd_)) EnableWindow(hwnd_, enabled != 0);
  SetModifiedFlag();
  OnEnabledChanged();
  propertyNotify_.NotifyChanged(DISPID_ENABLED);
}

void COleControl::SetAppearance(int16_t appearance) {
  // Values other than 0 and 1 throw before anything changes.
  if (appearance != 0 && appearance != 1) ThrowError(CTL_E_INVALIDPROPERTYVALUE, kInvalidPropertyValueText);
  appearance_ = appearance;
  SetModifiedFlag();
  OnAppearanceChanged();
  propertyNotify_.NotifyChanged(DISPID_APPEARANCE);
}

void COleControl::Refresh() {
  InvalidateControl();
  // UpdateWindow paints the invalidated area at once instead of waiting for the next paint.
  if (hwnd_ && IsWindow(hwnd_)) UpdateWindow(hwnd_);
}

void COleControl::DoClick() { FireClick(); }
