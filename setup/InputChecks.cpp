/*
 * Checks the parameter page and copies it into the simulation state. RunInputStage fills empty
 * numeric cells with "0", normalises and parses every cell column by column, checks each value's
 * range with LovligeData, and copies the grid with SettData. It then runs the control steps of
 * GyldigeKontrollVerdier: reference point, scale, 3D view, centre-of-mass velocity, overlap and
 * short names. Every refusal becomes a Message in the CheckReport, carrying a focus field and, for
 * grid cells, a column and row. A step returning Stop ends the checks at once, while Failed lets
 * the later steps still run.
 */
#include "setup/InputChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace kelvara {
namespace {

// The limits are inclusive upper bounds, checked in the units the grid uses before any conversion.
constexpr long double kMaxMass = 1e40L;        // [kg]
constexpr long double kMaxRadius = 1e10L;      // [km]
constexpr long double kMaxCoordinate = 1e16L;  // [km]
constexpr long double kMaxGridSpeed = 3e7L;    // [m/s]
constexpr double kMaxCmSpeed = 3e7;            // [m/s]
constexpr double kMinScale = 1e-4;             // [km]
// With kScaleMargin, a scale below three radii becomes 3 × radius × 1.01, rounded.
constexpr double kScaleRadii = 3.0;            // the window shows at least three radii
constexpr double kScaleMargin = 1.01;          // added when the scale is increased
constexpr double kMinViewDistance = 0.2;       // [scale]
constexpr double kMaxViewDistance = 10.0;      // [scale]
constexpr double kMaxViewAngle = 90.0;         // [degrees]
constexpr size_t kShortNameLength = 8;         // [characters]
constexpr int32_t k3DProjectionItem = 3;
constexpr int32_t kManualScaleItem = 1;
constexpr int32_t kBodyReferenceItem = 1;
// The numeric columns run from mass upward; the rechecked range ends at vy.
constexpr int kFirstNumericColumn = kColMass;
constexpr int kLastRecheckedColumn = kColVy;

// Rows are 1-based, so loops run from 1 to this count; clamping keeps a negative or oversized body
// count within the grid.
int BodyRows(int32_t bodyCount) {
  return std::clamp<int32_t>(bodyCount, 0, kMaxBodies);
}

// Column and row stay 0 for messages that do not point at a grid cell.
Message MakeMessage(MessageKind kind, MessageId id, std::string text, FocusField focus,
                    int column = 0, int row = 0) {
  Message m;
  m.kind = kind;
  m.id = id;
  m.text = std::move(text);
  m.focus = focus;
  m.column = column;
  m.row = row;
  return m;
}

Message GridError(MessageId id, int column, int row) {
  return MakeMessage(MessageKind::Error, id, std::string(ResourceString(id)), FocusField::GridCell,
                     column, row);
}

Message FieldError(MessageId id, FocusField focus) {
  return MakeMessage(MessageKind::Error, id, std::string(ResourceString(id)), focus);
}

/// Normalises a copy of a field's text and parses it.
std::optional<long double> ParseField(const std::string& text, const Separators& sep) {
  // Works on a copy, so the page's own field text is not what gets normalised.
  std::string copy = text;
  return NormaliseAndParse(copy, sep);
}

/// x rounded to the nearest whole number, halves to the even neighbour.
double RoundHalfToEven(double x) {
  // Example: 2.5 gives down 2 and diff 0.5, and 2 is even, so the result is 2; 3.5 gives 4.
  const double down = std::floor(x);
  const double diff = x - down;
  if (diff < 0.5) {
    return down;
  }
  if (diff > 0.5) {
    return down + 1.0;
  }
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

/// A whole number as text without decimals.
std::string WholeNumberText(double whole) {
  char buffer[64];
  // "%.0f" prints a whole number without a decimal point or exponent, for example 3030.
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

/// The first `count` characters of a UTF-8 text (a character is never split).
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A byte of the form 10xxxxxx continues a UTF-8 character; any other byte starts one. When the
    // (count+1)-th start byte is met, the text before it is returned, so "Andromeda" with count 8
    // gives "Andromed".
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter) {
      if (characters == count) {
        return text.substr(0, i);
      }
      ++characters;
    }
  }
  return text;
}

