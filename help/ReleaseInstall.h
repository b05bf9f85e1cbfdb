#pragma once
// Putting a downloaded release in place of the program folder: the archive is unpacked into a
// folder beside it, and the two folders change places only when the new one is complete. Until
// then the installed program is not touched.

#include <QString>

namespace kelvara {

enum class InstallResult {
  Installed,     ///< the new release is in the program folder
  UnpackFailed,  ///< the archive could not be unpacked or lacks the program: nothing changed
  SwapFailed,    ///< the folders could not change places: nothing changed
};

/// Unpacks `archive` (a gzip-compressed tar file whose entries are the program folder's contents,
/// directly or inside one top folder) beside `programFolder` and swaps it in when it holds the
/// program `executableName`. The folder that held the old release is deleted afterwards.
InstallResult InstallRelease(const QString& archive, const QString& programFolder,
                             const QString& executableName);

}  // namespace kelvara
