// The drawing, component and object libraries load at start-up or with the first screen that hosts a
// control (or make their first calls then): every dynamic relocation that names
// one of the library's own functions is a symbol look-up by name at that moment.
// They bind their own functions when linked, so none is left.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "com/guid.h"
#include "gdi/objects.h"
#include "ole/font.h"

namespace {

// The file the code at `address` was loaded from.
std::string FileOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

template <typename T>
bool ReadAt(const std::vector<char>& file, size_t offset, T& out) {
  if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
  std::memcpy(&out, file.data() + offset, sizeof(T));
  return true;
}

struct RelocationCount {
  bool read = false;
  int ownFunctions = 0;  // relocations naming a function the library itself defines
  int all = 0;
};

// Reads the relocation sections of a 64-bit shared library.
RelocationCount CountRelocations(const std::string& path) {
  RelocationCount count;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Elf64_Ehdr header;
  if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64)
    return count;
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  for (size_t i = 0; i < sections.size(); ++i)
    if (!ReadAt(file, header.e_shoff + i * sizeof(Elf64_Shdr), sections[i])) return count;
  for (const Elf64_Shdr& section : sections) {
    if (section.sh_type != SHT_RELA || section.sh_link >= sections.size()) continue;
    const Elf64_Shdr& symbols = sections[section.sh_link];
    for (size_t at = 0; at + sizeof(Elf64_Rela) <= section.sh_size; at += sizeof(Elf64_Rela)) {
      Elf64_Rela rela;
      if (!ReadAt(file, section.sh_offset + at, rela)) return count;
      ++count.all;
      const uint32_t index = ELF64_R_SYM(rela.r_info);
      if (index == 0) continue;
      Elf64_Sym symbol;
      if (!ReadAt(file, symbols.sh_offset + index * sizeof(Elf64_Sym), symbol)) return count;
      if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(symbol.st_info) == STT_FUNC) ++count.ownFunctions;
    }
  }
  count.read = true;
  return count;
}

struct LibraryCase {
  const char* name;
  const void* function;  // one of its functions, to find its file
};

TEST(SymbolBinding, TheDrawingComponentAndObjectLibrariesLookUpNoneOfTheirOwnFunctions) {
  const LibraryCase cases[] = {
      {"gdi", reinterpret_cast<const void*>(&CreateSolidBrush)},
      {"com", reinterpret_cast<const void*>(&GuidToString)},
      {"ole", reinterpret_cast<const void*>(&OleCreateFontIndirect)},
  };
  for (const LibraryCase& c : cases) {
    const std::string path = FileOf(c.function);
    ASSERT_NE(path.find(".so"), std::string::npos) << c.name << " is not a shared library: " << path;
    const RelocationCount count = CountRelocations(path);
    ASSERT_TRUE(count.read) << path;
    EXPECT_GT(count.all, 0) << path;  // the reading found the relocations at all
    EXPECT_EQ(count.ownFunctions, 0) << path;
  }
}

}  // namespace
