#pragma once
// Byte streams, and objects that save themselves into one: how a container
// hands a control its persisted properties, and how the font and picture
// objects write their own data inside that stream.
#include <cstdint>
#include <vector>

#include "com/object.h"

inline constexpr IID IID_IStream = MakeGuid("{DE197C59-F64A-4654-9645-7C73F38E72F4}");
inline constexpr IID IID_IPersistStreamInit = MakeGuid("{1B26801B-F4C6-42C0-B769-112640298F04}");

enum StreamSeek : uint32_t { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };

struct IStream : IUnknown {
  static constexpr const IID& kIid = IID_IStream;
  using Base = IUnknown;

  // Reads up to size bytes; *read (when given) says how many came. Fewer at
  // the end of the stream is not an error here: ReadExact makes it one.
  virtual HRESULT Read(void* buffer, uint32_t size, uint32_t* read) = 0;
  virtual HRESULT Write(const void* data, uint32_t size, uint32_t* written) = 0;
  // STG_E_INVALIDFUNCTION for a position before the start.
  virtual HRESULT Seek(int64_t offset, StreamSeek origin, uint64_t* newPosition) = 0;
  virtual HRESULT GetSize(uint64_t* size) = 0;
};

struct IPersistStreamInit : IUnknown {
  static constexpr const IID& kIid = IID_IPersistStreamInit;
  using Base = IUnknown;

  virtual HRESULT GetClassID(CLSID* clsid) = 0;
  virtual HRESULT IsDirty() = 0;  // S_OK when modified since the last save, else S_FALSE
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
  virtual HRESULT InitNew() = 0;  // every property to its default
};

// A control's stored stream is never larger than this: a control refuses to
// save more (STG_E_MEDIUMFULL, nothing written), and a host refuses a larger
// file as one, so that every stream saved can be loaded again.
inline constexpr uint64_t kMaxStoredStreamBytes = uint64_t{64} << 20;

// Exactly size bytes, or STG_E_READFAULT when the stream ends first.
HRESULT ReadExact(IStream* stream, void* buffer, uint32_t size);
// All size bytes, or the stream's error.
HRESULT WriteAll(IStream* stream, const void* data, uint32_t size);

// A stream over bytes in memory.
class MemoryStream final : public ComObject<IStream> {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override;
  HRESULT Write(const void* data, uint32_t size, uint32_t* written) override;
  HRESULT Seek(int64_t offset, StreamSeek origin, uint64_t* newPosition) override;
  HRESULT GetSize(uint64_t* size) override;

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  uint64_t position() const { return position_; }

 private:
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
};
