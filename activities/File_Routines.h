#pragma once
// The activity files on disk: the per-user copy of the lessons, its creation on a first start
// and its refresh after a version change.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelvara {

/// Creates `userDataFolder` with its missing parents and copies the program's Activities folder
/// `activitiesFolder` into it, when `userDataFolder` names a folder that does not exist yet.
/// Does nothing for an empty `userDataFolder` or one that exists. Returns whether it copied.
bool EnsureUserDataFolder(const QString& userDataFolder, const QString& activitiesFolder);

/// Copies every file and every sub-folder (with its contents) of `source` into `target`,
/// creating the folders it needs and replacing files of the same name. When something cannot
/// be copied (also a missing source folder) shows "Could not copy Activities files" and returns
/// false.
bool CopyFolderContents(const QString& source, const QString& target);

/// Appends to `list` the full path of every file in `folder` whose name matches `mask` (a
/// wildcard such as "*" or "*.htm"), hidden files included, and then, depth first, those of
/// every sub-folder whose name does not begin with ".". Names are taken in alphabetical order.
void ListFilesRecursive(QStringList& list, const QString& folder, const QString& mask);

/// Copies every file of the `source` tree into the `target` folder itself (sub-folder parts of
/// the path are dropped), unless a file of that name and the same size is there already. The
/// target folder is not created; failed copies are passed over silently.
void SyncFolderFiles(const QString& source, const QString& target);

/// The size of the file at `path` in bytes; 0 when there is no such file.
qint64 FileSizeOf(const QString& path);

}  // namespace kelvara
