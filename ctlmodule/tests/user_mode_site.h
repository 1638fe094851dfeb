#pragma once
// A client site that answers only the UserMode ambient, and only once a test
// has set it; the control it hosts is the form's first.
#include <optional>

#include "ole/embedding.h"

class UserModeSite final : public ComObject<IOleClientSite> {
 public:
  HRESULT GetAmbientProperty(DISPID id, Variant* value) override {
    if (id != DISPID_AMBIENT_USERMODE || !userMode.has_value()) return DISP_E_MEMBERNOTFOUND;
    *value = Variant(*userMode);
    return S_OK;
  }
  HRESULT GetControlIndex(int32_t* index) override {
    *index = 0;
    return S_OK;
  }
  std::optional<bool> userMode;
};
