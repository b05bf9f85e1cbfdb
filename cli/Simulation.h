#pragma once
// What the kelvara-cli commands share: a window's worth of data for one simulation without the
// window, opening a file and setting it up as OK would, and loop hooks that take the stop reports.

#include <iosfwd>
#include <string>

#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "core/SimulationState.h"
#include "setup/HeadlessSetup.h"
#include "setup/PageRecord.h"
#include "setup/ParameterPage.h"
#include "setup/SimFile.h"
#include "view/ViewSettings.h"

namespace kelvara::cli {

/// A window's worth of data for one simulation, without the window.
struct Simulation {
  ParameterPage page;
  ViewSettings view;
  SimulationState state;
  WindowFileFields fields;
  InputStageFields inputFields;
};

/// The command line always reads "." as the decimal point and "," as the other separator.
inline const Separators kCliSeparators{'.', ','};

/// Reads a file into a record as Open does; prints the error to `out` and returns false if it
/// cannot.
bool OpenFile(const std::string& path, SimFileRecord& record, std::ostream& out);

/// Opens the file and sets it up as OK would, with a drawing area of the given geometry. Returns
/// an exit code (ExitCode), kExitOk on success; the first check message goes to `messages`.
int OpenAndSetUp(const std::string& path, Simulation& sim, std::ostream& messages,
                 const SetupGeometry& geometry = {});

/// Prints that `path` cannot be written and why (the message of the error code) to `err`;
/// returns kExitIoError.
int CannotWrite(std::ostream& err, const char* command, const std::string& path, int errorCode);

/// Refuses an output that is the input file (under any name); prints why to `err`. Returns
/// kExitOk, or kExitUsage for an output that is the input.
int CheckOutputIsNotInput(std::ostream& err, const char* command, const std::string& input,
                          const std::string& output);

/// Ends a command that printed its result to `out`: kExitOk when all of it was written, else
/// kExitIoError with a message to `err`.
int FinishOutput(std::ostream& out, std::ostream& err, const char* command);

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
