#pragma once
// Keys before translation: a container's message loop offers each message
// meant for an active control's window to the control first, so that an
// operable control can take its arrow keys before the dialog keyboard or
// translation sees them.
#include "com/unknown.h"
#include "user/messages.h"

inline constexpr IID IID_IOleInPlaceActiveObject = MakeGuid("{4E1B5F3A-7D62-4C0B-8E19-2B6F0C9A3D73}");

struct IOleInPlaceActiveObject : IUnknown {
  static constexpr const IID& kIid = IID_IOleInPlaceActiveObject;
  using Base = IUnknown;

  // S_OK when the control took the message (the loop then neither
  // translates nor dispatches it), S_FALSE otherwise.
  virtual HRESULT TranslateAccelerator(MSG* msg) = 0;
};
