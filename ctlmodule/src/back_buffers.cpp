/*
 * Keeps one process-wide pool of back-buffer bitmaps so that a paint at a size seen before reuses
 * a bitmap instead of making one. Take hands out a kept buffer of exactly that size, zeroed, or
 * makes and counts a new one (null if construction throws). Give puts a buffer at the front and
 * trims the pool to kKeptPixels in total. Allocations, KeptCount and Release let tests watch and
 * empty the pool.
 */
#include "ctlmodule/back_buffers.h"

#include <algorithm>
#include <deque>
#include <exception>

namespace ctlmodule::back_buffers {
namespace {

struct Pool {
  std::deque<std::shared_ptr<gdi::Bitmap>> kept;  // most recently given first
  uint64_t allocations = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

int64_t PixelsOf(const gdi::Bitmap& b) { return int64_t{b.width()} * b.height(); }

}  // namespace

std::shared_ptr<gdi::Bitmap> Take(int32_t width, int32_t height) {
  Pool& pool = ThePool();
  // Only an exact match is reused: a kept 20 x 20 buffer does not serve a 30 x 20 request.
  auto same = std::find_if(pool.kept.begin(), pool.kept.end(), [&](const std::shared_ptr<gdi::Bitmap>& b) {
    return b->width() == width && b->height() == height;
  });
  if (same != pool.kept.end()) {
    std::shared_ptr<gdi::Bitmap> buffer = std::move(*same);
    pool.kept.erase(same);
    std::fill(buffer->pixels().begin(), buffer->pixels().end(), gdi::Pixel{0});
    return buffer;
  }
  try {
    auto buffer = std::make_shared<gdi::Bitmap>(width, height);
    ++pool.allocations;
    return buffer;
  } catch (const std::exception&) {
    return nullptr;  // a size no bitmap can have
  }
}

void Give(std::shared_ptr<gdi::Bitmap> buffer) {
  if (!buffer || PixelsOf(*buffer) > kKeptPixels) return;
  Pool& pool = ThePool();
  pool.kept.push_front(std::move(buffer));
  int64_t total = 0;
  // Walks newest first, so once the running total passes the budget, that buffer and every older
  // one are dropped; giving 100 x 100 after 4096 x 4096 drops the larger.
  for (auto it = pool.kept.begin(); it != pool.kept.end(); ++it) {
    total += PixelsOf(**it);
    if (total > kKeptPixels) {
      pool.kept.erase(it, pool.kept.end());
      break;
    }
  }
}

uint64_t Allocations() { return ThePool().allocations; }
int KeptCount() { return static_cast<int>(ThePool().kept.size()); }
void Release() { ThePool().kept.clear(); }

}  // namespace ctlmodule::back_buffers
