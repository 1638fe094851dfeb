#include "gdi/image_io.h"

namespace gdi {

ImageFileKind DetectImageFileKind(ByteSpan b) {
  if (LooksLikePng(b)) return ImageFileKind::kPng;
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return ImageFileKind::kBmp;
  // Icon and cursor directories: a zero word, then type 1 or 2.
  if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[3] == 0) {
    if (b[2] == 1) return ImageFileKind::kIcon;
    if (b[2] == 2) return ImageFileKind::kCursor;
  }
  return ImageFileKind::kUnknown;
}

}  // namespace gdi
