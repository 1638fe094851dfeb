#include "teskar_pages.h"

// The pages are not built yet: their classes register, but cannot be made.
HRESULT CreateTeskarPage(const IID&, void** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT CreateGeneral2Page(const IID&, void** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}
