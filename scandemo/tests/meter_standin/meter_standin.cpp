// A stand-in registered under the extended meter's class identifier for the
// screen tests of a build that has no meter module: it takes its stored
// stream only when the bytes hold exactly the meter's layout, and shows its
// back colour over its rectangle (the meter's corners outside its dial).
#include <memory>
#include <vector>

#include "com/module.h"
#include "com/object.h"
#include "com/registration.h"
#include "com/stream.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "meter_stream_layout.h"
#include "ole/embedding.h"
#include "user/paint.h"
#include "user/window.h"

namespace {

// Serves one COM class, identified by kMeterClsid, from this module: DllGetClassObject hands out a
// factory that builds StandInMeter objects. Load accepts the stored stream only when
// meter_layout::Decode accepts all of its bytes, and keeps the decoded values. Activate then opens
// a child window, and WindowProc fills its client area with the decoded back colour. Every
// object's window shares one window class: the first Activate registers it, and liveWindows counts
// open windows so that the last Close unregisters it.
constexpr CLSID kMeterClsid = MakeGuid("{725EB24B-106E-11D0-A949-0040051A7A82}");
constexpr const char* kProgId = "TESKAR.TeskarCtrl.1";
constexpr GUID kLibrary = MakeGuid("{725EB248-106E-11D0-A949-0040051A7A82}");
constexpr const char* kWindowClass = "MeterStandIn";
// Windows now open across all objects; Activate and Close keep it in step with the shared window
// class.
int liveWindows = 0;

class StandInMeter final : public ComObject<IOleObject, IPersistStreamInit> {
 public:
  HRESULT SetClientSite(IOleClientSite*) override { return S_OK; }
  HRESULT SetExtent(SIZE) override { return S_OK; }
  // Reports the extent decoded by Load, or zeros before any Load.
  HRESULT GetExtent(SIZE* himetric) override {
    if (!himetric) return E_POINTER;
    *himetric = SIZE{meter_.extentWidth, meter_.extentHeight};
    return S_OK;
  }
  HRESULT GetMiscStatus(uint32_t* status) override {
    if (!status) return E_POINTER;
    *status = 0;
    return S_OK;
  }
  HRESULT Activate(HWND parent, const RECT& at) override {
    // A second Activate keeps the first window and ignores the new rectangle.
    if (window_) return S_OK;
    WNDCLASS existing;
    if (!GetClassInfo(kWindowClass, &existing)) {
      WNDCLASS wc;
      wc.lpfnWndProc = WindowProc;
      wc.lpszClassName = kWindowClass;
      if (!RegisterClass(wc)) return E_FAIL;
    }
    window_ = CreateWindowEx(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, at.left, at.top, at.Width(), at.Height(),
                             parent, 0, nullptr, this);
    if (!window_) return E_FAIL;
    ++liveWindows;
    SetWindowLongPtr(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Forces a first WM_PAINT so the colour shows without waiting for other invalidation.
    InvalidateRect(window_, nullptr, true);
    return S_OK;
  }
  HRESULT GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = window_;
    // Without an open window the handle written out is null and the call fails.
    return window_ ? S_OK : E_FAIL;
  }
  HRESULT DoVerb(int32_t, HWND) override { return E_NOTIMPL; }
  HRESULT Close() override {
    if (window_) {
      // Clearing the back-pointer first means any message handled during destruction finds no
      // object and skips painting.
      SetWindowLongPtr(window_, GWLP_USERDATA, 0);
      DestroyWindow(window_);
      window_ = HWND();
      if (--liveWindows == 0) UnregisterClass(kWindowClass);
    }
    return S_OK;
  }

  HRESULT GetClassID(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = kMeterClsid;
    return S_OK;
  }
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT Load(IStream* stream) override {
    std::vector<uint8_t> bytes;
    uint8_t chunk[256];
    uint32_t got = 0;
    // Reads in 256-byte chunks until a read returns fewer, so a stream whose length is an exact
    // multiple of 256 ends on one empty read.
    do {
      if (FAILED(stream->Read(chunk, sizeof chunk, &got))) return STG_E_READFAULT;
      bytes.insert(bytes.end(), chunk, chunk + got);
    } while (got == sizeof chunk);
    std::optional<meter_layout::DecodedMeter> decoded = meter_layout::Decode(bytes, nullptr);
    // Any layout mismatch, short or long, fails the load and leaves the earlier values in place.
    if (!decoded) return STG_E_READFAULT;
    meter_ = *decoded;
    return S_OK;
  }
  HRESULT Save(IStream*, bool) override { return E_NOTIMPL; }
  HRESULT InitNew() override { return S_OK; }

 private:
  // Destroying the object also closes its window, keeping liveWindows right.
  ~StandInMeter() override { Close(); }

  static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<StandInMeter*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    // Claiming the erase avoids a flash, since the paint below covers the whole client area.
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    // Messages before Activate stores the pointer, or after Close clears it, paint nothing.
    if (self && !IsRectEmpty(client)) {
      gdi::Bitmap pixels(client.Width(), client.Height());
      // Swaps the low and third bytes of the stored colour and drops the top byte, e.g. 0x00112233
      // becomes 0x332211.
      std::fill(pixels.pixels().begin(), pixels.pixels().end(),
                gdi::Pixel((self->meter_.backColor & 0xFF) << 16 | (self->meter_.backColor & 0xFF00) |
                           (self->meter_.backColor >> 16 & 0xFF)));
      PaintClientPixels(hwnd, pixels);
    }
    EndPaint(hwnd, &ps);
    return 0;
  }

  meter_layout::DecodedMeter meter_;
  HWND window_;
};

}  // namespace

COM_EXPORT HRESULT DllRegisterServer() {
  ControlClassInfo info;
  info.clsid = kMeterClsid;
  info.progId = kProgId;
  info.userTypeName = "Meter stand-in";
  info.modulePath = ThisModulePath();
  info.toolboxBitmapId = 1;
  info.miscStatus = 0x20181;
  info.typeLib = kLibrary;
  // Any registration failure is reported as the one class error.
  return FAILED(RegisterControlClass(info)) ? SELFREG_E_CLASS : S_OK;
}

COM_EXPORT HRESULT DllUnregisterServer() {
  return FAILED(UnregisterClass(kMeterClsid, kProgId)) ? SELFREG_E_CLASS : S_OK;
}

COM_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (clsid != kMeterClsid) return CLASS_E_CLASSNOTAVAILABLE;
  auto factory = MakeComObject<ClassFactory>(CreateAndQuery<StandInMeter>);
  if (!factory) return E_OUTOFMEMORY;
  return factory->QueryInterface(iid, out);
}

COM_EXPORT HRESULT DllCanUnloadNow() { return ModuleCanUnloadNow(); }

COM_EXPORT HRESULT DllGetTypeLibrary(const GUID&, const TypeLibraryDesc** out) {
  // Always reports that no type library is present.
  if (out) *out = nullptr;
  return TYPE_E_ELEMENTNOTFOUND;
}
