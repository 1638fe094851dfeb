#include "base/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

// One iconv descriptor per direction, shared under a lock: opening one costs
// far more than converting a label. Not thread_local: a thread-local object
// with a destructor pins the binary holding it, and control modules carry
// their own copy of this file and must be able to unload.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in to out; an input unit it cannot convert is skipped (inputStep
  // bytes) and replaced by `replacement` in the output.
  std::string Run(std::string_view in, size_t inputStep, std::string_view replacement) {
    std::lock_guard lock(mutex_);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, dst - buffer);
      if (rc == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a truncated sequence at the end): skip one unit.
        size_t skip = std::min(inputStep, srcLeft);
        src += skip;
        srcLeft -= skip;
        out.append(replacement);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

Converter& Get(const char* to, const char* from) {
  // CP932, not SHIFT_JIS: only CP932 has the vendor extensions (NEC and IBM
  // rows, the wave dash and full-width tilde mapping) the stored texts use.
  if (std::string_view(to) == "CP932") {
    if (std::string_view(from) == "UTF-16LE") {
      static Converter c("CP932", "UTF-16LE");
      return c;
    }
    static Converter c("CP932", "UTF-8");
    return c;
  }
  if (std::string_view(from) == "CP932") {
    if (std::string_view(to) == "UTF-16LE") {
      static Converter c("UTF-16LE", "CP932");
      return c;
    }
    static Converter c("UTF-8", "CP932");
    return c;
  }
  if (std::string_view(to) == "UTF-16LE") {
    static Converter c("UTF-16LE", "UTF-8");
    return c;
  }
  static Converter c("UTF-8", "UTF-16LE");
  return c;
}

std::u16string BytesToU16(const std::string& bytes) {
  std::u16string out(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

std::string U16ToBytes(std::u16string_view text) {
  std::string bytes(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return bytes;
}

const std::string kReplacementUtf16 = U16ToBytes(u"\uFFFD");

// Code page 932 keeps the 7-bit range as it is, so labels of digits and
// Latin letters (most of what the controls draw) need no converter.
bool IsSevenBit(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::u16string Cp932ToUtf16(std::string_view cp932) {
  if (IsSevenBit(cp932)) return std::u16string(cp932.begin(), cp932.end());
  return BytesToU16(Get("UTF-16LE", "CP932").Run(cp932, 1, kReplacementUtf16));
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsSevenBit(cp932)) return std::string(cp932);
  return Get("UTF-8", "CP932").Run(cp932, 1, "\xEF\xBF\xBD");
}

std::string Utf16ToCp932(std::u16string_view utf16) { return Get("CP932", "UTF-16LE").Run(U16ToBytes(utf16), 2, "?"); }

std::string Utf8ToCp932(std::string_view utf8) { return Get("CP932", "UTF-8").Run(utf8, 1, "?"); }

std::u16string Utf8ToUtf16(std::string_view utf8) {
  return BytesToU16(Get("UTF-16LE", "UTF-8").Run(utf8, 1, kReplacementUtf16));
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  return Get("UTF-8", "UTF-16LE").Run(U16ToBytes(utf16), 2, "\xEF\xBF\xBD");
}
