#pragma once
// Whether an open file is a whole ELF shared object that this process could
// load. The dynamic loader maps a module's segments straight from the file: a
// file cut short (an interrupted copy) makes the first touch of a page past
// its end a bus error in the loader, which no error return can catch. This
// check reads only the file's headers (pread) and compares the ranges they
// name with the file's size, so a cut or foreign file gets an error instead.
#include <string>

// Empty when the file is an ELF shared object of this build's class, byte
// order and machine whose program header table, loadable segments and section
// header table (when it has one) all lie within the file. Otherwise what is
// wrong, as words that follow the file's name:
//   "is not an ELF file"
//   "is a 32-bit ELF file, not this machine's 64-bit"
//   "is cut short: segment 2 ends at byte 1834560 of a 100000-byte file"
// (segments are numbered from 0 in program header order). Never waits: a
// file that cannot be read at an offset (a FIFO) is named as such.
std::string SharedObjectFileProblem(int fd);
