#pragma once
// The checks of the Parameters page and the input stage of the set-up, over plain data. They
// return which messages apply, in the order the window shows them, and which field gets the focus;
// the window turns them into message boxes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/SimulationState.h"
#include "resources/ResourceStrings.h"
#include "setup/NumberText.h"
#include "setup/ParameterPage.h"
#include "view/ViewSettings.h"

namespace kelvara {

enum class MessageKind { Error, Warning, Information };

/// The control a message puts the focus on.
enum class FocusField {
  None,
  GridCell,   ///< the body grid's cell (column, row)
  ScaleEdit,  ///< window width (km)
  ViewDistanceEdit,
  ViewAngleEdit,
  CmVelXEdit,
  CmVelYEdit,
  CmVelZEdit,
};

struct Message {
  MessageKind kind = MessageKind::Error;
  MessageId id = MessageId::InvalidNumber;
  std::string text;               ///< the full text as shown, lines separated by '\r'
  std::vector<std::string> args;  ///< what fills the table text's %1, %2 ... (names)
  FocusField focus = FocusField::None;
  int column = 0;  ///< grid column, when focus is GridCell
  int row = 0;     ///< grid row, when focus is GridCell
};

struct CheckReport {
  bool ok = true;
  std::vector<Message> messages;  ///< in the order they are shown
};

/// Fields of the window that the input stage writes besides the state and the view.
struct InputStageFields {
  std::array<bool, kMaxBodies + 1> relativeToPrevious{};    ///< [1..10]
  std::array<std::string, kMaxBodies + 1> shortBodyName{};  ///< [1..10]
};

/// The check of one cell when the user leaves it: only columns 2 and above, only non-empty text.
/// Returns the "Invalid number format." message when the (normalised, in column 4 prefix-stripped)
/// copy does not parse; the window then empties the cell and selects it.
std::optional<Message> CheckCellWhileEditing(int column, int row, const std::string& text,
                                             const Separators& sep = ProcessSeparators());

/// The re-check on a click into the grid: the cell check for every body row's cells in columns
/// 2 to 8. Returns the failures in the order they are found (the window empties each cell).
std::vector<Message> RecheckGridCells(const ParameterPage& page,
                                      const Separators& sep = ProcessSeparators());

/// The range check of one parsed grid value; on failure appends its message, clears report.ok
/// and returns false.
bool LovligeData(int column, int row, long double value, CheckReport& report);

/// Copies the grid (known to be valid) into the state arrays, in grid units, resolving rows given
/// relative to the row above. Also hands the Name column to the state (gridName).
void SettData(const ParameterPage& page, const InputStageFields& fields, SimulationState& s,
              const Separators& sep = ProcessSeparators());

/// Reads and checks the page's other fields and the overlap of the bodies; writes the view's
/// reference, scale (km) and 3D fields, the centre-of-mass velocity and the short names.
/// May rewrite page.scaleText (emptied for the automatic scale, or the increased scale).
bool GyldigeKontrollVerdier(ParameterPage& page, SimulationState& s, ViewSettings& view,
                            InputStageFields& fields, CheckReport& report,
                            const Separators& sep = ProcessSeparators());

/// The 3D view's observer distance (in units of the scale) and elevation [degrees] from their
/// texts: each is parsed in turn and stored at once (a text that is not a number stops there with
/// its message); then, when `checkRange`, the distance must lie in 0.2..10 and the angle in
/// -90..90. Returns the first message, which points at its field, or nothing.
std::optional<Message> Read3DViewFields(const std::string& distanceText,
                                        const std::string& angleText, double& distance,
                                        double& angle, bool checkRange,
                                        const Separators& sep = ProcessSeparators());

/// The input stage of the set-up, with s.bodyCount already taken from the page: fill empty cells
/// with "0", normalise (written back into page.grid) and check every numeric cell column by column,
/// SettData, GyldigeKontrollVerdier. Returns whether the set-up continues (also in report.ok).
bool RunInputStage(ParameterPage& page, SimulationState& s, ViewSettings& view,
                   InputStageFields& fields, CheckReport& report,
                   const Separators& sep = ProcessSeparators());

}  // namespace kelvara
