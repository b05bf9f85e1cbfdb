#pragma once
// The program's small store of settings in place of the registry.
//
// A registry key "\Software\<organisation>\<application>\<group>..." names the settings of that
// organisation and application (QSettings), and within them the group path; the program's own key
// "\SoftWare\Brellum\Kelvara\Version" is the group "Version" of organisation "Brellum",
// application "Kelvara". "Software" and the program's own organisation and application are
// recognised without regard to case, as registry keys are. Each helper opens the settings afresh
// and releases them before returning.

#include <QByteArray>
#include <QString>

namespace kelvara {

/// The program's key for the version last seen; its value is named "Nr".
inline constexpr const char* kVersionKey = "\\SoftWare\\Brellum\\Kelvara\\Version";
inline constexpr const char* kVersionValueName = "Nr";

/// True when the key holds at least one value or subkey (an empty group is not stored).
bool RegistryKeyExists(const QString& key);

/// The string value `name` of `key`; empty when the key or the value is absent.
QString ReadRegistryString(const QString& key, const QString& name);

/// Writes the string value `name` of `key`, creating the key; a failure is silent.
void WriteRegistryString(const QString& key, const QString& name, const QString& value);

/// The main window's size and position as the last run left them (QWidget::saveGeometry);
/// empty before the first run has ended.
QByteArray ReadWindowPlacement();

/// Keeps the main window's size and position for the next run; a failure is silent.
void WriteWindowPlacement(const QByteArray& placement);

}  // namespace kelvara