/// The name of body k in the overlap message: its name cell, or "Body no k".
std::string OverlapName(const ParameterPage& page, int k) {
  const std::string& cell = page.grid[k][kColName];
  if (!cell.empty()) {
    return cell;
  }
  // An empty name cell is replaced by the BodyNoNumber template filled with the row number.
  return FillTemplate(ResourceString(MessageId::BodyNoNumber), {std::to_string(k)});
}

/// Step 1: the reference point.
void ReadReferencePoint(const ParameterPage& page, ViewSettings& view) {
  // Page item 1 centres the view on the chosen body; any other item centres it on the centre of
  // mass, with centreBody set to 0.
  if (page.positionItem == kBodyReferenceItem) {
    view.centreOnCentreOfMass = false;
    view.centreBody = page.referenceBody;
  } else {
    view.centreOnCentreOfMass = true;
    view.centreBody = 0;
  }
}

// Failed records a message but lets the later steps run; Stop ends the checks at once.
enum class StepResult { Passed, Failed, Stop };

/// Step 2: the scale [km], raised to three radii of every body (plus a margin) when smaller.
StepResult ReadScale(ParameterPage& page, const SimulationState& s, ViewSettings& view,
                     CheckReport& report, const Separators& sep) {
  // With automatic scale, the text is cleared and nothing is checked.
  if (page.scaleItem != kManualScaleItem) {
    view.autoScale = true;
    page.scaleText.clear();
    return StepResult::Passed;
  }
  view.autoScale = false;
  const std::optional<long double> value = ParseField(page.scaleText, sep);
  // An unreadable scale only fails the step, so the later fields are still read and reported.
  if (!value) {
    report.messages.push_back(FieldError(MessageId::InvalidScaleNumber, FocusField::ScaleEdit));
    return StepResult::Failed;
  }
  view.scale = static_cast<double>(*value);
  // The negated test also refuses NaN, since every comparison with NaN is false.
  if (!(view.scale > kMinScale)) {
    report.messages.push_back(FieldError(MessageId::ScaleNotPositive, FocusField::ScaleEdit));
    return StepResult::Stop;
  }
  // Each body is compared with the scale as already raised, so several raises and several warnings
  // are possible. Example: radius 1000 km against scale 2000 gives 3000 × 1.01 = 3030.
  for (int i = 1; i <= BodyRows(s.bodyCount); ++i) {
    const double t = kScaleRadii * s.radius[i];
    if (view.scale < t) {
      view.scale = RoundHalfToEven(t * kScaleMargin);
      page.scaleText = WholeNumberText(view.scale);
      report.messages.push_back(MakeMessage(MessageKind::Warning, MessageId::ScaleIncreased,
                                            std::string(ResourceString(MessageId::ScaleIncreased)),
                                            FocusField::None));
    }
  }
  return StepResult::Passed;
}

/// Step 3: the observer's distance and elevation of the 3D view; the range is checked only
/// when nothing has failed so far.
StepResult Read3DFields(const ParameterPage& page, ViewSettings& view, bool ok, CheckReport& report,
                        const Separators& sep) {
  // The observer fields exist only for the 3D view, projection item 3.
  if (page.projectionItem != k3DProjectionItem) {
    return StepResult::Passed;
  }
  // Passing ok means the ranges are checked only when the scale step has not failed; an unreadable
  // value always stops.
  if (std::optional<Message> refusal = Read3DViewFields(
          page.viewDistanceText, page.viewAngleText, view.viewDistance, view.viewAngle, ok, sep)) {
    report.messages.push_back(std::move(*refusal));
    return StepResult::Stop;
  }
  return StepResult::Passed;
}

