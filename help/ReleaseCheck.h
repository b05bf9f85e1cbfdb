#pragma once
// The decisions of Check for New Release, apart from the network and the windows: where the
// release description is fetched from, which addresses may be used, what the description says,
// whether it is newer, whether a download is the release it describes, and what the program may
// do about it.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace kelvara {

/// The settings value that replaces the build's address of the release description.
inline constexpr const char* kUpdateAddressKey = "Update/ControlFile";

/// The address of the release description: the settings value kUpdateAddressKey when it is set,
/// else the one the build names.
QUrl ReleaseDescriptionAddress();

/// Whether the program may fetch from `url`: HTTPS anywhere, plain HTTP only from the loopback
/// address (127.0.0.0/8, ::1, "localhost"); nothing else.
bool AddressAllowed(const QUrl& url);

/// A release as its description names it.
struct ReleaseInfo {
  QString version;    ///< e.g. "0.2.0"
  QUrl download;      ///< the release archive (resolved against the description's address)
  QByteArray sha256;  ///< the archive's SHA-256, 64 lower-case hexadecimal digits
  QString notes;      ///< what is new, plain text
};

/// Reads a release description: a JSON object with the strings "version", "url", "sha256" and
/// optionally "notes". `base` is the description's own address, against which a relative "url"
/// is resolved. Nothing when the text is not such an object, the version is not a version
/// number, the address is empty or the checksum is not 64 hexadecimal digits.
std::optional<ReleaseInfo> ParseReleaseInfo(const QByteArray& json, const QUrl& base);

/// -1, 0 or 1 as version `a` is older than, the same as or newer than version `b`
/// ("1.2" and "1.2.0" are the same).
int CompareVersions(const QString& a, const QString& b);

/// The SHA-256 of a file in lower-case hexadecimal; empty when it cannot be read.
QByteArray FileSha256(const QString& path);

/// Whether the file at `path` has the SHA-256 `expected` (hexadecimal, either case).
bool ChecksumMatches(const QString& path, const QByteArray& expected);

/// Whether the program in `programFolder` belongs to the system's package manager (lies under
/// /usr), so that only the package manager may replace it.
bool InstalledByPackageManager(const QString& programFolder);

/// What the command does before it asks the network.
enum class UpdateStart {
  StopFirst,     ///< a simulation runs: it must be stopped first
  NeedRights,    ///< the user may not replace the program
  TellOnly,      ///< look for a newer release, but leave installing it to the package manager
  CheckInstall,  ///< look for a newer release and offer to install it
};

/// The first decision: `anyRunning` when some simulation window runs; `mayReplace` when the
/// user may replace the program folder (the effective user is root, or the folder and the one
/// holding it can be written).
UpdateStart DecideUpdateStart(bool anyRunning, bool packageManaged, bool mayReplace);

/// What the command does with the release description.
enum class UpdateOffer {
  Latest,       ///< nothing newer: "You are using the latest release."
  TellNewer,    ///< newer, but installed by the package manager: say so
  OfferWizard,  ///< newer: the wizard offers to install it
};

UpdateOffer DecideUpdateOffer(UpdateStart start, const QString& runningVersion,
                              const ReleaseInfo& release);

/// Whether the effective user may replace the program folder.
bool MayReplaceProgram(const QString& programFolder);

}  // namespace kelvara
