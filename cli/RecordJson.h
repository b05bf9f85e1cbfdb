#pragma once
// A simulation file's record as JSON, both ways: `info` prints it, `create` reads it back. The
// body numbers stay the texts the grid holds (a number may be given instead, and positions and
// radii may be given in metres with "units": "SI"); the file's extended numbers are written with
// every digit they need, so that a record printed and read back is the same record, bit for bit.

#include <optional>
#include <string>
#include <string_view>

#include "setup/SimFile.h"

namespace kelvara::cli {

/// The record as one JSON object, every field of it. `passesChecks` tells whether pressing OK on
/// the file's page would accept it; it becomes the field "check" (see RecordFromJson).
std::string RecordToJson(const SimFileRecord& record, bool passesChecks);

/// What is wrong with a description: where (a field such as "G" or "body 2, mass"; empty for
/// the text as a whole) and why.
struct DescriptionFault {
  std::string field;
  std::string text;
};

/// The record a description describes; each field it leaves out has the value a new window
/// would save. Only the form is checked here (fields, types, number texts of the extended
/// values, lengths); the bodies and the page are checked by the set-up, as OK checks them,
/// unless the field "check" is false (`check`): a page that OK refuses can still be saved, and
/// `info` writes false for such a file, so that it comes back unchanged.
std::optional<DescriptionFault> RecordFromJson(std::string_view json, SimFileRecord& record,
                                               bool& check);

/// The record that a new window, never set up, saves.
SimFileRecord NewWindowRecord();

}  // namespace kelvara::cli
