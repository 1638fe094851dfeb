// Pictures from image files on disk.
#include <fstream>

#include "ole/picture.h"
#include "stream_bytes.h"

HRESULT LoadPictureFile(const std::string& path, const IID& iid, void** out, std::string* error) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return ole::Fail(STG_E_READFAULT, error, "cannot open the picture file " + path);
  std::streamoff length = file.tellg();
  if (length < 0) return ole::Fail(STG_E_READFAULT, error, "cannot read the picture file " + path);
  if (static_cast<uint64_t>(length) > kMaxPictureFileImage)
    return ole::Fail(CTL_E_INVALIDPICTURE, error, "the picture file " + path + " is too large");
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), length))
    return ole::Fail(STG_E_READFAULT, error, "cannot read the picture file " + path);
  std::string why;
  HRESULT hr = CreatePictureFromFileImage(bytes, iid, out, &why);
  if (FAILED(hr)) return ole::Fail(hr, error, path + ": " + why);
  return S_OK;
}
