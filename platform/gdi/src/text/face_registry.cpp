#include "face_registry.h"

#include <map>
#include <utility>

namespace gdi::text {
namespace {

struct FaceRegistry {
  std::mutex mutex;
  FT_Library library = nullptr;
  bool libraryFailed = false;
  std::map<std::pair<std::string, int>, FT_Face> faces;
};

// Never destroyed: fonts still alive during static destruction free their
// sizes through the library, so it has to outlive every one of them.
FaceRegistry& Registry() {
  static FaceRegistry* registry = new FaceRegistry;
  return *registry;
}

}  // namespace

std::unique_lock<std::mutex> LockEngine() { return std::unique_lock(Registry().mutex); }

FT_Face OpenFace(const std::string& path, int index) {
  FaceRegistry& r = Registry();
  if (r.library == nullptr && !r.libraryFailed) r.libraryFailed = FT_Init_FreeType(&r.library) != 0;
  if (r.library == nullptr) return nullptr;

  const auto key = std::make_pair(path, index);
  if (auto it = r.faces.find(key); it != r.faces.end()) return it->second;

  FT_Face face = nullptr;
  if (FT_New_Face(r.library, path.c_str(), index, &face) != 0) {
    face = nullptr;
  } else if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    face = nullptr;
  }
  r.faces.emplace(key, face);
  return face;
}

}  // namespace gdi::text
