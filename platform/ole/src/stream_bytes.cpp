/*
 * Reads and writes the little-endian integers used in persisted records, measures what a stream
 * has left, and collects a record in memory so it can be written in one call. Fail pairs an
 * HRESULT with an optional message.
 */
#include "stream_bytes.h"

#include <limits>

namespace ole {

HRESULT ReadU8(IStream* stream, uint8_t* value) { return ReadExact(stream, value, 1); }

HRESULT ReadU16(IStream* stream, uint16_t* value) {
  uint8_t b[2];
  HRESULT hr = ReadExact(stream, b, sizeof b);
  // The first byte is the low one; for example, the bytes 0x90 0x01 give 400.
  if (SUCCEEDED(hr)) *value = static_cast<uint16_t>(b[0] | b[1] << 8);
  return hr;
}

HRESULT ReadU32(IStream* stream, uint32_t* value) {
  uint8_t b[4];
  HRESULT hr = ReadExact(stream, b, sizeof b);
  if (SUCCEEDED(hr)) *value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return hr;
}

bool RemainingBytes(IStream* stream, uint64_t* remaining) {
  uint64_t position = 0, size = 0;
  // Returns false if either query fails, and ReadPictureBytes then falls back to reading in
  // chunks; a position past the end counts as zero bytes left.
  if (FAILED(stream->Seek(0, STREAM_SEEK_CUR, &position)) || FAILED(stream->GetSize(&size))) return false;
  *remaining = size > position ? size - position : 0;
  return true;
}

void ByteWriter::U16(uint16_t v) {
  U8(static_cast<uint8_t>(v));
  U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
  // The low half goes first, so 90000 is written as 90 5F 01 00.
  U16(static_cast<uint16_t>(v));
  U16(static_cast<uint16_t>(v >> 16));
}

void ByteWriter::Raw(const void* data, size_t size) {
  auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

HRESULT ByteWriter::WriteTo(IStream* stream) const {
  if (bytes_.size() > std::numeric_limits<uint32_t>::max()) return STG_E_MEDIUMFULL;
  return WriteAll(stream, bytes_.data(), static_cast<uint32_t>(bytes_.size()));
}

HRESULT Fail(HRESULT hr, std::string* error, std::string message) {
  // Callers such as StreamPersistedObject::Load pass a null error, and then only the code is
  // returned.
  if (error) *error = std::move(message);
  return hr;
}

}  // namespace ole
