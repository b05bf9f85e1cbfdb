#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  // A file that reaches the size limit fails its write with EFBIG, reported as any other
  // failed write, instead of ending the program before it can remove its temporary file.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return kelvara::cli::RunCli(args, std::cout, std::cerr);
}
