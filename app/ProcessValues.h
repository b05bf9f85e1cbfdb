#pragma once
// The process-wide values that start-up computes and other windows read: the program folder,
// the version, the separators of typed numbers; and the check of the activity files' version.

#include <QString>
#include <functional>

class QLocale;

namespace kelvara {

struct ProcessValues {
  QString programFolder;  ///< where the installed data lives, ending in '/'
  QString fileVersion;    ///< the program's version text
  bool isVistaOrLater = true;
  char decimalSeparator = '.';
  char otherSeparator = ',';
};

/// The values of this process (filled by InitProcessValues).
ProcessValues& Process();

/// The program's version text, as the build names it.
QString ProgramVersion();

/// The second character of 1.2 written with one decimal in the given locale.
char DecimalSeparatorOf(const QLocale& locale);

/// Fills Process() from the running executable and the user's locale, and hands the separators
/// to the number rules.
void InitProcessValues();

/// The activity-folder steps of start-up; empty functions do nothing.
struct ActivityHooks {
  /// Creates the user data folder and fills it when it does not exist yet.
  std::function<void()> ensureUserDataFolder;
  /// Brings the files of folder `to` up to date from folder `from`.
  std::function<void(const QString& from, const QString& to)> syncFolderFiles;
};

/// The hooks start-up uses (empty until the activity folder code fills them in).
ActivityHooks& StartUpActivityHooks();

/// The version check of the activity files: records `fileVersion` on a first start; when another
/// version was recorded, records the new one and refreshes the three activity folders through
/// `hooks`. Returns true when the refresh ran.
/// The version is kept in the settings under kVersionKey / kVersionValueName.
bool CheckActivityVersion(const QString& fileVersion, const QString& programFolder,
                          const QString& userDataFolder, const ActivityHooks& hooks);

/// The per-user activity folder ("Kelvara/" in the user's application data), ending in '/';
/// empty when the system names none.
QString UserDataFolder();

}  // namespace kelvara
