#pragma once
// The process-wide FreeType library and the faces it has opened. A face file
// is opened once and kept for the life of the process; every realised font
// sets its own size on the shared face (an FT_Size of its own).
//
// FreeType and fontconfig objects are not thread-safe, so every call into
// either holds the engine lock.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <string>

namespace gdi::text {

[[nodiscard]] std::unique_lock<std::mutex> LockEngine();

// Lock held. nullptr when the file cannot be opened or holds no scalable face
// (a failure is remembered, the file is not retried).
FT_Face OpenFace(const std::string& path, int index);

}  // namespace gdi::text
