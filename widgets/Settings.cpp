/*
 * Maps registry-style key paths onto QSettings. Open splits a key into an organisation, an
 * application and a group path. Each public helper then opens its own QSettings, enters the group
 * when there is one, reads or writes, and lets the settings go when it returns. The window
 * placement helpers skip the key path and use the program's own settings with a fixed key. The
 * writers return early when the store is not writable and sync after setting the value.
 */
#include "widgets/Settings.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace kelvara {
namespace {

constexpr const char* kOrganisation = "Brellum";
constexpr const char* kApplication = "Kelvara";
constexpr const char* kPlacementKey = "Window/Placement";

/// Where a key lives: the settings of its organisation and application, and the group in them.
struct KeyPlace {
  std::unique_ptr<QSettings> settings;
  QString group;  ///< '/'-separated, empty for the application's own key
};

/// Opens the settings that hold `key`; no settings when the key is not of the form
/// "\Software\<organisation>\<application>[\<group>...]".
KeyPlace Open(const QString& key) {
  // SkipEmptyParts drops the empty part before the leading backslash and any doubled backslashes,
  // so "\Software\A\B\C\D" gives the five parts Software, A, B, C and D.
  const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (parts.size() < 3 || parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
    return {};
  QString organisation = parts[1];
  QString application = parts[2];
  // A spelling of the program's own organisation and application that differs only in case is
  // replaced by the exact constants, so every spelling reaches the same settings; any other
  // organisation or application keeps the spelling it was given.
  if (organisation.compare(QLatin1String(kOrganisation), Qt::CaseInsensitive) == 0 &&
      application.compare(QLatin1String(kApplication), Qt::CaseInsensitive) == 0) {
    organisation = QLatin1String(kOrganisation);
    application = QLatin1String(kApplication);
  }
  KeyPlace place;
  place.settings = std::make_unique<QSettings>(organisation, application);
  // Everything after the application becomes the group, joined with '/': the example above gives
  // "C/D". A key of exactly three parts gives an empty group, and the helpers then enter no group.
  place.group = parts.mid(3).join(QLatin1Char('/'));
  return place;
}

}  // namespace

bool RegistryKeyExists(const QString& key) {
  KeyPlace place = Open(key);
  if (!place.settings)
    return false;
  if (!place.group.isEmpty())
    place.settings->beginGroup(place.group);
  // Inside a group, allKeys lists the values of that group and of all its subgroups, so an empty
  // or unknown group counts as absent.
  return !place.settings->allKeys().isEmpty();
}

QString ReadRegistryString(const QString& key, const QString& name) {
  KeyPlace place = Open(key);
  if (!place.settings)
    return {};
  if (!place.group.isEmpty())
    place.settings->beginGroup(place.group);
  return place.settings->value(name).toString();
}

void WriteRegistryString(const QString& key, const QString& name, const QString& value) {
  KeyPlace place = Open(key);
  // An unrecognised key shape or a read-only store returns without writing anything.
  if (!place.settings || !place.settings->isWritable())
    return;
  if (!place.group.isEmpty())
    place.settings->beginGroup(place.group);
  place.settings->setValue(name, value);
  place.settings->sync();
}

QByteArray ReadWindowPlacement() {
  const QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
  // A missing entry gives an invalid QVariant, whose toByteArray is empty.
  return settings.value(QLatin1String(kPlacementKey)).toByteArray();
}

void WriteWindowPlacement(const QByteArray& placement) {
  QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
  if (!settings.isWritable())
    return;
  settings.setValue(QLatin1String(kPlacementKey), placement);
  settings.sync();
}

}  // namespace kelvara
