/*
 * Gives the command-line tool its shared steps: reading a simulation file or a text from a path or
 * from standard input, setting the window up from the record as OK would, and printing the
 * set-up's check messages as one-line complaints headed by the program and command name.
 * OpenAndSetUp runs OpenFile to fill the record before SetUp reads it, and each failing step
 * returns its own exit code. Output writes to a file or to the standard output stream, and keeps
 * the stream's first failure so that later writes and the commit report it. ReportingHooks turn
 * each automatic stop of the stepping loop into a message, halt the state and ask the run control
 * to end the run.
 */
#include "cli/Simulation.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "cli/Cli.h"
#include "core/RunCommands.h"
#include "resources/CliStrings.h"
#include "resources/ResourceStrings.h"

namespace kelvara::cli {
namespace {

/// A message of several lines as one line: its lines joined by blanks.
std::string OneLine(std::string_view text) {
  std::string line(text);
  // Each CR and each LF becomes one blank, so "a\r\nb" turns into "a  b" with two blanks; the
  // length never changes.
  for (char& c : line) {
    if (c == '\r' || c == '\n')
      c = ' ';
  }
  return line;
}

/// The name of a grid column in messages, as the grid's captions begin.
const char* ColumnName(int column) {
  switch (column) {
    case kColName:
      return "name";
    case kColMass:
      return "m";
    case kColRadius:
      return "r";
    case kColX:
      return "x";
    case kColY:
      return "y";
    case kColZ:
      return "z";
    case kColVx:
      return "vx";
    case kColVy:
      return "vy";
    case kColVz:
      return "vz";
    // Every column not listed above, including values outside the grid's columns, is named
    // "colour".
    default:
      return "colour";
  }
}

/// The name of a page field in messages: its name in the record's JSON (`info`, `create`).
const char* FieldName(FocusField focus) {
  switch (focus) {
    case FocusField::ScaleEdit:
      return "scale.windowWidth";
    case FocusField::ViewDistanceEdit:
      return "view3D.distance";
    case FocusField::ViewAngleEdit:
      return "view3D.angle";
    // The three velocity edits share the one JSON field name.
    case FocusField::CmVelXEdit:
    case FocusField::CmVelYEdit:
    case FocusField::CmVelZEdit:
      return "centreOfMass.velocity";
    // Grid cells and no focus give the empty name, which PrintCheckMessages takes as a message
    // without a field prefix.
    case FocusField::GridCell:
    case FocusField::None:
      break;
  }
  return "";
}

}  // namespace

std::string DisplayName(const std::string& path) {
  // Only the standard-stream path is replaced, by the standard input's name; any other path is
  // shown as given.
  return path == kStandardStream ? std::string(CliString(CliTextId::StandardInput)) : path;
}

namespace {

// Returns false only when the stream went bad, so an end of stream before `limit` still counts as
// a successful read of fewer bytes.
bool ReadStream(std::istream& in, size_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  char buffer[4096];
  while (bytes.size() < limit && in) {
    // Each read asks only for what is left below the limit, so `bytes` never grows past it; with a
    // limit of 5000 the reads ask for 4096 bytes, then 904.
    in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, limit - bytes.size())));
    // gcount is what the last read really delivered, which is fewer bytes on a short read at the
    // end of the stream.
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  return !in.bad();
}

}  // namespace

void Command::Complain(std::string_view text) const {
  // An empty command name drops the blank as well, giving "kelvara-cli: text".
  io.err << "kelvara-cli" << (*name != '\0' ? " " : "") << name << ": " << text << '\n';
}

bool OpenFile(const Command& c, const std::string& path, SimFileRecord& record) {
  SimFileReadResult result;
  if (path == kStandardStream) {
    std::vector<uint8_t> bytes;
    // Standard input is decoded from at most kSimFileSize bytes; a stream error skips the decoding
    // and is reported as unable to read.
    if (ReadStream(c.io.in, kSimFileSize, bytes))
      result = DecodeSimFile(bytes.data(), bytes.size());
    else
      result.error = SimFileError::UnableToRead;
  } else {
    result = ReadSimFile(path);
  }
  // UnableToRead keeps this default message; only InvalidFormat changes it, and on success nothing
  // is printed.
  MessageId message = MessageId::UnableToReadFile;
  switch (result.error) {
    case SimFileError::None:
      record = result.record;
      return true;
    case SimFileError::UnableToRead:
      break;
    case SimFileError::InvalidFormat:
      message = MessageId::InvalidFileFormat;
      break;
  }
  c.Complain(
      CliText(CliTextId::FileMessage, {DisplayName(path), OneLine(ResourceString(message))}));
  return false;
}

