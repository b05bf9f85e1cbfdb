#pragma once
// The program's string table: every message text the program shows, in one place.
// Texts of several lines separate them with a single carriage return ('\r').
// The GUI passes these texts through its translator; the core and the command-line
// runner use them as they stand.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvara {

enum class MessageId {
  // Stop reports of the stepping loop.
  Collision,  ///< "%1 and %2 have collided!" + CR + "Simulation terminated."
  SpeedLimit,
  ArithmeticFault,
  BodyNumber,  ///< "Body %1": an unnamed body (collision names, short names)
  // Checks of the parameter grid.
  InvalidNumberFormat,
  InvalidNumber,
  MassNotPositive,
  MassTooLarge,
  RadiusNotPositive,
  RadiusTooLarge,
  PositionTooLarge,
  SpeedTooLarge,
  // Checks of the page's other fields.
  InvalidScaleNumber,
  ScaleNotPositive,
  ScaleIncreased,
  InvalidViewDistance,
  InvalidViewAngle,
  ViewDistanceRange,
  ViewAngleRange,
  InvalidVx,
  InvalidVy,
  InvalidVz,
  VxTooLarge,
  VyTooLarge,
  VzTooLarge,
  BodyNoNumber,  ///< "Body no %1": an unnamed body in the overlap message
  TooClose,      ///< "%1 and %2 are too close." + CR + "Increase distance or decrease radii."
  // Time-step dialog.
  InvalidDt,
  DtNotPositive,
  // Gravitational-constant dialog.
  InvalidG,
  /// The automatic time step cannot be computed (G zero or negative): no run with such a step.
  AutomaticDtUndefined,
  // Simulation files.
  UnableToReadFile,
  InvalidFileFormat,
  InvalidFilename,
  NoWriteAccess,
  InvalidDisk,
  DiskWriteProtected,
  DiskNotReady,
  InsufficientDiskSpace,
  UnknownWriteError,
  Count_
};

/// The text of a message as the string table holds it (lines separated by '\r').
std::string_view ResourceString(MessageId id);

/// A text of the table with its place holders %1, %2, ... replaced by `args` in order (as
/// QString::arg does for the translated text). A place holder without an argument stays.
std::string FillTemplate(std::string_view text, std::initializer_list<std::string_view> args);

/// The text with its '\r' line separators replaced by '\n', for terminals and logs.
std::string WithNewlines(std::string_view text);

}  // namespace kelvara
