/*
 * Builds the process-wide values once and keeps them in a function-local static that other code
 * reads through Process(). InitProcessValues finds the program folder from the executable's folder
 * and Qt's generic data locations, takes the version from the build, derives the decimal separator
 * from the running locale, and passes the separators on to the number rules. CheckActivityVersion
 * compares the version stored in the settings with the running one and, only when they differ,
 * records the new one and refreshes the three activity folders through the supplied hooks.
 */
#include "app/ProcessValues.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <string>
#include <vector>

#include "resources/BuildConfig.h"
#include "resources/DataFolder.h"
#include "setup/NumberText.h"
#include "widgets/Settings.h"

namespace kelvara {

namespace {

// Adds '/' only to a non-empty folder that lacks one, so "" stays "" and "a/" stays "a/".
QString WithSlash(QString folder) {
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}

/// The program folder (FindProgramFolder) with Qt's generic data locations as the data locations.
QString ProgramFolderOfThisProcess() {
  // Each path goes through encodeName into the local 8-bit form FindProgramFolder takes, and its
  // result comes back through decodeName.
  std::vector<std::string> dataLocations;
  for (const QString& location :
       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    dataLocations.push_back(QFile::encodeName(location).toStdString());
  const std::string executableFolder =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  return QFile::decodeName(FindProgramFolder(executableFolder, dataLocations).c_str());
}

}  // namespace

ProcessValues& Process() {
  static ProcessValues values;
  return values;
}

QString ProgramVersion() {
  return QString::fromUtf8(kProgramVersion);
}

char DecimalSeparatorOf(const QLocale& locale) {
  const QString text = locale.toString(1.2, 'f', 1);
  // For example "1,2" gives ','. A text shorter than two characters falls back to '.'.
  return text.size() > 1 ? text.at(1).toLatin1() : '.';
}

void InitProcessValues() {
  ProcessValues& values = Process();
  values.isVistaOrLater = true;
  values.programFolder = ProgramFolderOfThisProcess();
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
  // With no writable data location the result stays empty rather than becoming a relative
  // "Kelvara/".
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
    // On a first start the current version is written and counted as stored, so the comparison
    // below returns false and no refresh runs.
    WriteRegistryString(key, name, fileVersion);
    stored = fileVersion;
  }
  if (stored == fileVersion)
    return false;
  WriteRegistryString(key, name, fileVersion);
  // Without a sync hook the new version is still recorded and true is returned.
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
