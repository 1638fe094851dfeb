#pragma once
// A picture property as the framework persists it: the standard picture
// object's own data, kept as bytes. Making a drawable picture of it is the
// OLE layer's matter.
#include <cstdint>
#include <vector>

#include "com/guid.h"

inline constexpr CLSID kStdPictureClassId = MakeGuid("{0BE35204-8F91-11CE-9DE3-00AA004BB851}");

struct PictureData {
  std::vector<uint8_t> bytes;  // empty: no picture
  bool empty() const { return bytes.empty(); }
  friend bool operator==(const PictureData&, const PictureData&) = default;
};
