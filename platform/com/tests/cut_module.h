#pragma once
// A built module copied and cut short, as an interrupted copy leaves it, and
// where to cut it so that the cut ends inside each of the parts the loader
// needs.
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// Where a module file's parts lie.
struct ModuleLayout {
  uint64_t programHeadersEnd = 0;  // the end of the program header table
  uint64_t insideASegment = 0;     // a byte halfway through the last loadable segment's file range
  uint64_t sectionHeaders = 0;     // where the section header table starts (0: none)
  uint64_t fileSize = 0;
};

inline ModuleLayout ReadModuleLayout(const std::filesystem::path& module) {
  std::ifstream in(module, std::ios::binary);
  ElfW(Ehdr) header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  in.read(reinterpret_cast<char*>(segments.data()), static_cast<std::streamsize>(segments.size() * sizeof(ElfW(Phdr))));
  ModuleLayout layout;
  layout.programHeadersEnd = header.e_phoff + uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
  for (const ElfW(Phdr) & segment : segments)
    if (segment.p_type == PT_LOAD && segment.p_filesz > 0)
      layout.insideASegment = segment.p_offset + segment.p_filesz / 2;
  layout.sectionHeaders = header.e_shoff;
  layout.fileSize = std::filesystem::file_size(module);
  return layout;
}

// copy: the module's first size bytes.
inline void CopyCutShort(const std::filesystem::path& module, const std::filesystem::path& copy, uint64_t size) {
  std::filesystem::copy_file(module, copy, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(copy, size);
}
