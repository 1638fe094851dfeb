// ctlcontainer: hosts one control at a time through the component registry
// and drives it from a script (a file, or standard input), one command a
// line, one line of output per result:
//   create PROGID|{CLSID}     load PROGID|{CLSID} FILE     save FILE
//   size W H                  put NAME VALUE               get NAME
//   picture NAME FILE         (a BMP or icon file into a picture property)
//   call NAME [ARG ...]       paint FILE.png               metafile W H FILE.png
//   key VK    click X Y    drag X1 Y1 X2 Y2    modified
//   page N    field ID TEXT    apply    help ID       (the control's N-th page;
//                                                     the standard pages in-process)
// A value (put, field, call arguments) in double quotes may be empty or hold
// blanks at either end: put Caption "  two blanks first"; \" and \\ stand for
// a quote and a backslash inside. A line that starts with # is a comment.
// Errors print "error 0xHHHHHHHH CONTEXT DESCRIPTION" and the script goes on;
// events print "event NAME PARAM=VALUE ...". Exit status 1 when a line was not
// understood: an unknown command, bad arguments, a command before any control
// (or page) to act on, or a line longer than 1 MiB (the script stops there);
// 2 when the script cannot be read (a folder, a read error); 3 when a file the
// script asked for (save, paint, metafile) was not written.
// save, paint and metafile replace the whole file or leave it as it was, and
// refuse a FIFO or a device in its place.
//
// ctlcontainer --interactive PROGID|{CLSID}: the control in a window on the
// screen, its events logged to standard output; F2 runs its Properties verb,
// F3 its about box, Escape ends.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "base/replace_file.h"
#include "container_session.h"
#include "script_lines.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/sdl_display.h"
#include "user/virtual_keys.h"

namespace {

int Interactive(const std::string& classText) {
  std::unique_ptr<SdlDisplay> display;
  try {
    display = std::make_unique<SdlDisplay>(SIZE{640, 480}, "ctlcontainer");
  } catch (const std::runtime_error& e) {
    std::cerr << "ctlcontainer: " << e.what() << "\n";
    return 2;
  }
  ContainerSession session([](const std::string& line) { std::cout << line << std::endl; }, std::move(display));
  session.Run("create " + classText);
  // The session's hook offers keys to the control first; these three are the container's.
  PreTranslateHook controlFirst = SetPreTranslateHook(nullptr);
  SetPreTranslateHook([&](MSG& msg) {
    // Keys in the property frame or the about box are theirs.
    if (!session.IsOwnWindow(msg.hwnd)) return controlFirst && controlFirst(msg);
    // A press gives the pressed window the keyboard, as a form does.
    if (msg.message == WM_LBUTTONDOWN && GetFocus() != msg.hwnd) SetFocus(msg.hwnd);
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      PostQuitMessage(0);
      return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_F2) {
      session.PropertiesVerb();
      return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_F3) {
      session.AboutBox();
      return true;
    }
    return controlFirst && controlFirst(msg);
  });
  int code = RunMessageLoop();
  SetPreTranslateHook(controlFirst);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  if (argc == 3 && std::string(argv[1]) == "--interactive") return Interactive(argv[2]);
  if (argc > 2) {
    std::cerr << "usage: ctlcontainer [SCRIPT]\n       ctlcontainer --interactive PROGID|{CLSID}\n";
    return 2;
  }
  // A FIFO or a pipe is a script too (process substitution): only a folder is refused.
  const std::string name = argc == 2 ? argv[1] : "standard input";
  const int fd = argc == 2 ? ::open(argv[1], O_RDONLY | O_CLOEXEC) : 0;
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const std::string cause = fd >= 0 && S_ISDIR(info.st_mode) ? "it is a directory" : std::strerror(errno);
    std::cerr << "ctlcontainer: cannot read " << name << ": " << cause << "\n";
    return 2;
  }
  ScriptLines lines(fd);
  ScriptLines::Next next;
  bool understood = true;
  int filesNotWritten = 0;
  {
    ContainerSession session([](const std::string& line) { std::cout << line << std::endl; });
    for (std::string line; (next = lines.Read(&line)) == ScriptLines::Next::kLine;) understood &= session.Run(line);
    filesNotWritten = session.FilesNotWritten();
  }
  if (next == ScriptLines::Next::kTooLong) {
    std::cout << "error 0x80070057 0 " << name << " line " << lines.number() << " is longer than "
              << kMaxScriptLineBytes << " bytes: the script stops there" << std::endl;
    return 1;
  }
  if (next == ScriptLines::Next::kReadError) {
    std::cerr << "ctlcontainer: cannot read " << name << " line " << lines.number() << ": "
              << std::strerror(lines.error()) << "\n";
    return 2;
  }
  if (!understood) return 1;
  return filesNotWritten > 0 ? 3 : 0;
}
