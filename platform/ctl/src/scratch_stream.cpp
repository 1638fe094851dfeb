/*
 * Implements a growable in-memory stream whose position may lie past the end. Reads past the end
 * succeed with a short or zero count. Writes extend the buffer and zero-fill any gap. Both the
 * size and every position stay within the largest uint32_t value.
 */
#include "scratch_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
}

HRESULT ScratchStream::Read(void* buffer, uint32_t size, uint32_t* read) {
  if (!buffer && size) return E_POINTER;
  // A position past the end gives 0 bytes available, so the read returns S_OK with *read set to 0.
  uint64_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(size, available));
  if (count) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  if (read) *read = count;
  return S_OK;
}

HRESULT ScratchStream::Write(const void* data, uint32_t size, uint32_t* written) {
  if (!data && size) return E_POINTER;
  if (written) *written = 0;
  uint64_t end = position_ + size;
  // end is computed in 64 bits, so position_ + size cannot wrap before the test.
  if (end > kLimit) return STG_E_MEDIUMFULL;
  // Writing after a seek past the end leaves the gap filled with zero bytes by resize.
  if (end > bytes_.size()) bytes_.resize(end);
  if (size) std::memcpy(bytes_.data() + position_, data, size);
  position_ = end;
  if (written) *written = size;
  return S_OK;
}

HRESULT ScratchStream::Seek(int64_t offset, StreamSeek origin, uint64_t* newPosition) {
  int64_t base = origin == STREAM_SEEK_SET   ? 0
                 : origin == STREAM_SEEK_CUR ? static_cast<int64_t>(position_)
                 : origin == STREAM_SEEK_END ? static_cast<int64_t>(bytes_.size())
                                             : -1;
  if (base < 0) return STG_E_INVALIDFUNCTION;
  constexpr int64_t limit = static_cast<int64_t>(kLimit);
  // Every check runs before the position is stored: seeking from 10 by -11 is refused, while any
  // target from 0 up to the limit is accepted, even one past the end.
  if (offset < -limit || offset > limit || base + offset < 0 || base + offset > limit) return STG_E_INVALIDFUNCTION;
  position_ = static_cast<uint64_t>(base + offset);
  if (newPosition) *newPosition = position_;
  return S_OK;
}

HRESULT ScratchStream::GetSize(uint64_t* size) {
  if (!size) return E_POINTER;
  *size = bytes_.size();
  return S_OK;
}
