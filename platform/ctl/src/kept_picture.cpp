/*
 * Caches a drawn bitmap and lets a paint pass offer it. PaintOfferScope installs a thread-local
 * offer for its lifetime and restores the outer one afterwards. It invalidates the picture unless
 * exactly one taker claimed the offer.
 */
#include "ctl/kept_picture.h"

#include <utility>

namespace ctl {
namespace {

thread_local PaintOffer* g_offer = nullptr;

}  // namespace

std::shared_ptr<gdi::Bitmap> KeptPicture::Current(int32_t width, int32_t height) const {
  if (!current_ || !buffer_ || buffer_->width() != width || buffer_->height() != height) return nullptr;
  return buffer_;
}

void KeptPicture::Keep(std::shared_ptr<gdi::Bitmap> drawn) {
  buffer_ = std::move(drawn);
  current_ = buffer_ != nullptr;
}

PaintOffer* CurrentPaintOffer() { return g_offer; }

PaintOfferScope::PaintOfferScope(KeptPicture& picture, int32_t width, int32_t height)
    : offer_{&picture, width, height, 0}, outer_(g_offer) {
  g_offer = &offer_;
}

PaintOfferScope::~PaintOfferScope() {
  g_offer = outer_;
  if (offer_.taken != 1) offer_.picture->Invalidate();
}

}  // namespace ctl
