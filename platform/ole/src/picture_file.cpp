// Pictures from image files on disk.
#include <cerrno>

#include "base/regular_file.h"
#include "ole/picture.h"
#include "stream_bytes.h"

HRESULT LoadPictureFile(const std::string& path, const IID& iid, void** out, std::string* error) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Only a regular file: a FIFO would block, a device like /dev/zero never ends or reads as nothing.
  RegularFile file = RegularFile::Open(path);
  if (!file.open()) return ole::Fail(STG_E_READFAULT, error, "the picture file " + path + " " + file.Problem());
  if (static_cast<uint64_t>(file.info().st_size) > kMaxPictureFileImage)
    return ole::Fail(CTL_E_INVALIDPICTURE, error, "the picture file " + path + " is too large");
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(file.info().st_size));
  if (!file.ReadAll(bytes, kMaxPictureFileImage)) {
    if (errno == EFBIG) return ole::Fail(CTL_E_INVALIDPICTURE, error, "the picture file " + path + " is too large");
    return ole::Fail(STG_E_READFAULT, error, "cannot read the picture file " + path);
  }
  std::string why;
  HRESULT hr = CreatePictureFromFileImage(bytes, iid, out, &why);
  if (FAILED(hr)) return ole::Fail(hr, error, path + ": " + why);
  return S_OK;
}
