// The check a module file passes before it is loaded, on crafted files: a
// small shared object of this machine's kind, and the same with one thing
// wrong (cut short, foreign, not a shared object, damaged).
#include "com/shared_object_check.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

// This process's own ELF header: the kind of file it can load.
Ehdr OwnHeader() {
  Ehdr header{};
  // Only the ELF header of the running executable is read; its class, byte order, version and
  // machine become the crafted file's defaults. The header is zero-initialised, so a short read
  // leaves zeros.
  std::ifstream("/proc/self/exe", std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  return header;
}

// A shared object of 4096 bytes: its header, a loadable segment of the whole
// file and a dynamic segment inside it, three section headers at byte 2048.
struct Crafted {
  // Every identification field starts out matching this machine; the constructor changes only the
  // type and the table layout.
  Ehdr header = OwnHeader();
  std::vector<Phdr> segments;
  std::vector<Shdr> sections;
  bool countInFirstSection = false;  // e_shnum 0: the count is the first section header's size
  uint64_t fileSize = 4096;

  Crafted() {
    header.e_type = ET_DYN;
    // The program header table follows the ELF header directly; with two entries it ends at
    // sizeof(Ehdr) + 2 * sizeof(Phdr), the value the test calls tableEnd.
    header.e_phoff = sizeof(Ehdr);
    header.e_phentsize = sizeof(Phdr);
    // Three section headers at byte 2048 end well inside the 4096-byte file.
    header.e_shoff = 2048;
    header.e_shentsize = sizeof(Shdr);
    Phdr load{};
    load.p_type = PT_LOAD;
    // The loadable segment spans the whole file from offset 0, so any fileSize below 4096 ends
    // inside it.
    load.p_filesz = load.p_memsz = 4096;
    Phdr dynamic{};
    dynamic.p_type = PT_DYNAMIC;
    // The dynamic segment covers bytes 1024 to 1040, inside the loadable segment.
    dynamic.p_offset = 1024;
    dynamic.p_filesz = 16;
    segments = {load, dynamic};
    sections.resize(3);
  }

  // The file's bytes: the headers where the ELF header puts them, the file cut to fileSize.
  std::string Bytes() {
    // The counts are set here rather than in the constructor, so cases that add or remove entries
    // get matching counts.
    header.e_phnum = static_cast<uint16_t>(segments.size());
    // When countInFirstSection is set, e_shnum is 0 and the count has to be in
    // sections[0].sh_size, which those cases set themselves.
    header.e_shnum = countInFirstSection ? 0 : static_cast<uint16_t>(sections.size());
    // The buffer starts at 8192 bytes, so a table placed past 4096 still gets written before the
    // cut; put grows it further for a table that ends beyond that.
    std::string bytes(4096 + 4096, '\0');
    auto put = [&bytes](uint64_t at, const void* from, size_t length) {
      if (at + length > bytes.size()) bytes.resize(at + length);
      std::memcpy(bytes.data() + at, from, length);
    };
    put(0, &header, sizeof header);
    if (!segments.empty()) put(header.e_phoff, segments.data(), segments.size() * sizeof(Phdr));
    // An e_shoff of 0 means the file has no section headers, so none are written.
    if (header.e_shoff) put(header.e_shoff, sections.data(), sections.size() * sizeof(Shdr));
    // The cut comes after the headers are written: a fileSize of 1000 keeps every header but ends
    // the file inside the loadable segment.
    bytes.resize(fileSize);
    return bytes;
  }
};

// The problem the check finds in a file of these bytes.
std::string ProblemOf(const std::string& bytes) {
  // An anonymous memory file gives the check a descriptor of a regular file without creating
  // anything on disk.
  int fd = ::memfd_create("crafted", MFD_CLOEXEC);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  std::string problem = SharedObjectFileProblem(fd);
  ::close(fd);
  return problem;
}

// Used only to build expected messages; any class value other than 64-bit is named 32-bit, which
// covers the two values the test passes.
std::string ClassName(unsigned char elfClass) { return elfClass == ELFCLASS64 ? "64-bit" : "32-bit"; }
std::string DataName(unsigned char data) { return data == ELFDATA2LSB ? "little-endian" : "big-endian"; }

TEST(SharedObjectCheck, NamesWhatIsWrongWithEachCraftedFile) {
  const Ehdr own = OwnHeader();
  ASSERT_EQ(std::memcmp(own.e_ident, ELFMAG, SELFMAG), 0);
  // The class and byte order opposite to this machine's, so the mismatch cases are foreign on any
  // build.
  const unsigned char otherClass = own.e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
  const unsigned char otherData = own.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
  const bool ownIsAArch64 = own.e_machine == EM_AARCH64;
  // A machine that is not this one: x86-64 when running on AArch64, and AArch64 otherwise.
  const uint16_t foreignMachine = ownIsAArch64 ? EM_X86_64 : EM_AARCH64;
  // The expected text stops at "not this machine's ", and the prefix comparison leaves out this
  // machine's own name.
  const std::string foreignName = ownIsAArch64 ? "x86-64 (machine 62)" : "AArch64 (machine 183)";
  // The end of the two-entry program header table; cutting the file 8 bytes before it puts the end
  // inside the table.
  const uint64_t tableEnd = sizeof(Ehdr) + 2 * sizeof(Phdr);

  struct Case {
    const char* name;
    std::function<void(Crafted&)> change;
    std::string problem;  // empty: the file passes
  };
  const Case cases[] = {
      {"a whole shared object", [](Crafted&) {}, ""},
      {"one without section headers (the loader needs none)", [](Crafted& c) { c.header.e_shoff = 0; }, ""},
      {"one whose section count is in its first section header",
       [](Crafted& c) {
         // An sh_size of 3 matches the three section headers written, so the count taken from it
         // is consistent and the file passes.
         c.sections[0].sh_size = 3;
         c.countInFirstSection = true;
       },
       ""},
      {"an empty file", [](Crafted& c) { c.fileSize = 0; }, "is empty: 0 bytes, not an ELF file"},
      {"the magic's first three bytes", [](Crafted& c) { c.fileSize = 3; },
       "is cut short: its 3 bytes end inside the ELF file's identification"},
      {"a header cut at 15 bytes", [](Crafted& c) { c.fileSize = 15; },
       "is cut short: its 15 bytes end inside the ELF file's identification"},
      {"a header cut one byte short", [](Crafted& c) { c.fileSize = sizeof(Ehdr) - 1; },
       "is cut short: its " + std::to_string(sizeof(Ehdr) - 1) + " bytes end inside the " +
           std::to_string(sizeof(Ehdr)) + "-byte ELF header"},
      {"another class", [&](Crafted& c) { c.header.e_ident[EI_CLASS] = otherClass; },
       "is a " + ClassName(otherClass) + " ELF file, not this machine's " + ClassName(own.e_ident[EI_CLASS])},
      {"another class in a header of that class's size",
       [&](Crafted& c) {
         c.header.e_ident[EI_CLASS] = otherClass;
         // 52 bytes is the size of a 32-bit ELF header; the expected result is the class mismatch,
         // not a cut-short header.
         c.fileSize = 52;
       },
       "is a " + ClassName(otherClass) + " ELF file, not this machine's " + ClassName(own.e_ident[EI_CLASS])},
      {"no class", [](Crafted& c) { c.header.e_ident[EI_CLASS] = 9; }, "is an ELF file of unknown class 9"},
      {"another byte order", [&](Crafted& c) { c.header.e_ident[EI_DATA] = otherData; },
       "is a " + DataName(otherData) + " ELF file, not this machine's " + DataName(own.e_ident[EI_DATA])},
      {"no byte order", [](Crafted& c) { c.header.e_ident[EI_DATA] = 0; }, "is an ELF file of unknown byte order 0"},
      {"an unknown version", [](Crafted& c) { c.header.e_ident[EI_VERSION] = 2; },
       "is an ELF file of unknown version 2"},
      {"another machine", [&](Crafted& c) { c.header.e_machine = foreignMachine; },
       "is an ELF file for " + foreignName + ", not this machine's "},
      {"an executable", [](Crafted& c) { c.header.e_type = ET_EXEC; }, "is an ELF executable, not a shared object"},
      {"a relocatable object", [](Crafted& c) { c.header.e_type = ET_REL; },
       "is an ELF relocatable object, not a shared object"},
      {"a core dump", [](Crafted& c) { c.header.e_type = ET_CORE; }, "is an ELF core dump, not a shared object"},
      {"no program headers", [](Crafted& c) { c.segments.clear(); }, "is damaged: it has no program headers"},
      {"program headers of another size", [](Crafted& c) { c.header.e_phentsize = 32; },
       "is damaged: its program headers are 32 bytes each, not " + std::to_string(sizeof(Phdr))},
      {"a file cut inside its program header table", [](Crafted& c) { c.fileSize = tableEnd - 8; },
       "is cut short: its program header table ends at byte " + std::to_string(tableEnd) + " of a " +
           std::to_string(tableEnd - 8) + "-byte file"},
      {"a file cut inside its loadable segment", [](Crafted& c) { c.fileSize = 1000; },
       "is cut short: segment 0 ends at byte 4096 of a 1000-byte file"},
      {"a second loadable segment past the end",
       [](Crafted& c) {
         // A third segment covering bytes 4000 to 4200 runs past the 4096-byte end. It is segment
         // 2 because the constructor made two.
         Phdr more{};
         more.p_type = PT_LOAD;
         more.p_offset = 4000;
         more.p_filesz = 200;
         c.segments.push_back(more);
       },
       "is cut short: segment 2 ends at byte 4200 of a 4096-byte file"},
      {"a segment whose file range wraps around",
       [](Crafted& c) {
         // An offset of -16 with a size of 32 wraps around. With 64-bit offsets this is expected
         // to be reported as damage; with 32-bit offsets only the cut-short prefix is fixed.
         c.segments[0].p_offset = static_cast<decltype(Phdr::p_offset)>(-16);
         c.segments[0].p_filesz = 32;
       },
       sizeof(Phdr::p_offset) == 8 ? "is damaged: segment 0 lies past the end of any file"
                                   : "is cut short: segment 0 ends at byte "},
      {"no loadable segment", [](Crafted& c) { c.segments[0].p_type = PT_NOTE; },
       "is damaged: it has no loadable segment"},
      {"a section header table past the end", [](Crafted& c) { c.header.e_shoff = 4000; },
       "is cut short: its section header table ends at byte " + std::to_string(4000 + 3 * sizeof(Shdr)) +
           " of a 4096-byte file"},
      {"section headers of another size", [](Crafted& c) { c.header.e_shentsize = 40; },
       "is damaged: its section headers are 40 bytes each, not " + std::to_string(sizeof(Shdr))},
      {"a section count in the first section header beyond the file",
       [](Crafted& c) {
         // A single header whose sh_size claims 100 entries puts the table's end at 2048 + 100 *
         // sizeof(Shdr), beyond the file.
         c.sections.resize(1);
         c.sections[0].sh_size = 100;
         c.countInFirstSection = true;
       },
       "is cut short: its section header table ends at byte " + std::to_string(2048 + 100 * sizeof(Shdr)) +
           " of a 4096-byte file"},
  };
  // Each case starts from a fresh whole shared object and changes one thing in it.
  for (const Case& c : cases) {
    Crafted crafted;
    c.change(crafted);
    const std::string problem = ProblemOf(crafted.Bytes());
    if (c.problem.empty()) EXPECT_EQ(problem, "") << c.name;
    else EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.name << "\n" << problem;
  }
}

TEST(SharedObjectCheck, FilesThatAreNoElfAtAll) {
  EXPECT_EQ(ProblemOf("not a module\n"), "is not an ELF file");
  // A one-byte file that does not begin the magic is not ELF at all. Compare the three-byte case
  // above, which begins the magic and is called cut short.
  EXPECT_EQ(ProblemOf("x"), "is not an ELF file");
  EXPECT_EQ(ProblemOf(std::string("\x7f"
                                  "EL\0",
                                  4)),
            "is not an ELF file");
}

// What is no regular file is named without a read, so a FIFO no one writes
// to never holds the check up.
TEST(SharedObjectCheck, NamesADirectoryAndAFifoWithoutReading) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("so-check-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // O_NONBLOCK lets the open return with no writer on the FIFO; the check has to answer from the
  // descriptor's type alone.
  int fifoFd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fifoFd, 0);
  ASSERT_GE(dirFd, 0);
  EXPECT_EQ(SharedObjectFileProblem(fifoFd), "is not a regular file");
  EXPECT_EQ(SharedObjectFileProblem(dirFd), "is a directory");
  ::close(fifoFd);
  ::close(dirFd);
  std::filesystem::remove_all(dir);
}

TEST(SharedObjectCheck, ThisProgramsOwnLibrariesPass) {
  // The component library itself: a real shared object of this build.
  Dl_info info{};
  // dladdr finds the file that contains SharedObjectFileProblem, which is a real shared object of
  // this build.
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&SharedObjectFileProblem), &info), 0);
  int fd = ::open(info.dli_fname, O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << info.dli_fname;
  EXPECT_EQ(SharedObjectFileProblem(fd), "") << info.dli_fname;
  ::close(fd);
}

}  // namespace
