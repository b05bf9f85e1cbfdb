#pragma once
// kelvara-cli: headless runs of simulation files, for teachers who want numbers rather than
// pictures, and for our own checks.

#include <iosfwd>
#include <string>
#include <vector>

namespace kelvara::cli {

/// Exit codes.
enum ExitCode : int {
  kExitOk = 0,
  kExitCheckFailed = 1,  ///< the set-up's checks refused the file's data
  kExitBadFile = 2,      ///< "Unable to read file." or "Invalid file format."
  kExitUsage = 64,       ///< bad arguments
  kExitIoError = 74,     ///< an output file could not be written
};

/// Runs the command line `args` (without the program name); writes to out and err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelvara::cli
