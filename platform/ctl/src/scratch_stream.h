#pragma once
// A stream over bytes in memory, defined in the framework itself. An object
// a module makes must be built and destroyed by code of that module, or its
// live-object count goes astray: the component layer's MemoryStream has its
// destructor in the component library, so the framework keeps its own.
#include <cstdint>
#include <vector>

#include "com/object.h"
#include "com/stream.h"

class ScratchStream final : public ComObject<IStream> {
 public:
  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override;
  HRESULT Write(const void* data, uint32_t size, uint32_t* written) override;
  HRESULT Seek(int64_t offset, StreamSeek origin, uint64_t* newPosition) override;
  HRESULT GetSize(uint64_t* size) override;

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  ~ScratchStream() override = default;
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
};