/// Step 4: the velocity given to the centre of mass [m/s], vx, vy, vz in this order.
StepResult ReadCentreOfMassVelocity(const ParameterPage& page, SimulationState& s,
                                    CheckReport& report, const Separators& sep) {
  struct Component {
    double SimulationState::*field;
    FocusField focus;
    MessageId invalid;
    MessageId tooLarge;
  };
  // A table of member pointers lets one loop read vx, vy and vz, each with its own focus field and
  // messages.
  const Component components[3] = {
      {&SimulationState::cmVelX, FocusField::CmVelXEdit, MessageId::InvalidVx,
       MessageId::VxTooLarge},
      {&SimulationState::cmVelY, FocusField::CmVelYEdit, MessageId::InvalidVy,
       MessageId::VyTooLarge},
      {&SimulationState::cmVelZ, FocusField::CmVelZEdit, MessageId::InvalidVz,
       MessageId::VzTooLarge},
  };
  for (size_t k = 0; k < 3; ++k) {
    const Component& c = components[k];
    const std::optional<long double> value = ParseField(page.cmVelText[k], sep);
    if (!value) {
      report.messages.push_back(FieldError(c.invalid, c.focus));
      return StepResult::Stop;
    }
    // The value is stored before its size is checked, so a too-large component is still in the
    // state when the step stops.
    s.*c.field = static_cast<double>(*value);
    if (std::fabs(s.*c.field) > kMaxCmSpeed) {
      report.messages.push_back(FieldError(c.tooLarge, c.focus));
      return StepResult::Stop;
    }
  }
  return StepResult::Passed;
}

/// Step 5: bodies whose spheres overlap; at most one report per body i.
StepResult CheckOverlap(const ParameterPage& page, const SimulationState& s, CheckReport& report) {
  StepResult result = StepResult::Passed;
  const int n = BodyRows(s.bodyCount);
  // Starting j after i checks each pair once. The break keeps only the first partner found for
  // body i, but the outer loop goes on, so several bodies can each be reported.
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const double dx = s.posX[i] - s.posX[j];
      const double dy = s.posY[i] - s.posY[j];
      const double dz = s.posZ[i] - s.posZ[j];
      const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
      // Touching spheres pass; only a strictly smaller distance counts. Example: centres 10 km
      // apart with radii 4 and 7 give 10 < 11, which is an overlap.
      if (distance < s.radius[i] + s.radius[j]) {
        const std::string first = OverlapName(page, i);
        const std::string second = OverlapName(page, j);
        Message message = MakeMessage(
            MessageKind::Error, MessageId::TooClose,
            FillTemplate(ResourceString(MessageId::TooClose), {first, second}), FocusField::None);
        // The names are also kept as arguments, apart from the filled-in text.
        message.args = {first, second};
        report.messages.push_back(std::move(message));
        result = StepResult::Failed;
        break;
      }
    }
  }
  return result;
}

/// Step 6: the short names of the read-outs.
void SetShortNames(const ParameterPage& page, int32_t bodyCount, InputStageFields& fields) {
  for (int i = 1; i <= BodyRows(bodyCount); ++i) {
    const std::string& name = page.grid[i][kColName];
    // An empty name becomes the BodyNumber template with the row; otherwise the name is cut to its
    // first 8 characters.
    fields.shortBodyName[i] =
        name.empty() ? FillTemplate(ResourceString(MessageId::BodyNumber), {std::to_string(i)})
                     : FirstCharacters(name, kShortNameLength);
  }
}

}  // namespace

std::optional<Message> Read3DViewFields(const std::string& distanceText,
                                        const std::string& angleText, double& distance,
                                        double& angle, bool checkRange, const Separators& sep) {
  // Both fields are parsed and stored before any range check, so unchecked values are still
  // written when checkRange is false.
  const std::optional<long double> distanceValue = ParseField(distanceText, sep);
  if (!distanceValue) {
    return FieldError(MessageId::InvalidViewDistance, FocusField::ViewDistanceEdit);
  }
  distance = static_cast<double>(*distanceValue);
  const std::optional<long double> angleValue = ParseField(angleText, sep);
  if (!angleValue) {
    return FieldError(MessageId::InvalidViewAngle, FocusField::ViewAngleEdit);
  }
  angle = static_cast<double>(*angleValue);
  if (!checkRange) {
    return std::nullopt;
  }
  // The distance must lie in 0.2 to 10 scale units and the elevation in −90 to 90 degrees, with
  // both ends allowed.
  if (distance < kMinViewDistance || distance > kMaxViewDistance) {
    return FieldError(MessageId::ViewDistanceRange, FocusField::ViewDistanceEdit);
  }
  if (angle < -kMaxViewAngle || angle > kMaxViewAngle) {
    return FieldError(MessageId::ViewAngleRange, FocusField::ViewAngleEdit);
  }
  return std::nullopt;
}

