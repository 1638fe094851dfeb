#pragma once
// A control's last picture on screen, kept so that a repaint while nothing it
// depends on has changed (its screen shown again) copies the picture back
// instead of drawing it anew. The framework marks it stale whenever the
// control can have changed: it invalidates itself, a property is put or a
// method called through its dispatch, it loads or resets, its site, extent,
// size, focus or enabled state changes, or input reaches its window.
//
// A control keeps its picture by painting its window through
// DrawDoubleBuffered alone (one call for the whole control), which draws into
// the buffer offered here; anything else an OnDraw paints is not kept, so a
// paint that used no offer, or more than one, leaves no current picture.
#include <cstdint>
#include <memory>

#include "gdi/bitmap.h"

namespace ctl {

class KeptPicture {
 public:
  // Stale from now on: the next paint draws.
  void Invalidate() { current_ = false; }
  // The whole picture as last painted, when it is current and of this size.
  std::shared_ptr<gdi::Bitmap> Current(int32_t width, int32_t height) const;

  // The buffer kept now (any size, any content) and, once drawn, the buffer
  // that holds the picture.
  const std::shared_ptr<gdi::Bitmap>& buffer() const { return buffer_; }
  void Keep(std::shared_ptr<gdi::Bitmap> drawn);

 private:
  std::shared_ptr<gdi::Bitmap> buffer_;
  bool current_ = false;
};

// While a control's window paints: its kept picture and its client size, the
// one paint that may draw the whole control into it.
struct PaintOffer {
  KeptPicture* picture = nullptr;
  int32_t width = 0, height = 0;
  int taken = 0;  // how many paints took the offer
};

// The offer of the window painting now on this thread, or null.
PaintOffer* CurrentPaintOffer();

// Offers `picture` for the paint of a `width` x `height` client while it
// lives; at its end a paint that did not take the offer exactly once leaves
// the picture stale.
class PaintOfferScope {
 public:
  PaintOfferScope(KeptPicture& picture, int32_t width, int32_t height);
  ~PaintOfferScope();
  PaintOfferScope(const PaintOfferScope&) = delete;
  PaintOfferScope& operator=(const PaintOfferScope&) = delete;

 private:
  PaintOffer offer_;
  PaintOffer* outer_;
};

}  // namespace ctl
