#pragma once
// The standard property pages the panel controls list after their own.
#include "com/guid.h"

namespace nivaro {

inline constexpr CLSID kStockColorPageClsid = MakeGuid("{0BE35201-8F91-11CE-9DE3-00AA004BB851}");

}  // namespace nivaro
