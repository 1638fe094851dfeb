#pragma once
// The outcome of reading or writing an image: the value, or a sentence saying
// what was wrong with the bytes (or the file). Image readers never throw on
// bad input; a caller tests the result and shows or logs error().
#include <string>
#include <utility>
#include <variant>

namespace gdi {

struct ImageError {
  std::string message;
};

template <typename T>
class [[nodiscard]] ImageResult {
 public:
  ImageResult(T value) : state_(std::move(value)) {}
  ImageResult(ImageError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  // Only valid when ok().
  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Empty when ok().
  const std::string& error() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<ImageError>(state_).message;
  }

 private:
  std::variant<T, ImageError> state_;
};

// For operations that produce nothing but can fail (writing a file).
template <>
class [[nodiscard]] ImageResult<void> {
 public:
  ImageResult() = default;
  ImageResult(ImageError error) : error_(std::move(error.message)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace gdi
