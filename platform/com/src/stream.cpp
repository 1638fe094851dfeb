/*
 * Two helpers turn a short stream read or write into an error code. MemoryStream keeps its bytes
 * in a growable buffer with a position that Seek may move past the end; a later Write fills that
 * gap when the buffer is resized.
 */
#include "com/stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

HRESULT ReadExact(IStream* stream, void* buffer, uint32_t size) {
  if (!stream || (!buffer && size)) return E_POINTER;
  uint32_t read = 0;
  HRESULT hr = stream->Read(buffer, size, &read);
  if (FAILED(hr)) return hr;
  // A short count is an error here even though the stream's own Read succeeded.
  return read == size ? S_OK : STG_E_READFAULT;
}

HRESULT WriteAll(IStream* stream, const void* data, uint32_t size) {
  if (!stream || (!data && size)) return E_POINTER;
  uint32_t written = 0;
  HRESULT hr = stream->Write(data, size, &written);
  if (FAILED(hr)) return hr;
  return written == size ? S_OK : STG_E_WRITEFAULT;
}

HRESULT MemoryStream::Read(void* buffer, uint32_t size, uint32_t* read) {
  if (!buffer && size) return E_POINTER;
  // After a seek past the end nothing is available, so Read succeeds with a count of 0.
  uint64_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(size, available));
  if (count) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  if (read) *read = count;
  return S_OK;
}

HRESULT MemoryStream::Write(const void* data, uint32_t size, uint32_t* written) {
  if (!data && size) return E_POINTER;
  if (written) *written = 0;
  // position_ is at most 2^32-1, held there by Seek and by this check, so adding a 32-bit size
  // cannot overflow; position 4294967290 with size 10 gives STG_E_MEDIUMFULL and writes nothing.
  uint64_t end = position_ + size;
  if (end > std::numeric_limits<uint32_t>::max()) return STG_E_MEDIUMFULL;
  if (end > bytes_.size()) bytes_.resize(end);
  if (size) std::memcpy(bytes_.data() + position_, data, size);
  position_ = end;
  if (written) *written = size;
  return S_OK;
}

HRESULT MemoryStream::Seek(int64_t offset, StreamSeek origin, uint64_t* newPosition) {
  int64_t base = 0;
  switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = static_cast<int64_t>(position_); break;
    case STREAM_SEEK_END: base = static_cast<int64_t>(bytes_.size()); break;
    default: return STG_E_INVALIDFUNCTION;
  }
  // Positions stay within what a 32-bit size can describe, so nothing overflows.
  constexpr int64_t kLimit = std::numeric_limits<uint32_t>::max();
  // The offset is bounded first, so base + offset cannot overflow before it is range-checked.
  if (offset < -kLimit || offset > kLimit || base + offset < 0 || base + offset > kLimit) return STG_E_INVALIDFUNCTION;
  position_ = static_cast<uint64_t>(base + offset);
  if (newPosition) *newPosition = position_;
  return S_OK;
}

HRESULT MemoryStream::GetSize(uint64_t* size) {
  if (!size) return E_POINTER;
  *size = bytes_.size();
  return S_OK;
}
