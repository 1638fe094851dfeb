/*
 * Checks whether an open file could be loaded by this process as a shared object. It returns a
 * sentence fragment saying why not, or an empty string when no problem is found.
 * SharedObjectFileProblem goes in order: file kind and size, the ELF magic, then class, byte order
 * and version against this build, then the full header's machine and type, then the program and
 * section header tables. All reads go through one HeaderReader, whose first failure becomes the
 * returned text. Each table's byte range is checked against the fstat size before it is read.
 * Fragments start with a verb, such as "is" or "cannot", so a caller can put the file's name in
 * front.
 */
#include "com/shared_object_check.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// This build's own kind of ELF file: the only kind its loader can map.
#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
using Shdr = Elf64_Shdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
using Shdr = Elf32_Shdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr uint16_t kMachine = EM_386;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr uint16_t kMachine = EM_ARM;
#elif defined(__riscv)
constexpr uint16_t kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr uint16_t kMachine = EM_PPC64;
#elif defined(__powerpc__)
constexpr uint16_t kMachine = EM_PPC;
#elif defined(__s390__)
constexpr uint16_t kMachine = EM_S390;
#elif defined(__loongarch__)
constexpr uint16_t kMachine = EM_LOONGARCH;
#elif defined(__mips__)
constexpr uint16_t kMachine = EM_MIPS;
#else
#error "the ELF machine number of this processor is not known here"
#endif

struct MachineName {
  uint16_t machine;
  const char* name;
};
constexpr MachineName kMachineNames[] = {
    {EM_386, "x86"},     {EM_X86_64, "x86-64"},   {EM_ARM, "ARM"},    {EM_AARCH64, "AArch64"},     {EM_RISCV, "RISC-V"},
    {EM_PPC, "PowerPC"}, {EM_PPC64, "PowerPC64"}, {EM_S390, "S/390"}, {EM_LOONGARCH, "LoongArch"}, {EM_MIPS, "MIPS"},
};

std::string MachineText(uint16_t machine) {
  // The number is kept even for a known machine, so EM_X86_64 gives "x86-64 (machine 62)" and an
  // unlisted 9999 gives "machine 9999".
  const std::string number = "machine " + std::to_string(machine);
  for (const MachineName& known : kMachineNames)
    if (known.machine == machine) return std::string(known.name) + " (" + number + ")";
  return number;
}

const char* ClassText(unsigned char elfClass) {
  // Gives nullptr for any other value, so the caller can report the raw number instead.
  return elfClass == ELFCLASS32 ? "32-bit" : elfClass == ELFCLASS64 ? "64-bit" : nullptr;
}

const char* DataText(unsigned char data) {
  return data == ELFDATA2LSB ? "little-endian" : data == ELFDATA2MSB ? "big-endian" : nullptr;
}

const char* TypeText(uint16_t type) {
  switch (type) {
    case ET_NONE: return "an ELF file of no type";
    case ET_REL: return "an ELF relocatable object";
    case ET_EXEC: return "an ELF executable";
    case ET_CORE: return "an ELF core dump";
    default: return "an ELF file of an unknown type";
  }
}

// The file's header bytes, read at their offsets; the first failure is kept as
// the problem.
class HeaderReader {
 public:
  explicit HeaderReader(int fd) : fd_(fd) {}

  // Reads exactly length bytes at offset with pread, looping over short reads, so the descriptor's
  // file position is never moved.
  bool Read(void* to, size_t length, uint64_t offset) {
    auto* bytes = static_cast<unsigned char*>(to);
    for (size_t done = 0; done < length;) {
      ssize_t n = ::pread(fd_, bytes + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem_ = std::string("cannot be read: ") + std::strerror(errno);
        return false;
      }
      if (n == 0) {  // shorter than fstat said: cut while it was being read
        problem_ = "is cut short: it ends at byte " + std::to_string(offset + done) + ", inside its headers";
        return false;
      }
      done += static_cast<size_t>(n);
    }
    return true;
  }
  const std::string& problem() const { return problem_; }

 private:
  int fd_;
  std::string problem_;
};

// Empty when [offset, offset + length) lies within the file's size bytes.
std::string RangeProblem(const std::string& what, uint64_t offset, uint64_t length, uint64_t size) {
  // A checked add catches offset + length wrapping past 2^64: offset 2^64-8 with length 16 would
  // otherwise wrap to 8 and pass the size test.
  uint64_t end = 0;
  if (__builtin_add_overflow(offset, length, &end))
    return "is damaged: " + what + " lies past the end of any file (" + std::to_string(length) + " bytes at byte " +
           std::to_string(offset) + ")";
  if (end > size)
    return "is cut short: " + what + " ends at byte " + std::to_string(end) + " of a " + std::to_string(size) +
           "-byte file";
  return {};
}

