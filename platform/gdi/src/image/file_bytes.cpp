/*
 * Reads a whole file into memory in 64 KiB chunks, up to kMaxImageFileBytes, and writes one
 * through ReplaceFile. Each failure comes back as an ImageError naming the path, with the C
 * library's error text for open and read failures.
 */
#include "file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/replace_file.h"
#include "image_limits.h"

namespace gdi::image_detail {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

ImageError FileError(const char* action, const std::string& path, int err) {
  return ImageError{std::string("cannot ") + action + " " + path + ": " + std::strerror(err)};
}

}  // namespace

ImageResult<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return FileError("open", path, errno);
  std::vector<uint8_t> bytes;
  uint8_t chunk[64 * 1024];
  for (;;) {
    size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
    if (n == 0) break;
    // The size is checked before inserting, so the vector never grows past the cap; a file of
    // exactly the cap is accepted.
    if (bytes.size() + n > kMaxImageFileBytes) return ImageError{"image file too large: " + path};
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  // A zero-byte fread ends the loop both at end of file and on error; ferror tells the two apart.
  if (std::ferror(file.get())) return FileError("read", path, errno);
  return bytes;
}

ImageResult<void> WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
  std::string why;
  if (!ReplaceFile(path, bytes, &why)) return ImageError{why};
  return {};
}

}  // namespace gdi::image_detail
