/*
 * Moves data between a simulation window and its file record. FillWindowFromRecord clamps the
 * record's body count and then fills the page's grid, the reference and anchor choices, the other
 * page fields, the view and the state's time-step settings. Each stored value is range-limited or
 * replaced when it is unusable. FillView reads the page's projection item, so it must run after
 * FillFields. RecordFromWindow goes the other way and copies the grid and field texts unchanged,
 * so only Open normalises number texts.
 */
#include "setup/PageRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvara {
namespace {

// The record's body count is clamped to kMinBodies..kMaxBodies before any grid row is filled.
constexpr int32_t kMinBodies = 2;
// Anchor items run from 0 to 3, so stored anchors outside that range are clamped.
constexpr int32_t kLastAnchorItem = 3;
// The record stores the plane as 1..4 and the page as item 0..3; plane 4 is the one drawn in
// perspective.
constexpr int32_t kPerspectivePlane = 4;
// Save writes any time step below this, including zero and negatives, as 1 s.
constexpr double kSmallestStoredTimeStep = 1e-10;  ///< [s]

/// The grid columns in the order of the record's body arrays, with those arrays.
struct ColumnText {
  int column;
  std::array<std::string, 10> SimFileRecord::*member;
};
// Pairs each numeric grid column with its record array, so that FillGrid and RecordFromWindow walk
// the same pairs. The Name column is handled on its own.
constexpr ColumnText kNumberColumns[] = {
    {kColMass, &SimFileRecord::mass}, {kColRadius, &SimFileRecord::radius},
    {kColX, &SimFileRecord::x},       {kColY, &SimFileRecord::y},
    {kColZ, &SimFileRecord::z},       {kColVx, &SimFileRecord::vx},
    {kColVy, &SimFileRecord::vy},     {kColVz, &SimFileRecord::vz},
};

/// Normalises a number text of the file. The character limit counts the file's single-byte
/// characters, so the rule runs on the Windows-1252 form of the text.
std::string NormaliseFileText(const std::string& text, size_t capacity, const Separators& sep) {
  // Converting first makes the 50- or 30-character cut count file bytes, not UTF-8 bytes. A
  // character with no Windows-1252 byte becomes '?'.
  const std::string bytes = Utf8ToCp1252(text);
  // Only a capacity of exactly 50 picks the 50-character rule; any other value uses the
  // 30-character one.
  return Cp1252ToUtf8(capacity == 50 ? NormaliseNumberText50(bytes, sep)
                                     : NormaliseNumberText30(bytes, sep));
}

/// An extended value as a double; a value beyond the double range becomes an infinity.
double ToDouble(long double value) {
  constexpr long double kMax = std::numeric_limits<double>::max();
  // For example, 1e400L lies above the double maximum and becomes +infinity. A NaN fails both
  // comparisons and is cast as it is.
  if (value > kMax || value < -kMax) {
    const double infinity = std::numeric_limits<double>::infinity();
    return value > 0 ? infinity : -infinity;
  }
  return static_cast<double>(value);
}

/// A stored time-step setting; a value that is not a finite number keeps the window's own.
void TakeFiniteValue(std::atomic<double>& target, long double stored) {
  const double value = ToDouble(stored);
  // An infinity or NaN leaves the window's current setting in place.
  if (std::isfinite(value)) {
    target.store(value);
  }
}

void FillGrid(const SimFileRecord& record, int32_t n, ParameterPage& page, const Separators& sep) {
  // Grid row 0 is the header, so grid row r takes the record's entry r-1.
  for (int row = 1; row < kGridRows; ++row) {
    std::array<std::string, kGridColumns>& cells = page.grid[row];
    // Rows above the clamped count are emptied rather than left with older texts.
    const bool used = row <= n;
    cells[kColName] = used ? record.name[row - 1] : std::string();
    for (const ColumnText& c : kNumberColumns) {
      // Number cells are normalised with the 50-character limit, while names are copied as stored.
      cells[c.column] = used ? NormaliseFileText((record.*c.member)[row - 1], 50, sep) : "";
    }
  }
}

void FillReference(const SimFileRecord& record, int32_t n, ParameterPage& page,
                   ViewSettings& view) {
  // Only a positive centreBody selects a body; 0 or a negative value means the centre of mass.
  const bool onBody = record.centreBody > 0;
  page.positionItem = onBody ? 1 : 0;
  if (onBody) {
    // The body number is capped at the body count. For example, centreBody 7 with n = 3 gives
    // reference body 3.
    page.referenceBody = std::min(record.centreBody, n);
  }
  view.centreBody = onBody ? page.referenceBody : 0;
  view.centreOnCentreOfMass = !onBody;
  // For example, a stored 9 becomes item 3 and a stored -1 becomes item 0.
  page.anchorCentreOfMassItem = std::clamp(record.anchorCentreOfMass, 0, kLastAnchorItem);
  page.anchorBodyItem = std::clamp(record.anchorBody, 0, kLastAnchorItem);
  view.anchorCentreOfMass = page.anchorCentreOfMassItem;
  view.anchorBody = page.anchorBodyItem;
}

void FillFields(const SimFileRecord& record, ParameterPage& page, const Separators& sep) {
  page.scaleItem = record.autoScale ? 0 : 1;
  page.scaleText = NormaliseFileText(record.scaleText, 30, sep);
  page.blackBackground = record.blackBackground;
  page.viewDistanceText = NormaliseFileText(record.viewDistanceText, 30, sep);
  page.viewAngleText = NormaliseFileText(record.viewAngleText, 30, sep);
  for (size_t i = 0; i < page.cmVelText.size(); ++i) {
    page.cmVelText[i] = NormaliseFileText(record.cmVelText[i], 30, sep);
  }
  // Clamped to 1..4 and then shifted down by one. Stored 0 gives item 0 (xy), and 4 or 7 gives
  // item 3 (3D).
  page.projectionItem = std::clamp(record.projectionPlane, 1, kPerspectivePlane) - 1;
  // The page's "Scaled Size" box is the inverse of enlarging small bodies.
  page.scaledSize = !record.enlargeSmallBodies;
  page.coordinateSystem = record.showCoordinateSystem;
  page.stellarBackground = record.showStellarBackground;
  page.graphs = record.showGraphs;
}

void FillView(const SimFileRecord& record, const ParameterPage& page, ViewSettings& view) {
  view.projectionPlane = page.projectionItem + 1;
  view.perspective = view.projectionPlane == kPerspectivePlane;
  // Takes the record's display switches as one group.
  view.Switches() = record.Switches();
  view.enlargeSmallBodies = record.enlargeSmallBodies;
  // View colour slots start at 1, while the record's colours start at 0.
  for (int i = 1; i < kViewSlots; ++i) {
    view.bodyColour[i] = record.bodyColour[i - 1];
  }
}

}  // namespace

