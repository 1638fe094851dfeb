/*
 * Keeps one pending error description per thread; taking it returns the text and clears it.
 */
#include "com/error_info.h"

#include <utility>

namespace {
thread_local std::string t_description;
}  // namespace

void SetErrorDescription(std::string description) { t_description = std::move(description); }

std::string TakeErrorDescription() { return std::exchange(t_description, std::string()); }
