/*
 * Replaces a program folder with the contents of a release archive using tar and two renames. The
 * archive is first listed and refused when any entry would land outside the staging folder, then
 * unpacked into a hidden ".name.new" folder beside the program. The release is checked for the
 * executable before anything installed is touched. The program folder then moves to ".name.old",
 * the release takes its name, and a failed second rename moves the old folder back. Every failure
 * after the staging folder exists removes it.
 */
#include "help/ReleaseInstall.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <optional>

namespace kelvara {
namespace {

// The limit for one tar run, in milliseconds: two minutes.
constexpr int kTarTimeoutMs = 120000;

/// Runs tar with `arguments`; its standard output when it ends well, else nothing.
std::optional<QByteArray> RunTar(const QStringList& arguments) {
  QProcess tar;
  tar.start(QStringLiteral("tar"), arguments);
  // A tar that did not start or ran too long is killed and waited for, so no process is left
  // running when the QProcess is destroyed.
  if (!tar.waitForStarted() || !tar.waitForFinished(kTarTimeoutMs)) {
    tar.kill();
    tar.waitForFinished();
    return std::nullopt;
  }
  if (tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0)
    return std::nullopt;
  return tar.readAllStandardOutput();
}

/// Whether every entry of the archive stays inside the folder it is unpacked into.
bool EntriesStayInside(const QByteArray& listing) {
  for (const QByteArray& line : listing.split('\n')) {
    if (line.isEmpty())
      continue;
    if (line.startsWith('/'))
      return false;
    for (const QByteArray& part : line.split('/')) {
      if (part == "..")
        return false;
    }
  }
  return true;
}

}  // namespace

InstallResult InstallRelease(const QString& archive, const QString& programFolder,
                             const QString& executableName) {
  // Cleaning the absolute path keeps a trailing slash from emptying the name: "/opt/k/" gives the
  // folder /opt/k, the parent /opt, the staging folder /opt/.k.new and the old one /opt/.k.old.
  // Staging beside the program keeps the renames on one file system, where a rename can work.
  const QFileInfo folderInfo(QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()));
  const QString folder = folderInfo.absoluteFilePath();
  const QString parent = folderInfo.absolutePath();
  const QString name = folderInfo.fileName();
  const QString staging = parent + QStringLiteral("/.") + name + QStringLiteral(".new");
  const QString old = parent + QStringLiteral("/.") + name + QStringLiteral(".old");

  // A staging folder left from an earlier run is removed first.
  QDir(staging).removeRecursively();
  if (!QDir().mkpath(staging))
    return InstallResult::UnpackFailed;
  const auto fail = [&staging](InstallResult result) {
    QDir(staging).removeRecursively();
    return result;
  };

  const std::optional<QByteArray> listing = RunTar({QStringLiteral("-tzf"), archive});
  if (!listing || !EntriesStayInside(*listing))
    return fail(InstallResult::UnpackFailed);
  // With --no-same-owner the unpacked files belong to the user running tar, even when that is
  // root.
  if (!RunTar({QStringLiteral("-xzf"), archive, QStringLiteral("-C"), staging,
               QStringLiteral("--no-same-owner")}))
    return fail(InstallResult::UnpackFailed);

  // The release's folder: the archive's one top folder, or what it unpacked directly.
  QString release = staging;
  const QFileInfoList top =
      QDir(staging).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  // Hidden entries are counted as well, so a hidden file beside one top folder keeps the staging
  // folder itself as the release.
  if (top.size() == 1 && top.front().isDir() && !top.front().isSymLink())
    release = top.front().absoluteFilePath();
  const QFileInfo program(release + QLatin1Char('/') + executableName);
  if (!program.isFile() || !program.isExecutable())
    return fail(InstallResult::UnpackFailed);

  QDir(old).removeRecursively();
  QDir dir(parent);
  if (!dir.rename(folder, old))
    return fail(InstallResult::SwapFailed);
  if (!dir.rename(release, folder)) {
    dir.rename(old, folder);
    return fail(InstallResult::SwapFailed);
  }
  QDir(staging).removeRecursively();
  QDir(old).removeRecursively();
  return InstallResult::Installed;
}

}  // namespace kelvara
