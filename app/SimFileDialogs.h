#pragma once
// The questions of the open and save dialogs of simulation files: "Open simulation parameters
// file", filter "Simulation file (*.sim)", default suffix "sim".

#include "widgets/UserDialogs.h"

namespace kelvara {

/// The open dialog `AapneDialog`, starting in `folder`.
FileQuestion OpenSimFileQuestion(const QString& folder);

/// The save dialog `LagreDialog1`, starting at `start` (a folder or a file name).
FileQuestion SaveSimFileQuestion(const QString& start);

}  // namespace kelvara
