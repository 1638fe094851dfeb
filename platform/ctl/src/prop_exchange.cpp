/*
 * Carries control properties to and from a stored stream in one of three modes: saving appends
 * bytes to an in-memory buffer, loading reads them from an IStream, and resetting reads and writes
 * nothing. Fail records only the first error and text it is given, and the exchange steps begin
 * with ok() and return false when it fails, so the caller sees the earliest cause. offset_ counts
 * the bytes written or consumed. It gives the byte positions quoted in load errors and the running
 * total held to kMaxStoredStreamBytes on save.
 */
#include "ctl/prop_exchange.h"

#include <cstring>

#include "com/stream.h"
#include "ctl/ctl_types.h"
#include "ole/object_stream.h"

CPropExchange CPropExchange::Saving() { return CPropExchange(Mode::Saving); }
CPropExchange CPropExchange::Loading(IStream* stream) { return CPropExchange(Mode::Loading, stream); }
CPropExchange CPropExchange::Resetting() { return CPropExchange(Mode::Resetting); }

// Later failures leave the first recorded error and text in place; returning false lets callers
// write return Fail(...).
bool CPropExchange::Fail(HRESULT hr, std::string text) {
  if (error_ == S_OK) {
    error_ = hr;
    errorText_ = std::move(text);
  }
  return false;
}

namespace {

std::string StreamLimitText(uint64_t wouldBe) {
  return "would make the stream at least " + std::to_string(wouldBe) + " bytes long; a stored stream holds at most " +
         std::to_string(kMaxStoredStreamBytes) + " bytes (64 MiB)";
}

}  // namespace

bool CPropExchange::Write(const void* data, size_t size) {
  if (!ok()) return false;
  // Comparing against the room left keeps the test from adding size to offset_. With 10 bytes
  // already saved, a write is refused when size exceeds the limit minus 10.
  if (size > kMaxStoredStreamBytes - offset_)
    return Fail(STG_E_MEDIUMFULL, "saving " + StreamLimitText(offset_ + size));
  const auto* bytes = static_cast<const uint8_t*>(data);
  saved_.insert(saved_.end(), bytes, bytes + size);
  offset_ += size;
  return true;
}

uint64_t CPropExchange::Position() {
  uint64_t position = 0;
  if (stream_) stream_->Seek(0, STREAM_SEEK_CUR, &position);
  return position;
}

// The object is saved into a separate memory stream first, so its full size is known. That size is
// checked against the room left before any byte reaches saved_, so an object too large for the
// stream leaves the saved bytes untouched.
bool CPropExchange::SaveObject(std::string_view what, IUnknown* object) {
  if (!ok()) return false;
  auto buffer = MakeComObject<MemoryStream>();
  if (!buffer) return Fail(E_OUTOFMEMORY, "no memory to save " + std::string(what));
  HRESULT hr = SaveObjectToStream(buffer.Get(), object);
  if (FAILED(hr)) return Fail(hr, std::string(what) + " cannot be saved: " + DescribeHResult(hr));
  const uint64_t size = buffer->bytes().size();
  if (size > kMaxStoredStreamBytes - offset_)
    return Fail(STG_E_MEDIUMFULL,
                std::string(what) + " (" + std::to_string(size) + " bytes) " + StreamLimitText(offset_ + size));
  return Write(buffer->bytes().data(), buffer->bytes().size());
}

bool CPropExchange::LoadObject(std::string_view what, const IID& iid, void** out) {
  if (!ok()) return false;
  if (!stream_) return Fail(E_POINTER, "no stream to load from");
  // LoadObjectFromStream reads the stream directly, so the bytes it consumed are measured by the
  // stream position before and after and added to offset_. The error message then quotes where the
  // object began.
  uint64_t before = Position();
  std::string why;
  HRESULT hr = LoadObjectFromStream(stream_, iid, out, &why);
  uint64_t at = offset_;
  offset_ += Position() - before;
  if (FAILED(hr))
    return Fail(
        hr, std::string(what) + " at byte " + std::to_string(at) + ": " + (why.empty() ? DescribeHResult(hr) : why));
  return true;
}

// Returns 0 when there is no stream, when either query fails, or when the position is at or past
// the end.
uint64_t CPropExchange::Remaining() {
  uint64_t position = 0;
  uint64_t size = 0;
  if (!stream_ || FAILED(stream_->Seek(0, STREAM_SEEK_CUR, &position)) || FAILED(stream_->GetSize(&size))) return 0;
  return size > position ? size - position : 0;
}

bool CPropExchange::Read(std::string_view what, void* data, size_t size) {
  if (!ok()) return false;
  if (!stream_) return Fail(E_POINTER, "no stream to load from");
  if (FAILED(ReadExact(stream_, data, static_cast<uint32_t>(size))))
    return Fail(STG_E_READFAULT, "the stream ends inside " + std::string(what) + " (at byte " +
                                     std::to_string(offset_) + ", " + std::to_string(size) + " bytes needed)");
  offset_ += size;
  return true;
}

bool CPropExchange::ReadBlock(std::string_view what, std::vector<uint8_t>& out, uint64_t size) {
  if (!ok()) return false;
  // A length read from the stream is checked against the bytes actually left before the buffer is
  // sized, so a corrupt length of billions of bytes fails here instead of allocating.
  uint64_t left = Remaining();
  if (size > left)
    return Fail(CTL_E_INVALIDFILEFORMAT, std::string(what) + " claims " + std::to_string(size) + " bytes at byte " +
                                             std::to_string(offset_) + " but only " + std::to_string(left) + " follow");
  out.resize(static_cast<size_t>(size));
  return size == 0 || Read(what, out.data(), out.size());
}

// The version is stored as four little-endian bytes: 0x00010002 is written as 02 00 01 00.
// Resetting reports the current version as if it had been loaded, and version_ keeps whichever
// value applies.
bool CPropExchange::ExchangeVersion(uint32_t& loaded, uint32_t current) {
  if (!ok()) return false;
  switch (mode_) {
    case Mode::Saving: {
      version_ = current;
      uint8_t bytes[4] = {uint8_t(current), uint8_t(current >> 8), uint8_t(current >> 16), uint8_t(current >> 24)};
      return Write(bytes, 4);
    }
    case Mode::Loading: {
      uint8_t bytes[4];
      if (!Read("the version", bytes, 4)) return false;
      loaded = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
      version_ = loaded;
      return true;
    }
    case Mode::Resetting:
      loaded = current;
      version_ = current;
      return true;
  }
  return false;
}
