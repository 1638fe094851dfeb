// ctlcontainer: hosts one control at a time through the component registry
// and drives it from a script (a file, or standard input), one command a
// line, one line of output per result:
//   create PROGID|{CLSID}     load PROGID|{CLSID} FILE     save FILE
//   size W H                  put NAME VALUE               get NAME
//   call NAME [ARG ...]       paint FILE.png               metafile W H FILE.png
//   key VK    click X Y    drag X1 Y1 X2 Y2    modified
//   page N    field ID TEXT    apply    help ID       (the control's N-th page)
// Errors print "error 0xHHHHHHHH CONTEXT DESCRIPTION"; events print
// "event NAME PARAM=VALUE ...". Exit status 1 when a line was not understood.
#include <fstream>
#include <iostream>

#include "container_session.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: ctlcontainer [SCRIPT]\n";
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "ctlcontainer: cannot read " << argv[1] << "\n";
      return 2;
    }
  }
  std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
  bool understood = true;
  {
    ContainerSession session([](const std::string& line) { std::cout << line << std::endl; });
    for (std::string line; std::getline(in, line);) understood &= session.Run(line);
  }
  return understood ? 0 : 1;
}
