#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Simulation.h"

int main(int argc, char** argv) {
  // A file that reaches the size limit fails its write with EFBIG, reported as any other
  // failed write, instead of ending the program before it can remove its temporary file.
  ::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const kelvara::cli::Streams io{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  return kelvara::cli::RunCli(args, io);
}
