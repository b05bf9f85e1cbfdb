#include "cli/Simulation.h"

#include <ostream>

#include "cli/Cli.h"
#include "core/RunCommands.h"
#include "resources/ResourceStrings.h"
#include "setup/FileAccess.h"

namespace kelvara::cli {

bool OpenFile(const std::string& path, SimFileRecord& record, std::ostream& out) {
  const SimFileReadResult result = ReadSimFile(path);
  switch (result.error) {
    case SimFileError::None:
      record = result.record;
      return true;
    case SimFileError::UnableToRead:
      out << WithNewlines(ResourceString(MessageId::UnableToReadFile)) << '\n';
      return false;
    case SimFileError::InvalidFormat:
      out << WithNewlines(ResourceString(MessageId::InvalidFileFormat)) << '\n';
      return false;
  }
  return false;
}

int CannotWrite(std::ostream& err, const char* command, const std::string& path, int errorCode) {
  std::string reason(ResourceString(WriteErrorMessage(errorCode)));
  for (char& c : reason)
    if (c == '\r')
      c = ' ';
  err << "kelvara-cli " << command << ": cannot write '" << path << "': " << reason << '\n';
  return kExitIoError;
}

int CheckOutputIsNotInput(std::ostream& err, const char* command, const std::string& input,
                          const std::string& output) {
  if (!SameFile(input, output))
    return kExitOk;
  err << "kelvara-cli " << command << ": the output '" << output << "' is the input file\n";
  return kExitUsage;
}

int FinishOutput(std::ostream& out, std::ostream& err, const char* command) {
  if (out.flush())
    return kExitOk;
  err << "kelvara-cli " << command << ": cannot write the standard output\n";
  return kExitIoError;
}

int OpenAndSetUp(const std::string& path, Simulation& sim, std::ostream& messages,
                 const SetupGeometry& geometry) {
  SimFileRecord record;
  if (!OpenFile(path, record, messages))
    return kExitBadFile;
  FillWindowFromRecord(record, sim.page, sim.view, sim.state, sim.fields, kCliSeparators);
  CheckReport report;
  if (!SetUpSimulation(sim.page, sim.state, sim.view, sim.inputFields, report,
                       sim.fields.intermediateInterval, geometry, kCliSeparators)) {
    if (!report.messages.empty())
      messages << WithNewlines(report.messages.front().text) << '\n';
    return kExitCheckFailed;
  }
  return kExitOk;
}

void ReportingHooks::ReportCollision() {
  Report(
      FillTemplate(ResourceString(MessageId::Collision), {s_.collisionName1, s_.collisionName2}));
}

void ReportingHooks::ReportSpeedLimit() {
  Report(std::string(ResourceString(MessageId::SpeedLimit)));
}

void ReportingHooks::ReportArithmeticFault() {
  Report(std::string(ResourceString(MessageId::ArithmeticFault)));
}

void ReportingHooks::Report(std::string text) {
  message_ = std::move(text);
  HaltRun(s_);
  EndRun();
}

void ReportingHooks::EndRun() {
  control_.RequestPause();
  control_.RequestTermination();
}

const char* StopName(StopKind kind) {
  switch (kind) {
    case StopKind::Collision:
      return "collision";
    case StopKind::SpeedLimit:
      return "speed";
    case StopKind::Arithmetic:
      return "arithmetic";
    case StopKind::None:
      break;
  }
  return "none";
}

}  // namespace kelvara::cli
