#pragma once
// Runs kelvara-cli's commands in the test's own process and keeps what they printed.

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace kelvara::test {

struct CliResult {
  int code;
  std::string out, err;
};

inline CliResult RunCliWith(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = cli::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace kelvara::test
