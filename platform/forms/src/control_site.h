#pragma once
// The screen's side of a hosted control: ambient properties and the
// control's index in its control array.
#include "com/object.h"
#include "ole/embedding.h"

namespace forms {

class ControlSite final : public ComObject<IOleClientSite> {
 public:
  explicit ControlSite(int32_t index) : index_(index) {}

  HRESULT GetAmbientProperty(DISPID id, Variant* value) override {
    if (!value) return E_POINTER;
    if (id == DISPID_AMBIENT_USERMODE) {
      *value = Variant(true);  // the program runs; nothing is being designed
      return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT GetControlIndex(int32_t* index) override {
    if (!index) return E_POINTER;
    *index = index_ < 0 ? 0 : index_;
    return S_OK;
  }

 private:
  int32_t index_;
};

}  // namespace forms
