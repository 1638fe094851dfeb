#pragma once
// The property frame: the modal window a control's Properties verb opens.
// One tab per page, in the order given; OK, Cancel and Apply. The pages fill
// their fields when the frame opens; OK and Apply ask every page to apply,
// in tab order; a page that refuses keeps the frame open on it, with the
// control's error shown and the refused field focused.
#include <span>
#include <string_view>

#include "com/com_ptr.h"
#include "com/dispatch.h"
#include "com/unknown.h"
#include "ole/property_page.h"
#include "user/win_types.h"

// Control ids inside the frame.
inline constexpr int32_t kPropertyFrameTabs = 0x3020;
inline constexpr int32_t kPropertyFrameApply = 0x3021;

// Runs the frame modally over `owner` (disabled meanwhile); the caption is
// UTF-8. Returns S_OK once the user closed it (OK or Cancel), or the error
// of the first page that could not be made (then nothing is shown), or
// E_INVALIDARG without objects or pages.
HRESULT OleCreatePropertyFrame(HWND owner, std::string_view captionUtf8, std::span<IDispatch* const> objects,
                               std::span<const CLSID> pages);

// Makes a page: a class registered in this process first (the standard
// pages always are), else the registry's class through CoCreateInstance.
HRESULT CreatePropertyPage(const CLSID& clsid, ComPtr<IPropertyPage>* page);

// In-process page classes (a program's or a test's own pages). Registering a
// class again replaces its factory; the standard pages cannot be revoked.
void RegisterPropertyPageClass(const CLSID& clsid, ComPtr<IClassFactory> factory);
void RevokePropertyPageClass(const CLSID& clsid);
