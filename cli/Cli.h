#pragma once
// kelvara-cli: headless runs of simulation files, for teachers and lesson authors who want
// numbers rather than pictures, for scientists who script their runs, and for our own checks.

#include <iosfwd>
#include <string>
#include <vector>

namespace kelvara::cli {

struct Streams;

/// Exit codes.
enum ExitCode : int {
  kExitOk = 0,
  kExitCheckFailed = 1,    ///< the set-up's checks refused the file's data
  kExitBadFile = 2,        ///< "Unable to read file." or "Invalid file format."
  kExitUsage = 64,         ///< bad arguments
  kExitIoError = 74,       ///< an output file could not be written
  kExitInterrupted = 130,  ///< SIGINT or SIGTERM ended the run early
};

/// Runs the command line `args` (without the program name) with the given streams.
int RunCli(const std::vector<std::string>& args, const Streams& streams);

/// The same with an empty standard input, and no terminal.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelvara::cli
