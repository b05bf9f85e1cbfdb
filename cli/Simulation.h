#pragma once
// What the kelvara-cli commands share: the streams of one command line, a window's worth of data
// for one simulation without the window, opening a file (or standard input) and setting it up as
// OK would, messages that name the file and the field, outputs that are files or the standard
// output, and loop hooks that take the stop reports.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "core/SimulationState.h"
#include "setup/FileAccess.h"
#include "setup/HeadlessSetup.h"
#include "setup/PageRecord.h"
#include "setup/ParameterPage.h"
#include "setup/SimFile.h"
#include "view/ViewSettings.h"

namespace kelvara::cli {

/// The name that stands for standard input or standard output.
inline constexpr std::string_view kStandardStream = "-";

/// The command line always reads "." as the decimal point and "," as the other separator.
inline const Separators kCliSeparators{'.', ','};

/// The streams of one command line, and what the command knows about them.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;                     ///< long runs show their progress on err
  std::chrono::milliseconds progressAfter{2000};  ///< a run shows progress after this long
};

/// One command at work: its streams and its name for messages.
struct Command {
  const Streams& io;
  const char* name;

  /// Prints "kelvara-cli NAME: TEXT" on standard error.
  void Complain(std::string_view text) const;
};

/// A window's worth of data for one simulation, without the window.
struct Simulation {
  ParameterPage page;
  ViewSettings view;
  SimulationState state;
  WindowFileFields fields;
  InputStageFields inputFields;
  SimFileRecord record;  ///< the record as read
};

/// The name of an input in messages: the path, or "standard input" for "-".
std::string DisplayName(const std::string& path);

/// Reads a simulation file ("-": standard input) into a record as Open does; complains
/// "FILE: Unable to read file." (or "Invalid file format.") and returns false when it cannot.
bool OpenFile(const Command& c, const std::string& path, SimFileRecord& record);

/// Reads a whole text file ("-": standard input) of at most `limit` bytes; complains and returns
/// false when it cannot.
bool ReadText(const Command& c, const std::string& path, size_t limit, std::string& text);

/// Prints the set-up's messages in the order the window shows them: each names the file and,
/// for a grid cell, its row and column ("f.sim: row 2, vx: Invalid number."), or the field.
/// Warnings are marked as such.
void PrintCheckMessages(const Command& c, const std::string& path, const CheckReport& report);

/// Fills the window from the record as Open does, lets `adjust` change the state, and runs the
/// set-up as OK would; the checks' messages go to `report`. Returns whether OK would accept it.
bool SetUpWindow(Simulation& sim, CheckReport& report, const SetupGeometry& geometry = {},
                 const std::function<void(SimulationState&)>& adjust = {});

/// SetUpWindow (`adjust` applies the command's options), printing the checks' messages with the
/// file's name. Returns an exit code (ExitCode): kExitOk, or kExitCheckFailed.
int SetUp(const Command& c, const std::string& path, Simulation& sim,
          const SetupGeometry& geometry = {},
          const std::function<void(SimulationState&)>& adjust = {});

/// Opens the file and sets it up (OpenFile, then SetUp).
int OpenAndSetUp(const Command& c, const std::string& path, Simulation& sim,
                 const SetupGeometry& geometry = {},
                 const std::function<void(SimulationState&)>& adjust = {});

/// Prints that `path` cannot be written and why (the message of the error code); returns
/// kExitIoError.
int CannotWrite(const Command& c, const std::string& path, int errorCode);

/// Refuses an output that is the input file (under any name); prints why. Returns kExitOk, or
/// kExitUsage for an output that is the input.
int CheckOutputIsNotInput(const Command& c, const std::string& input, const std::string& output);

/// Ends a command that printed its result to standard output: kExitOk when all of it was
/// written, else kExitIoError with a message.
int FinishOutput(const Command& c);

/// An output of a command: a file written in full or not at all (ReplacingFile), or the standard
/// output ("-"), written as it goes.
class Output {
 public:
  /// Prepares the output; false with Error() set when the file cannot be written.
  bool Open(const std::string& path, std::ostream& standardOutput);
  bool Write(std::string_view bytes);
  /// Puts a file in place, or flushes the standard output.
  bool Commit();
  bool IsOpen() const { return open_; }
  bool IsStandardOutput() const { return stream_ != nullptr; }
  const std::string& Path() const { return path_; }
  int Error() const;

  /// Prints why the output failed; returns kExitIoError.
  int Fail(const Command& c) const;

 private:
  std::string path_;
  ReplacingFile file_;
  std::ostream* stream_ = nullptr;
  bool open_ = false;
  bool streamFailed_ = false;
};

/// Loop hooks whose three stop reports keep the message, halt the run and end the loop, as a
/// window's reports stop the window. Painting and message pumping are left to the subclass.
class ReportingHooks : public LoopHooks {
 public:
  ReportingHooks(SimulationState& s, RunControl& control) : s_(s), control_(control) {}

  void PumpMessages() override {}
  void StopPathUi() override { s_.runStarted = true; }
  void ReportCollision() override;
  void ReportSpeedLimit() override;
  void ReportArithmeticFault() override;

  /// The text of the report that ended the run, or empty.
  const std::string& Message() const { return message_; }

 protected:
  /// Ends the loop at its next pause point, without a report (an output failed).
  void EndRun();

  SimulationState& s_;

 private:
  void Report(std::string text);

  RunControl& control_;
  std::string message_;
};

/// The name of an automatic stop as the commands print it: "none", "collision", "speed" or
/// "arithmetic".
const char* StopName(StopKind kind);

}  // namespace kelvara::cli
