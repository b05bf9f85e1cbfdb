#pragma once
// The texts of the help window and of the release check, from the program's string table
// (context "ResourceStrings" of the translator).

#include <QString>
#include <QStringList>

namespace kelvara {

enum class HelpText {
  // The help window.
  HelpCaption,   ///< "Kelvara Help"
  ContentsTab,   ///< "Contents"
  SearchTab,     ///< "Search"
  Back,          ///< "Back"
  Forward,       ///< "Forward"
  Home,          ///< "Home"
  Find,          ///< "Find"
  SearchHint,    ///< the hint of the search field
  NothingFound,  ///< no page holds every word searched for
  HelpMissing,   ///< "%1" is the folder where the manual should be
  // The release check.
  StopSimulations,    ///< "You must stop all simulations before updating the program."
  NeedRights,         ///< "You must have Administrator rights to update the program"
  LatestRelease,      ///< "You are using the latest release."
  WizardCaption,      ///< "Update Kelvara"
  WizardIntroTitle,   ///< the first page's title
  WizardNewVersion,   ///< "%1": the new version
  WizardYourVersion,  ///< "%1": the running version
  WizardNotes,        ///< the heading of the release notes
  WizardDownloadTitle,
  WizardDownloading,
  WizardInstalling,
  ServerUnreachable,   ///< "%1": the network's own account of the failure
  ControlFileInvalid,  ///< the control file is no release description
  AddressRefused,      ///< "%1": an address that is neither HTTPS nor loopback
  DownloadFailed,      ///< "%1": the network's own account of the failure
  ChecksumMismatch,    ///< the download's SHA-256 differs from the published one
  UnpackFailed,
  SwapFailed,
  PackageManaged,  ///< "%1" the new version, "%2" the running one
  RestartNow,      ///< "%1": the installed version
  Count_
};

/// The translated text of one entry.
QString HelpString(HelpText id);

/// The manual is English, but the titles of its contents are shown in the program's language:
/// the title of a page in the running language, or as it is when it has no translation.
QString HelpPageTitle(const QString& title);

/// The English titles of the manual's pages, as the translators find them (context
/// "HelpContents").
QStringList HelpPageTitles();

}  // namespace kelvara