void FillWindowFromRecord(const SimFileRecord& record, ParameterPage& page, ViewSettings& view,
                          SimulationState& s, WindowFileFields& fields, const Separators& sep) {
  // The page and the state receive the same clamped count.
  const int32_t n = std::clamp(record.bodyCount, kMinBodies, kMaxBodies);
  page.bodyCount = n;
  s.bodyCount = n;
  FillGrid(record, n, page, sep);
  FillReference(record, n, page, view);
  FillFields(record, page, sep);
  FillView(record, page, view);

  TakeFiniteValue(s.timeStep, record.timeStep);
  TakeFiniteValue(s.dtFactor, record.dtFactor);
  TakeFiniteValue(s.gravConst, record.gravConst);
  s.variableTimeStep = record.variableTimeStep;
  // Opening makes the automatic time step follow the variable-time-step switch.
  s.dtAutomatic = record.variableTimeStep;

  const double interval = ToDouble(record.intermediateInterval);
  // Only a finite, positive interval is kept; anything else is stored as 0, meaning not set.
  fields.intermediateInterval = std::isfinite(interval) && interval > 0.0 ? interval : 0.0;
  // Slot 0 of showIntermediateFor is unused; slots 1.. take the record's entries 0...
  for (int i = 1; i < static_cast<int>(fields.showIntermediateFor.size()); ++i) {
    fields.showIntermediateFor[i] = record.showIntermediateFor[i - 1];
  }
  fields.connectingLines = record.connectingLines;
  fields.showHints = record.showHints;
}

SimFileRecord RecordFromWindow(const ParameterPage& page, const ViewSettings& view,
                               const SimulationState& s, const WindowFileFields& fields,
                               int windowWidth, int windowHeight) {
  SimFileRecord r;
  // The count is written as it stands, but rows are clamped to 0..kMaxBodies so that grid reads
  // stay in bounds.
  r.bodyCount = page.bodyCount;
  const int32_t rows = std::clamp(page.bodyCount, 0, kMaxBodies);
  for (int32_t row = 1; row <= rows; ++row) {
    // Texts are saved as typed, with no normalisation.
    r.name[row - 1] = page.grid[row][kColName];
    for (const ColumnText& c : kNumberColumns) {
      (r.*c.member)[row - 1] = page.grid[row][c.column];
    }
  }

  r.autoScale = page.scaleItem == 0;
  r.scaleText = page.scaleText;
  if (page.positionItem == 1) {
    // The body of the last set-up; before any set-up, the one chosen on the page.
    const bool setUp = view.centreBody >= 1 && view.centreBody <= rows;
    r.centreBody = setUp ? view.centreBody : page.referenceBody;
  } else {
    r.centreBody = 0;
  }
  r.blackBackground = page.blackBackground;
  r.dtFactor = s.dtFactor.load();
  const double timeStep = s.timeStep.load();
  // For example, a step of 0 or 1e-12 s is saved as 1.0.
  r.timeStep = timeStep >= kSmallestStoredTimeStep ? timeStep : 1.0;
  r.projectionPlane = view.projectionPlane;
  r.viewDistanceText = page.viewDistanceText;
  r.viewAngleText = page.viewAngleText;

  // The whole switch group comes from the view; the three lines below then replace three of them
  // with the page's check boxes.
  r.Switches() = view.Switches();
  // The page's check boxes, so that a window saved before its first set-up keeps them.
  r.showCoordinateSystem = page.coordinateSystem;
  r.showStellarBackground = page.stellarBackground;
  r.showGraphs = page.graphs;
  r.enlargeSmallBodies = !page.scaledSize;
  r.variableTimeStep = s.variableTimeStep.load();
  r.cmVelText = page.cmVelText;
  r.anchorCentreOfMass = page.anchorCentreOfMassItem;
  r.anchorBody = page.anchorBodyItem;
  r.windowWidth = windowWidth;
  r.windowHeight = windowHeight;
  // The colour index shifts back from view slot i to record entry i-1.
  for (int i = 1; i < kViewSlots; ++i) {
    r.bodyColour[i - 1] = view.bodyColour[i];
  }
  r.intermediateInterval = fields.intermediateInterval;
  // The same one-slot shift as in Open, in reverse.
  for (int i = 1; i < static_cast<int>(fields.showIntermediateFor.size()); ++i) {
    r.showIntermediateFor[i - 1] = fields.showIntermediateFor[i];
  }
  r.gravConst = s.gravConst.load();
  r.showHints = fields.showHints;
  r.connectingLines = fields.connectingLines;
  return r;
}

}  // namespace kelvara