bool ReadText(const Command& c, const std::string& path, size_t limit, std::string& text) {
  std::vector<uint8_t> bytes;
  int error = 0;
  // Only a regular file can set `error`; on standard input it stays 0, so the generic read-failed
  // text is printed.
  const bool read = path == kStandardStream ? ReadStream(c.io.in, limit, bytes)
                                            : ReadRegularFile(path, limit, bytes, &error);
  if (!read) {
    c.Complain(CliText(
        CliTextId::CannotRead,
        {DisplayName(path), error != 0 ? std::strerror(error) : CliString(CliTextId::ReadFailed)}));
    return false;
  }
  text.assign(bytes.begin(), bytes.end());
  return true;
}

void PrintCheckMessages(const Command& c, const std::string& path, const CheckReport& report) {
  for (const Message& m : report.messages) {
    std::string text = OneLine(m.text);
    // A grid message gets its row and column, a page field its JSON name, and any other message
    // stays bare; a warning is wrapped afterwards, around that prefix.
    if (m.focus == FocusField::GridCell) {
      text = CliText(CliTextId::CellMessage, {std::to_string(m.row), ColumnName(m.column), text});
    } else if (const std::string field = FieldName(m.focus); !field.empty()) {
      text = CliText(CliTextId::FieldMessage, {field, text});
    }
    if (m.kind == MessageKind::Warning)
      text = CliText(CliTextId::Warning, {text});
    c.Complain(CliText(CliTextId::FileMessage, {DisplayName(path), text}));
  }
}

bool SetUpWindow(Simulation& sim, CheckReport& report, const SetupGeometry& geometry,
                 const std::function<void(SimulationState&)>& adjust) {
  FillWindowFromRecord(sim.record, sim.page, sim.view, sim.state, sim.fields, kCliSeparators);
  // The adjustment runs after the record has filled the state, so SetUpSimulation checks its
  // changes as it checks the file's own values.
  if (adjust)
    adjust(sim.state);
  return SetUpSimulation(sim.page, sim.state, sim.view, sim.inputFields, report,
                         sim.fields.intermediateInterval, geometry, kCliSeparators);
}

int SetUp(const Command& c, const std::string& path, Simulation& sim, const SetupGeometry& geometry,
          const std::function<void(SimulationState&)>& adjust) {
  CheckReport report;
  const bool ok = SetUpWindow(sim, report, geometry, adjust);
  // The messages are printed whether or not the set-up succeeded, so an accepted file still shows
  // its warnings.
  PrintCheckMessages(c, path, report);
  return ok ? kExitOk : kExitCheckFailed;
}

int OpenAndSetUp(const Command& c, const std::string& path, Simulation& sim,
                 const SetupGeometry& geometry,
                 const std::function<void(SimulationState&)>& adjust) {
  if (!OpenFile(c, path, sim.record))
    return kExitBadFile;
  return SetUp(c, path, sim, geometry, adjust);
}

int CannotWrite(const Command& c, const std::string& path, int errorCode) {
  if (path == kStandardStream) {
    // A failure on standard output has one fixed message, with no cause from the error code.
    c.Complain(CliString(CliTextId::CannotWriteStandardOutput));
  } else {
    c.Complain(CliText(CliTextId::CannotWrite,
                       {path, OneLine(ResourceString(WriteErrorMessage(errorCode)))}));
  }
  return kExitIoError;
}

int CheckOutputIsNotInput(const Command& c, const std::string& input, const std::string& output) {
  // Standard streams are never compared, so only two paths naming the same file are refused, as a
  // usage error.
  if (input == kStandardStream || output == kStandardStream || !SameFile(input, output))
    return kExitOk;
  c.Complain(CliText(CliTextId::OutputIsInput, {output}));
  return kExitUsage;
}

int FinishOutput(const Command& c) {
  if (c.io.out.flush())
    return kExitOk;
  c.Complain(CliString(CliTextId::CannotWriteStandardOutput));
  return kExitIoError;
}

bool Output::Open(const std::string& path, std::ostream& standardOutput) {
  // The path is kept first, so that Fail can still name it when the file cannot be opened.
  path_ = path;
  open_ = true;
  if (path == kStandardStream) {
    stream_ = &standardOutput;
    return true;
  }
  return file_.Open(path);
}

bool Output::Write(std::string_view bytes) {
  if (stream_ == nullptr)
    return file_.Write(bytes);
  // After the first failed write, no further write is tried and every later call returns false.
  if (!streamFailed_ && !stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    streamFailed_ = true;
  return !streamFailed_;
}

bool Output::Commit() {
  if (stream_ == nullptr)
    return file_.Commit();
  if (!streamFailed_ && !stream_->flush())
    streamFailed_ = true;
  return !streamFailed_;
}

int Output::Error() const {
  // A stream failure carries no error code of its own, so it is reported as EIO.
  return stream_ == nullptr ? file_.Error() : (streamFailed_ ? EIO : 0);
}

int Output::Fail(const Command& c) const {
  return CannotWrite(c, path_, Error());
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
  // The state is halted before the control is asked to end, so the run ends with the stop already
  // applied to the state.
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
    // None, like any value not listed, is written as "none".
    case StopKind::None:
      break;
  }
  return "none";
}

}  // namespace kelvara::cli