std::optional<Message> CheckCellWhileEditing(int column, int row, const std::string& text,
                                             const Separators& sep) {
  // The name column and empty cells are never refused while the user is editing.
  if (column < kFirstNumericColumn || text.empty()) {
    return std::nullopt;
  }
  std::string copy = text;
  NormaliseNumberText(copy, sep);
  // Only the x column may carry the relative-to-previous prefix, which is stripped before parsing.
  if (column == kColX) {
    StripRelativePrefix(copy);
  }
  if (ParseNumber(copy, sep)) {
    return std::nullopt;
  }
  return GridError(MessageId::InvalidNumberFormat, column, row);
}

// Runs the editing check over every body row, so all bad cells are listed rather than only the
// first.
std::vector<Message> RecheckGridCells(const ParameterPage& page, const Separators& sep) {
  std::vector<Message> failures;
  for (int row = 1; row <= BodyRows(page.bodyCount); ++row) {
    for (int column = kFirstNumericColumn; column <= kLastRecheckedColumn; ++column) {
      if (std::optional<Message> m =
              CheckCellWhileEditing(column, row, page.grid[row][column], sep)) {
        failures.push_back(std::move(*m));
      }
    }
  }
  return failures;
}

bool LovligeData(int column, int row, long double value, CheckReport& report) {
  std::optional<MessageId> failure;
  switch (column) {
    case kColMass:
      // The negated comparisons make NaN fail as well: a NaN mass is reported as not positive.
      if (!(value > 0.0L)) {
        failure = MessageId::MassNotPositive;
      } else if (!(value <= kMaxMass)) {
        failure = MessageId::MassTooLarge;
      }
      break;
    case kColRadius:
      if (!(value > 0.0L)) {
        failure = MessageId::RadiusNotPositive;
      } else if (!(value <= kMaxRadius)) {
        failure = MessageId::RadiusTooLarge;
      }
      break;
    case kColX:
    case kColY:
    case kColZ:
      // The position and speed limits apply to the absolute value, so negative values are bounded
      // too.
      if (!(std::fabs(value) <= kMaxCoordinate)) {
        failure = MessageId::PositionTooLarge;
      }
      break;
    case kColVx:
    case kColVy:
    case kColVz:
      if (!(std::fabs(value) <= kMaxGridSpeed)) {
        failure = MessageId::SpeedTooLarge;
      }
      break;
    default:
      break;
  }
  if (!failure) {
    return true;
  }
  report.messages.push_back(GridError(*failure, column, row));
  report.ok = false;
  return false;
}

