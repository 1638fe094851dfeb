#pragma once
// Writing a whole file so that a failed write loses nothing. The bytes go to
// a new file beside the target (same folder, created exclusively, never
// through a link), every write checked, synced and closed, and only then is
// it renamed over the target: a reader sees the old file or the new one. On
// any failure the new file goes and the target stays byte for byte what it
// was. An existing target that is not a regular file (a FIFO, a device, a
// folder) is refused before anything is written: opening a FIFO would wait
// for a reader, a device would take the bytes or swallow them. A target that
// is a symbolic link stays one: the file it leads to is replaced.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// False with why set to a sentence naming the file and the cause:
// "cannot write out.png: No space left on device", "cannot write x: it is a FIFO".
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string* why);
bool ReplaceFile(const std::string& path, std::string_view text, std::string* why);

// How the names of the files ReplaceFile writes beside a file named `name`
// begin. A writer that holds a lock on the target while it replaces it may
// remove those it finds: their writers died before their rename.
std::string ReplacementPrefix(std::string_view name);

// A write past the file-size limit (ulimit -f) ends the process with SIGXFSZ
// unless the signal is ignored; ignored, the write fails with EFBIG ("File
// too large"), which ReplaceFile reports. Every program that writes files
// calls this first.
void ReportFileSizeLimitAsWriteError();
