/*
 * Creates and refreshes the per-user copy of the activity files, using Qt file calls and
 * std::filesystem. EnsureUserDataFolder makes the folder and hands the copy to CopyFolderContents,
 * which reports a failure in a message box. SyncFolderFiles lists the source tree with
 * ListFilesRecursive and copies it into one flat target folder, using FileSizeOf to skip files
 * that look unchanged.
 */
#include "activities/File_Routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "resources/ActivityStrings.h"
#include "widgets/Msgdlg.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& text) {
  // encodeName gives the local 8-bit bytes of the file name, so names with non-ASCII characters
  // reach std::filesystem in the system's encoding.
  return fs::path(QFile::encodeName(text).toStdString());
}

QString WithSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}

/// Copies the contents of `source` into `target`; false on the first failure.
bool CopyTree(const fs::path& source, const fs::path& target) {
  std::error_code error;
  if (!fs::is_directory(source, error))
    return false;
  // A folder that already exists is not an error; only a failed creation sets error.
  fs::create_directories(target, error);
  if (error)
    return false;
  fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
           error);
  return !error;
}

}  // namespace

bool EnsureUserDataFolder(const QString& userDataFolder, const QString& activitiesFolder) {
  // An existing folder means the copy was made on an earlier start, so it is left as it is and
  // nothing is copied.
  if (userDataFolder.isEmpty() || QFileInfo(userDataFolder).isDir())
    return false;
  if (!QDir().mkpath(userDataFolder))
    return false;
  return CopyFolderContents(activitiesFolder, userDataFolder);
}

bool CopyFolderContents(const QString& source, const QString& target) {
  if (CopyTree(PathOf(source), PathOf(target)))
    return true;
  ShowMessageBox(ActivityText(ActivityTextId::CopyFailed), MsgKind::Error);
  return false;
}

void ListFilesRecursive(QStringList& list, const QString& folder, const QString& mask) {
  const QString prefix = WithSlash(folder);
  const QDir dir(prefix);
  const QStringList files =
      dir.entryList(QStringList{mask}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : files)
    list.push_back(prefix + name);
  const QStringList folders =
      dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : folders) {
    // Folders whose names begin with a dot are passed over, although hidden files inside the
    // folders that are listed are taken.
    if (!name.startsWith(QLatin1Char('.')))
      ListFilesRecursive(list, prefix + name, mask);
  }
}

void SyncFolderFiles(const QString& source, const QString& target) {
  QStringList files;
  ListFilesRecursive(files, source, QStringLiteral("*"));
  const QString folder = WithSlash(target);
  for (const QString& file : files) {
    const QString destination = folder + QFileInfo(file).fileName();
    // The same name and size counts as up to date; contents are not compared, so an edit that
    // keeps the size is not copied.
    if (QFileInfo::exists(destination) && FileSizeOf(destination) == FileSizeOf(file))
      continue;
    std::error_code ignored;
    fs::copy_file(PathOf(file), PathOf(destination), fs::copy_options::overwrite_existing, ignored);
  }
}

qint64 FileSizeOf(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() ? info.size() : 0;
}

}  // namespace kelvara
