#pragma once
// What a picture holds: its drawing-layer handles, its size and the file
// image it was made from. Handles it owns are deleted with it.
#include <cstdint>
#include <string>
#include <vector>

#include "ole/picture.h"

namespace ole {

class PictureContent {
 public:
  PictureContent() = default;
  PictureContent(const PictureContent&) = delete;
  PictureContent& operator=(const PictureContent&) = delete;
  PictureContent(PictureContent&& o) noexcept { *this = std::move(o); }
  PictureContent& operator=(PictureContent&& o) noexcept;
  ~PictureContent() { Release(); }

  // From the bytes of a BMP or icon file, which the content keeps as its
  // file image; no bytes make an empty picture. CTL_E_INVALIDPICTURE (and
  // the reason in *error) for anything else.
  static HRESULT FromFileImage(std::vector<uint8_t> bytes, PictureContent* out, std::string* error);
  // From handles; `own` says whether they are deleted with the content.
  static HRESULT FromDesc(const PICTDESC& desc, bool own, PictureContent* out);

  int16_t type = PICTYPE_UNINITIALIZED;
  HBITMAP bitmap{};
  HICON icon{};
  HMETAFILE metafile{};
  HPALETTE palette{};
  SIZE pixels{};    // of a bitmap or icon
  SIZE himetric{};  // the size the picture reports
  // The bytes a BMP or icon picture saves: the file it was loaded from, or
  // the bitmap encoded once when it was made from a handle.
  std::vector<uint8_t> fileImage;
  bool own = true;

  OLE_HANDLE Handle() const;

 private:
  void Release();
};

}  // namespace ole
