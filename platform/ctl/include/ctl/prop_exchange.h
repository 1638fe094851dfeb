#pragma once
// One walk over a control's persisted properties, in one of three modes:
//   saving     appends every value to a byte buffer (written to the stream
//              only when the whole walk succeeded, so a refused value leaves
//              no half-written stream); a buffer that would grow past
//              kMaxStoredStreamBytes is refused with STG_E_MEDIUMFULL;
//   loading    reads every value from a stream, checking each length against
//              the bytes present before it reads;
//   resetting  stores every default and reads nothing.
// The first failure stops the walk: later exchange calls do nothing and
// return false, and error()/errorText() say what went wrong and where.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/stream.h"

class CPropExchange {
 public:
  enum class Mode { Saving, Loading, Resetting };

  static CPropExchange Saving();
  static CPropExchange Loading(IStream* stream);
  static CPropExchange Resetting();

  Mode mode() const { return mode_; }
  // Loading includes resetting: both store into the members.
  bool IsLoading() const { return mode_ != Mode::Saving; }
  bool IsResetting() const { return mode_ == Mode::Resetting; }
  bool IsSaving() const { return mode_ == Mode::Saving; }

  // The version the walk runs under: the stream's when loading (once the
  // version has been exchanged), the current one when saving or resetting.
  uint32_t GetVersion() const { return version_; }
  // Saving writes current; loading reads the stream's into loaded; resetting
  // sets loaded to current.
  bool ExchangeVersion(uint32_t& loaded, uint32_t current);

  bool ok() const { return error_ == S_OK; }
  HRESULT error() const { return error_; }
  const std::string& errorText() const { return errorText_; }
  // Bytes read or written so far.
  uint64_t offset() const { return offset_; }
  // The saved bytes (saving mode).
  const std::vector<uint8_t>& saved() const { return saved_; }

  // --- the primitives the PX_ calls are made of -----------------------------
  // Saving only: appends bytes.
  bool Write(const void* data, size_t size);
  // Loading only: exactly size bytes, or STG_E_READFAULT naming `what`.
  bool Read(std::string_view what, void* data, size_t size);
  // Loading only: size bytes into out, refused before any allocation when
  // the stream does not hold that many.
  bool ReadBlock(std::string_view what, std::vector<uint8_t>& out, uint64_t size);
  // Saving: appends an object as flag byte, class identifier and the
  // object's own data. Loading: reads one and hands out its interface iid.
  bool SaveObject(std::string_view what, IUnknown* object);
  bool LoadObject(std::string_view what, const IID& iid, void** out);
  // Stops the walk with an error (the first one is kept).
  bool Fail(HRESULT hr, std::string text);

 private:
  explicit CPropExchange(Mode mode, IStream* stream = nullptr) : mode_(mode), stream_(stream) {}
  uint64_t Remaining();
  uint64_t Position();

  Mode mode_;
  IStream* stream_ = nullptr;
  uint32_t version_ = 0;
  uint64_t offset_ = 0;
  std::vector<uint8_t> saved_;
  HRESULT error_ = S_OK;
  std::string errorText_;
};
