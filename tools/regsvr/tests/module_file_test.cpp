// regsvr on module files it cannot load: each of the build's modules cut
// short at several places, as an interrupted copy leaves it, and modules
// built for another machine or not ELF at all. Each is refused with its cause
// and exit status 2; none ends regsvr with a signal.
#include <elf.h>
#include <link.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "cut_module.h"
#include "temp_registry.h"

namespace {

using ::testing::HasSubstr;

namespace fs = std::filesystem;

struct Module {
  const char* name;
  const char* path;
};
const Module kModules[] = {{"Nivaro", NIVARO_PATH}, {"Teskar", TESKAR_PATH}, {"morlet", MORLET_PATH}};

class RegsvrModuleFileTest : public ::testing::Test {
 protected:
  ProgramResult Regsvr(const std::vector<std::string>& args) {
    std::vector<std::string> argv{REGSVR_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return ::Run(argv, temp_.dir() / "regsvr.out");
  }
  TempRegistry temp_;
};

TEST_F(RegsvrModuleFileTest, AModuleCutShortIsRefusedWithWhereItEnds) {
  for (const Module& module : kModules) {
    const ModuleLayout layout = ReadModuleLayout(module.path);
    ASSERT_GT(layout.sectionHeaders, layout.insideASegment) << module.name;
    struct Cut {
      const char* where;
      uint64_t size;
      std::string problem;
      std::string ending;  // how the message ends, when the problem text is only its start
    };
    const uint64_t insideTable = sizeof(ElfW(Ehdr)) + sizeof(ElfW(Phdr)) + 8;
    const Cut cuts[] = {
        {"to nothing", 0, "is empty: 0 bytes, not an ELF file\n", ""},
        {"inside the ELF header", 63, "is cut short: its 63 bytes end inside the 64-byte ELF header\n", ""},
        {"inside the program header table", insideTable,
         "is cut short: its program header table ends at byte " + std::to_string(layout.programHeadersEnd) + " of a " +
             std::to_string(insideTable) + "-byte file\n",
         ""},
        {"inside a loadable segment", layout.insideASegment, "is cut short: segment ",
         " of a " + std::to_string(layout.insideASegment) + "-byte file\n"},
        {"before the section header table", layout.sectionHeaders,
         "is cut short: its section header table ends at byte " + std::to_string(layout.fileSize) + " of a " +
             std::to_string(layout.sectionHeaders) + "-byte file\n",
         ""},
    };
    for (const Cut& cut : cuts) {
      const fs::path copy = temp_.dir() / (std::string(module.name) + "-cut.so");
      CopyCutShort(module.path, copy, cut.size);
      for (bool unregister : {false, true}) {
        auto r = unregister ? Regsvr({"-u", copy.string()}) : Regsvr({copy.string()});
        EXPECT_EQ(r.exitCode, 2) << module.name << " cut " << cut.where << "\n" << r.output;
        EXPECT_THAT(r.output, HasSubstr("regsvr: module file " + copy.string() + " " + cut.problem))
            << module.name << " cut " << cut.where;
        EXPECT_THAT(r.output, HasSubstr(cut.ending)) << module.name << " cut " << cut.where;
      }
    }
    EXPECT_FALSE(fs::exists(temp_.file())) << module.name << ": nothing was registered";
  }
}

// A 32-bit module's header, a whole module of this build changed to say it
// is for another machine or byte order, and a file that is no ELF file at
// all: each is refused with its cause, not with the loader's words.
TEST_F(RegsvrModuleFileTest, AForeignOrNonElfFileIsRefusedWithItsCause) {
  if (sizeof(void*) != 8) GTEST_SKIP() << "the crafted files are foreign to a 64-bit build";
  const std::string module = ReadFile(MORLET_PATH);
  ElfW(Ehdr) own{};
  std::memcpy(&own, module.data(), sizeof own);
  const bool onAArch64 = own.e_machine == EM_AARCH64;

  Elf32_Ehdr small{};
  std::memcpy(small.e_ident, ELFMAG, SELFMAG);
  small.e_ident[EI_CLASS] = ELFCLASS32;
  small.e_ident[EI_DATA] = own.e_ident[EI_DATA];
  small.e_ident[EI_VERSION] = EV_CURRENT;
  small.e_type = ET_DYN;
  small.e_machine = EM_386;
  small.e_version = EV_CURRENT;
  small.e_ehsize = sizeof small;

  auto changed = [&module](size_t offset, const void* bytes, size_t length) {
    std::string copy = module;
    std::memcpy(copy.data() + offset, bytes, length);
    return copy;
  };
  const uint16_t otherMachine = onAArch64 ? EM_X86_64 : EM_AARCH64;
  const unsigned char otherData = own.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
  struct Case {
    const char* name;
    std::string bytes;
    std::string problem;
  };
  const Case cases[] = {
      {"a 32-bit module's header", std::string(reinterpret_cast<const char*>(&small), sizeof small),
       "is a 32-bit ELF file, not this machine's 64-bit\n"},
      {"a module for another machine", changed(offsetof(ElfW(Ehdr), e_machine), &otherMachine, sizeof otherMachine),
       onAArch64 ? "is an ELF file for x86-64 (machine 62), not this machine's AArch64 (machine 183)\n"
                 : "is an ELF file for AArch64 (machine 183), not this machine's x86-64 (machine 62)\n"},
      {"a module of the other byte order", changed(EI_DATA, &otherData, 1),
       otherData == ELFDATA2MSB ? "is a big-endian ELF file, not this machine's little-endian\n"
                                : "is a little-endian ELF file, not this machine's big-endian\n"},
      {"a text file", "#!/bin/sh\necho a script is no module\n", "is not an ELF file\n"},
  };
  for (const Case& c : cases) {
    const fs::path file = temp_.dir() / "foreign.so";
    WriteFile(file, c.bytes);
    auto r = Regsvr({file.string()});
    EXPECT_EQ(r.exitCode, 2) << c.name << "\n" << r.output;
    EXPECT_THAT(r.output, HasSubstr("regsvr: module file " + file.string() + " " + c.problem)) << c.name;
  }
}

}  // namespace
