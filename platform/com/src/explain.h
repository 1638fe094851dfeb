#pragma once
// The component layer's errors come with a sentence for the caller who asks.
#include <string>

#include "com/hresult.h"

// Sets *why (when given) and returns hr.
inline HRESULT Explain(HRESULT hr, std::string* why, const std::string& text) {
  if (why) *why = text;
  return hr;
}