std::string ProgramHeadersProblem(HeaderReader& reader, const Ehdr& header, uint64_t size) {
  if (header.e_phnum == 0) return "is damaged: it has no program headers";
  // The table is read straight into an array of this build's Phdr, so any other entry size would
  // misread every field.
  if (header.e_phentsize != sizeof(Phdr))
    return "is damaged: its program headers are " + std::to_string(header.e_phentsize) + " bytes each, not " +
           std::to_string(sizeof(Phdr));
  // The count is at most 65535, so its product with sizeof(Phdr) cannot overflow 64 bits.
  if (std::string p =
          RangeProblem("its program header table", header.e_phoff, uint64_t{header.e_phnum} * sizeof(Phdr), size);
      !p.empty())
    return p;
  std::vector<Phdr> segments(header.e_phnum);
  if (!reader.Read(segments.data(), segments.size() * sizeof(Phdr), header.e_phoff)) return reader.problem();
  // The loader maps the file range of each loadable segment; the others it
  // reads (if at all) with read calls, which fail cleanly past the end.
  bool loadable = false;
  // Only PT_LOAD segments must fit in the file; the first one that does not is reported by its
  // index, counting from 0.
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].p_type != PT_LOAD) continue;
    loadable = true;
    if (std::string p = RangeProblem("segment " + std::to_string(i), segments[i].p_offset, segments[i].p_filesz, size);
        !p.empty())
      return p;
  }
  return loadable ? std::string() : "is damaged: it has no loadable segment";
}

std::string SectionHeadersProblem(HeaderReader& reader, const Ehdr& header, uint64_t size) {
  // An offset of 0 means the file has no section header table.
  if (header.e_shoff == 0) return {};  // none: the loader does not need them
  if (header.e_shentsize != sizeof(Shdr))
    return "is damaged: its section headers are " + std::to_string(header.e_shentsize) + " bytes each, not " +
           std::to_string(sizeof(Shdr));
  // The count is widened to 64 bits because with extended numbering it comes from sh_size, which
  // can far exceed the 16-bit field.
  uint64_t count = header.e_shnum;
  if (count == 0) {
    // Extended numbering: the count is the first section header's size.
    if (std::string p = RangeProblem("its section header table", header.e_shoff, sizeof(Shdr), size); !p.empty())
      return p;
    Shdr first{};
    if (!reader.Read(&first, sizeof first, header.e_shoff)) return reader.problem();
    count = first.sh_size;
  }
  uint64_t length = 0;
  // A count taken from sh_size can be up to 2^64-1, so this product is checked; for example 2^60
  // headers overflow.
  if (__builtin_mul_overflow(count, uint64_t{sizeof(Shdr)}, &length))
    return "is damaged: it claims " + std::to_string(count) + " section headers";
  return RangeProblem("its section header table", header.e_shoff, length, size);
}

}  // namespace

std::string SharedObjectFileProblem(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::string("cannot be read: ") + std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return "is a directory";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  // st_size is not negative for a regular file, so the cast keeps its value.
  const auto size = static_cast<uint64_t>(info.st_size);
  if (size == 0) return "is empty: 0 bytes, not an ELF file";

  HeaderReader reader(fd);
  unsigned char ident[EI_NIDENT] = {};
  // Reads only as many identification bytes as exist, so a short file is judged by its contents
  // rather than failing the read.
  if (!reader.Read(ident, size < EI_NIDENT ? size : EI_NIDENT, 0)) return reader.problem();
  // Compares only the bytes present: a 2-byte file that starts like the magic passes here and is
  // reported as cut short below, while any other short file is "not an ELF file".
  if (std::memcmp(ident, ELFMAG, size < SELFMAG ? size : SELFMAG) != 0) return "is not an ELF file";
  if (size < EI_NIDENT)
    return "is cut short: its " + std::to_string(size) + " bytes end inside the ELF file's identification";

  // Class and byte order are tested before the full header is read, because Ehdr's layout and
  // field order depend on both.
  if (ident[EI_CLASS] != kClass) {
    const char* found = ClassText(ident[EI_CLASS]);
    if (!found) return "is an ELF file of unknown class " + std::to_string(ident[EI_CLASS]);
    return std::string("is a ") + found + " ELF file, not this machine's " + ClassText(kClass);
  }
  if (ident[EI_DATA] != kData) {
    const char* found = DataText(ident[EI_DATA]);
    if (!found) return "is an ELF file of unknown byte order " + std::to_string(ident[EI_DATA]);
    return std::string("is a ") + found + " ELF file, not this machine's " + DataText(kData);
  }
  if (ident[EI_VERSION] != EV_CURRENT) return "is an ELF file of unknown version " + std::to_string(ident[EI_VERSION]);
  // The identification check has passed, so a file shorter than Ehdr is reported as a truncated
  // header rather than as a read failure.
  if (size < sizeof(Ehdr))
    return "is cut short: its " + std::to_string(size) + " bytes end inside the " + std::to_string(sizeof(Ehdr)) +
           "-byte ELF header";

  Ehdr header{};
  if (!reader.Read(&header, sizeof header, 0)) return reader.problem();
  // The header repeats the version in e_version, and the two must agree.
  if (header.e_version != EV_CURRENT) return "is an ELF file of unknown version " + std::to_string(header.e_version);
  if (header.e_machine != kMachine)
    return "is an ELF file for " + MachineText(header.e_machine) + ", not this machine's " + MachineText(kMachine);
  // Only ET_DYN files pass, so ordinary executables, objects and core dumps are rejected with
  // their type named.
  if (header.e_type != ET_DYN) return std::string("is ") + TypeText(header.e_type) + ", not a shared object";
  // Program headers are checked first because the loader needs them; a problem there hides any in
  // the section headers.
  if (std::string p = ProgramHeadersProblem(reader, header, size); !p.empty()) return p;
  return SectionHeadersProblem(reader, header, size);
}
