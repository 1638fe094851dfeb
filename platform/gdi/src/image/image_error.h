#pragma once
// Inside the image readers a malformed byte stream is reported by throwing
// ImageFormatError from wherever it is found; the public entry points catch it
// (and allocation failures) and hand the caller an ImageResult instead.
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "gdi/image_result.h"

namespace gdi::image_detail {

class ImageFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& message) { throw ImageFormatError(message); }

inline void Require(bool condition, const char* message) {
  if (!condition) Fail(message);
}

// Runs `body` and turns any failure it reports into an ImageError that names
// what was being read, e.g. "BMP: pixel data is truncated".
template <typename Body>
auto Guarded(const char* what, Body&& body) -> ImageResult<decltype(body())> {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return {};
    } else {
      return body();
    }
  } catch (const ImageFormatError& e) {
    return ImageError{std::string(what) + ": " + e.what()};
  } catch (const std::bad_alloc&) {
    return ImageError{std::string(what) + ": out of memory"};
  } catch (const std::length_error& e) {
    return ImageError{std::string(what) + ": " + e.what()};
  } catch (const std::invalid_argument& e) {
    return ImageError{std::string(what) + ": " + e.what()};
  }
}

}  // namespace gdi::image_detail
