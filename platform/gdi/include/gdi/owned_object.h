#pragma once
// A pen, brush, region or bitmap made for one routine and deleted when the
// routine ends, normally or through an exception.
#include "gdi/objects.h"

template <class H>
class OwnedObject {
 public:
  explicit OwnedObject(H h) : h_(h) {}
  ~OwnedObject() { DeleteObject(h_); }
  OwnedObject(const OwnedObject&) = delete;
  OwnedObject& operator=(const OwnedObject&) = delete;
  operator H() const { return h_; }

 private:
  H h_;
};
