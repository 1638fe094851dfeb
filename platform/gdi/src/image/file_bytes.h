#pragma once
// Whole-file reads and writes for the image file functions.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gdi/image_result.h"

namespace gdi::image_detail {

ImageResult<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
// Replaces the whole file (ReplaceFile): a failed write leaves the old file as it was.
ImageResult<void> WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace gdi::image_detail
