/*
 * Holds the decisions of the release check as plain functions without state of their own; besides
 * their arguments they read only the settings, the file system and the effective user id.
 * ParseReleaseInfo accepts a description only when its version is strict, its checksum is 64
 * hexadecimal digits in lower case and its address is resolved. DecideUpdateOffer takes the
 * UpdateStart that DecideUpdateStart produced, and ChecksumMatches builds on FileSha256.
 */
#include "help/ReleaseCheck.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QVersionNumber>
#include <algorithm>

#include "resources/BuildConfig.h"

namespace kelvara {
namespace {

// Empty text counts as hexadecimal, so callers check the length as well.
bool IsHex(const QByteArray& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
}

/// A version number with nothing after it ("1.2.3", not "1.2.3-beta" or "v1").
std::optional<QVersionNumber> StrictVersion(const QString& text) {
  // fromString stops at the first character it cannot read and reports that position in `suffix`;
  // "1.2.3-beta" stops at 5 of 10 characters and is refused, while "v1" yields a null version.
  qsizetype suffix = 0;
  const QVersionNumber version = QVersionNumber::fromString(text, &suffix);
  if (version.isNull() || suffix != text.size())
    return std::nullopt;
  return version;
}

}  // namespace

QUrl ReleaseDescriptionAddress() {
  // A value that is set but empty also falls back to the build's address.
  const QString configured = QSettings().value(QString::fromLatin1(kUpdateAddressKey)).toString();
  return QUrl(configured.isEmpty() ? QString::fromLatin1(kReleaseDescriptionAddress) : configured);
}

bool AddressAllowed(const QUrl& url) {
  // Relative addresses and addresses without a host, such as file URLs, are refused before the
  // scheme is looked at.
  if (!url.isValid() || url.host().isEmpty())
    return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https"))
    return true;
  if (scheme != QLatin1String("http"))
    return false;
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

std::optional<ReleaseInfo> ParseReleaseInfo(const QByteArray& json, const QUrl& base) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return std::nullopt;
  const QJsonObject object = document.object();
  const auto text = [&object](const char* key) {
    return object.value(QLatin1String(key)).toString().trimmed();
  };
  ReleaseInfo info;
  info.version = text("version");
  const QString address = text("url");
  // Lowering the checksum here lets ChecksumMatches compare it directly with FileSha256's
  // lower-case result; "notes" alone is kept untrimmed.
  info.sha256 = text("sha256").toLatin1().toLower();
  info.notes = object.value(QLatin1String("notes")).toString();
  if (!StrictVersion(info.version) || address.isEmpty() || info.sha256.size() != 64 ||
      !IsHex(info.sha256))
    return std::nullopt;
  info.download = base.resolved(QUrl(address));
  if (!info.download.isValid())
    return std::nullopt;
  return info;
}

int CompareVersions(const QString& a, const QString& b) {
  // normalized() drops trailing zeros, so "1.2" and "1.2.0" compare equal; the result is then
  // clamped, since compare may return any negative or positive value.
  const int order = QVersionNumber::compare(QVersionNumber::fromString(a).normalized(),
                                            QVersionNumber::fromString(b).normalized());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QByteArray FileSha256(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file))
    return {};
  return hash.result().toHex();
}

bool ChecksumMatches(const QString& path, const QByteArray& expected) {
  const QByteArray actual = FileSha256(path);
  // An unreadable file gives an empty hash, which never counts as a match.
  return !actual.isEmpty() && actual == expected.toLower();
}

bool InstalledByPackageManager(const QString& programFolder) {
  // Making the path absolute and cleaned means "/usr/../opt" does not count and relative paths
  // resolve first; the "/usr/" prefix keeps "/usrx" out.
  const QString folder = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
  return folder == QLatin1String("/usr") || folder.startsWith(QLatin1String("/usr/"));
}

// The order of checks sets priority: a running simulation first, then the package manager whatever
// the rights, then the rights.
UpdateStart DecideUpdateStart(bool anyRunning, bool packageManaged, bool mayReplace) {
  if (anyRunning)
    return UpdateStart::StopFirst;
  // A program of the package manager is never replaced here, so no right to replace it is needed
  // to be told about a newer release.
  if (packageManaged)
    return UpdateStart::TellOnly;
  if (!mayReplace)
    return UpdateStart::NeedRights;
  return UpdateStart::CheckInstall;
}

UpdateOffer DecideUpdateOffer(UpdateStart start, const QString& runningVersion,
                              const ReleaseInfo& release) {
  // A release that is the same or older always gives Latest, whatever the start; only TellOnly
  // turns a newer release into TellNewer.
  if (CompareVersions(release.version, runningVersion) <= 0)
    return UpdateOffer::Latest;
  return start == UpdateStart::TellOnly ? UpdateOffer::TellNewer : UpdateOffer::OfferWizard;
}

bool MayReplaceProgram(const QString& programFolder) {
  if (::geteuid() == 0)
    return true;
  const QFileInfo folder(QDir::cleanPath(programFolder));
  const QFileInfo parent(folder.absolutePath());
  // Besides the folder itself, its parent must be writable, since the folder is replaced by
  // renaming within the parent.
  return folder.isDir() && folder.isWritable() && parent.isWritable();
}

}  // namespace kelvara
