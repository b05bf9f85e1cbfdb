#pragma once
// The texts of the simulation file commands that the shared tables do not hold, from the
// program's string table (context "ResourceStrings" of the translator).

#include <QString>

namespace kelvara {

/// The question before a window with unsaved changes closes: "Save changes to NAME?".
QString SaveChangesQuestion(const QString& name);

/// The description of the program's command-line argument, a simulation file to open.
QString FileArgumentText();

/// The one line that --help shows above the options: what the program does.
QString ProgramDescriptionText();

}  // namespace kelvara
