#include "app/ProcessValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "app/Settings.h"
#include "setup/NumberText.h"

#ifndef KELVARA_VERSION
#define KELVARA_VERSION "0.0.0"
#endif
#ifndef KELVARA_DATA_DIR
#define KELVARA_DATA_DIR "/usr/local/share/kelvara"
#endif

namespace kelvara {

namespace {

QString WithSlash(QString folder) {
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}

}  // namespace

ProcessValues& Process() {
  static ProcessValues values;
  return values;
}

QString ProgramVersion() {
  return QStringLiteral(KELVARA_VERSION);
}

QString InstalledDataFolder() {
  return WithSlash(QStringLiteral(KELVARA_DATA_DIR));
}

QString FindProgramFolder(const QString& executableFolder, const QString& installedDataFolder) {
  const QString folder = WithSlash(executableFolder);
  if (!folder.isEmpty() && QFileInfo(folder + QStringLiteral("Pictures")).isDir())
    return folder;
  return WithSlash(installedDataFolder);
}

char DecimalSeparatorOf(const QLocale& locale) {
  const QString text = locale.toString(1.2, 'f', 1);
  return text.size() > 1 ? text.at(1).toLatin1() : '.';
}

void InitProcessValues() {
  ProcessValues& values = Process();
  values.isVistaOrLater = true;
  values.programFolder =
      FindProgramFolder(QCoreApplication::applicationDirPath(), InstalledDataFolder());
  values.fileVersion = ProgramVersion();
  const Separators separators = SeparatorsFor(DecimalSeparatorOf(QLocale()));
  values.decimalSeparator = separators.decimal;
  values.otherSeparator = separators.other;
  SetProcessSeparators(separators);
}

ActivityHooks& StartUpActivityHooks() {
  static ActivityHooks hooks;
  return hooks;
}

QString UserDataFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty())
    return {};
  return WithSlash(base) + QStringLiteral("Kelvara/");
}

bool CheckActivityVersion(const QString& fileVersion, const QString& programFolder,
                          const QString& userDataFolder, const ActivityHooks& hooks) {
  const QString key = QString::fromLatin1(kVersionKey);
  const QString name = QString::fromLatin1(kVersionValueName);
  QString stored;
  if (RegistryKeyExists(key)) {
    stored = ReadRegistryString(key, name);
  } else {
    WriteRegistryString(key, name, fileVersion);
    stored = fileVersion;
  }
  if (stored == fileVersion)
    return false;
  WriteRegistryString(key, name, fileVersion);
  if (hooks.syncFolderFiles) {
    const QString activities = programFolder + QStringLiteral("Activities/");
    hooks.syncFolderFiles(activities, userDataFolder);
    hooks.syncFolderFiles(activities + QStringLiteral("Intermediate/"),
                          userDataFolder + QStringLiteral("Intermediate/"));
    hooks.syncFolderFiles(activities + QStringLiteral("Advanced/"),
                          userDataFolder + QStringLiteral("Advanced/"));
  }
  return true;
}

}  // namespace kelvara
