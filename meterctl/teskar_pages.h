#pragma once
// The creation functions of the meter's two property pages.
#include "com/guid.h"
#include "com/hresult.h"

namespace teskar {

HRESULT CreateTeskarPage(const IID& iid, void** out);
HRESULT CreateGeneral2Page(const IID& iid, void** out);

}  // namespace teskar
