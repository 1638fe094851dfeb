#pragma once
// Small helpers the font and picture tests share.
#include <cstdint>
#include <vector>

#include "com/connection.h"
#include "com/stream.h"

namespace ole_test {

using Bytes = std::vector<uint8_t>;

// The standard font object's class identifier in its 16-byte stream form.
inline const Bytes kFontClsidBytes = {0x03, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                      0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};
inline const Bytes kPictureClsidBytes = {0x04, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                         0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

inline ComPtr<MemoryStream> StreamOver(Bytes bytes) { return MakeComObject<MemoryStream>(std::move(bytes)); }

// Records every OnChanged it is told about.
class ChangeRecorder final : public ComObject<IPropertyNotifySink> {
 public:
  HRESULT OnChanged(DISPID id) override {
    changes.push_back(id);
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }
  std::vector<DISPID> changes;
};

}  // namespace ole_test