// Expects cells already normalised and checked by RunInputStage; a cell that still does not parse
// is read as 0.
void SettData(const ParameterPage& page, const InputStageFields& fields, SimulationState& s,
              const Separators& sep) {
  const auto cell = [&](int row, int column) {
    return static_cast<double>(ParseNumber(page.grid[row][column], sep).value_or(0.0L));
  };
  for (int i = 1; i <= BodyRows(s.bodyCount); ++i) {
    // Row 1 is never relative, because it has no previous body.
    const bool relative = i >= 2 && fields.relativeToPrevious[i];
    s.mass[i] = cell(i, kColMass);
    s.radius[i] = cell(i, kColRadius);
    if (relative) {
      const std::string& x = page.grid[i][kColX];
      // The x text of a relative row is parsed after its first two characters, the length of the
      // prefix that StripRelativePrefix removed during the check.
      s.posX[i] = static_cast<double>(
          ParseNumber(std::string_view(x).substr(std::min<size_t>(2, x.size())), sep)
              .value_or(0.0L));
    } else {
      s.posX[i] = cell(i, kColX);
    }
    s.posY[i] = cell(i, kColY);
    s.posZ[i] = cell(i, kColZ);
    s.velX[i] = cell(i, kColVx);
    s.velY[i] = cell(i, kColVy);
    s.velZ[i] = cell(i, kColVz);
    // Positions and velocities are added to the finished values of body i−1, so chains add up.
    // Example: x = 100, then relative 10, then relative 5 gives 100, 110 and 115.
    if (relative) {
      s.posX[i] = s.posX[i] + s.posX[i - 1];
      s.posY[i] = s.posY[i] + s.posY[i - 1];
      s.posZ[i] = s.posZ[i] + s.posZ[i - 1];
      s.velX[i] = s.velX[i] + s.velX[i - 1];
      s.velY[i] = s.velY[i] + s.velY[i - 1];
      s.velZ[i] = s.velZ[i] + s.velZ[i - 1];
    }
    s.gridName[i] = page.grid[i][kColName];
  }
}

bool GyldigeKontrollVerdier(ParameterPage& page, SimulationState& s, ViewSettings& view,
                            InputStageFields& fields, CheckReport& report, const Separators& sep) {
  bool ok = true;
  const auto stop = [&report] {
    report.ok = false;
    return false;
  };

  ReadReferencePoint(page, view);

  // A ScaleNotPositive refusal stops everything; an unreadable scale only clears ok.
  switch (ReadScale(page, s, view, report, sep)) {
    case StepResult::Stop:
      return stop();
    case StepResult::Failed:
      ok = false;
      break;
    case StepResult::Passed:
      break;
  }
  if (Read3DFields(page, view, ok, report, sep) == StepResult::Stop) {
    return stop();
  }
  if (ReadCentreOfMassVelocity(page, s, report, sep) == StepResult::Stop) {
    return stop();
  }
  // The overlap test runs only when every earlier step passed.
  if (ok && CheckOverlap(page, s, report) == StepResult::Failed) {
    ok = false;
  }
  // Short names are set even when a check failed.
  SetShortNames(page, s.bodyCount, fields);

  if (!ok) {
    report.ok = false;
  }
  return ok;
}

bool RunInputStage(ParameterPage& page, SimulationState& s, ViewSettings& view,
                   InputStageFields& fields, CheckReport& report, const Separators& sep) {
  const int n = BodyRows(s.bodyCount);
  // Empty numeric cells become "0" in every row before any check, so an untouched cell reads as
  // zero.
  for (int column = kFirstNumericColumn; column < kGridColumns; ++column) {
    for (int row = 1; row <= n; ++row) {
      if (page.grid[row][column].empty()) {
        page.grid[row][column] = "0";
      }
    }
  }
  // Checking goes column by column, so the first refusal reported is the topmost bad cell of the
  // leftmost bad column. It ends at that first refusal, whether a cell fails to parse or its value
  // is out of range.
  for (int column = kFirstNumericColumn; column < kGridColumns; ++column) {
    for (int row = 1; row <= n; ++row) {
      std::string& cell = page.grid[row][column];
      NormaliseNumberText(cell, sep);
      std::string copy = cell;
      if (column == kColX && row >= 2) {
        fields.relativeToPrevious[row] = StripRelativePrefix(copy);
      }
      const std::optional<long double> value = ParseNumber(copy, sep);
      if (!value) {
        report.messages.push_back(GridError(MessageId::InvalidNumber, column, row));
        report.ok = false;
        return false;
      }
      if (!LovligeData(column, row, *value, report)) {
        return false;
      }
    }
  }
  // The grid is copied only after every cell has passed, so SettData sees normalised, valid text.
  SettData(page, fields, s, sep);
  return GyldigeKontrollVerdier(page, s, view, fields, report, sep);
}

}  // namespace kelvara
