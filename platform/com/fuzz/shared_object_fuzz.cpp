// The check a module file passes before it is loaded reads untrusted headers:
// whatever the bytes, it answers (an empty text or a problem) without
// crashing, and what it passes holds at least a whole ELF header.
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "com/shared_object_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  for (size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  const std::string problem = SharedObjectFileProblem(fd);
  ::close(fd);
  if (problem.empty() && size < sizeof(ElfW(Ehdr))) std::abort();
  return 0;
}
