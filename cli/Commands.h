#pragma once
// The commands of kelvara-cli, each with its options as the command line gave them (texts not yet
// read as numbers). Each returns an exit code (ExitCode).

#include <cstdint>
#include <optional>
#include <string>

#include "cli/Simulation.h"

namespace kelvara::cli {

struct RunOptions {
  std::string file;
  std::string steps, time, every, at, times;
  bool exact = false;
  std::string csv, json, save, dt, gravConst;
};

struct RenderOptions {
  std::string file, out, pictures, steps, json;
  int width = 1200;       ///< [px]
  int height = 800;       ///< [px]
  uint32_t starSeed = 0;  ///< 0: a new stellar background at each render
};

int CommandCheck(const Command& c, const std::string& file);
int CommandInfo(const Command& c, const std::string& file);
int CommandCreate(const Command& c, const std::string& description, const std::string& out);
int CommandRun(const Command& c, const RunOptions& o);
int CommandRender(const Command& c, const RenderOptions& o);

/// Reads a number of steps: a whole number, also written as a number such as 1e6.
std::optional<uint64_t> ParseCount(const std::string& text);
/// Reads a number of seconds (finite).
std::optional<double> ParseSeconds(const std::string& text);

/// Where a command's final JSON goes: the file of its --json option when given, else the standard
/// output, or standard error when another output of the command already is the standard output.
class JsonSink {
 public:
  /// `otherOption` names the output that may be the standard output. Refuses both on the
  /// standard output with kExitUsage; else kExitOk.
  int Choose(const Command& c, const std::string& json, const char* otherOption,
             const std::string& other);
  /// The JSON file can be written (checked before the run).
  int Prepare(const Command& c);
  /// Writes the text and a line end; returns an exit code.
  int Write(const Command& c, const std::string& text);

 private:
  enum class Target { StandardOutput, StandardError, File } target_ = Target::StandardOutput;
  std::string path_;
  Output file_;
};

}  // namespace kelvara::cli
