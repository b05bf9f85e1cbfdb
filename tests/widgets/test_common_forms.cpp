// The form base's ownership by the main window, and the settings that stand in for the registry.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "widgets/Settings.h"
#include "widgets/pointerform.h"

namespace kelvara {

class FormsAndSettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).clear(); }
  void cleanupTestCase() { init(); }

  void windowFormsAreOwnedByTheMainWindow() {
    auto* mainWindow = new QWidget;
    TPointerform::SetMainWindow(mainWindow);
    QPointer<TPointerform> dialog = new TPointerform(nullptr, Qt::Dialog);
    TPointerform child;  // no window flags: takes its parent where it is placed
    QWidget other;
    TPointerform explicitParent(&other, Qt::Dialog);

    QCOMPARE(dialog->parentWidget(), mainWindow);
    QVERIFY(dialog->isWindow());
    QVERIFY(child.parentWidget() == nullptr);
    QCOMPARE(explicitParent.parentWidget(), &other);

    delete mainWindow;  // its forms leave with it, and no stale main window remains
    QVERIFY(dialog.isNull());
    QVERIFY(TPointerform::MainWindow() == nullptr);
    TPointerform later(nullptr, Qt::Dialog);
    QVERIFY(later.parentWidget() == nullptr);
  }

  void mdiChildTakesItsParentFromTheArea() {
    QWidget mainWindow;
    TPointerform::SetMainWindow(&mainWindow);
    QMdiArea area(&mainWindow);
    auto* form = new TPointerform;
    QMdiSubWindow* sub = area.addSubWindow(form);
    QCOMPARE(form->parentWidget(), sub);
    QVERIFY(!form->isWindow());
    TPointerform::SetMainWindow(nullptr);
  }

  void versionIsKeptUnderTheProgramsKey() {
    const QString key = QString::fromLatin1(kVersionKey);
    const QString name = QString::fromLatin1(kVersionValueName);
    QVERIFY(!RegistryKeyExists(key));
    QCOMPARE(ReadRegistryString(key, name), QString());

    WriteRegistryString(key, name, QStringLiteral("1.2.3"));
    QVERIFY(RegistryKeyExists(key));
    QCOMPARE(ReadRegistryString(key, name), QStringLiteral("1.2.3"));
    QCOMPARE(ReadRegistryString(key, QStringLiteral("Other")), QString());
    // The key is the group "Version" of the program's own settings.
    QCOMPARE(QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara"))
                 .value(QStringLiteral("Version/Nr"))
                 .toString(),
             QStringLiteral("1.2.3"));
    // Registry keys do not depend on case.
    QCOMPARE(ReadRegistryString(QStringLiteral("\\Software\\BRELLUM\\kelvara\\Version"), name),
             QStringLiteral("1.2.3"));
    QVERIFY(!RegistryKeyExists(QStringLiteral("\\SoftWare\\Brellum\\Kelvara\\Other")));
  }

  void keysOutsideSoftwareAreNeverThere() {
    const QString key = QStringLiteral("\\Hardware\\Brellum\\Kelvara\\Version");
    WriteRegistryString(key, QStringLiteral("Nr"), QStringLiteral("9"));
    QVERIFY(!RegistryKeyExists(key));
    QCOMPARE(ReadRegistryString(key, QStringLiteral("Nr")), QString());
    QVERIFY(QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).allKeys().isEmpty());
  }

  void aFailedWriteIsSilent() {
    // A plain file where the organisation's folder belongs: the settings cannot be created.
    const QFileInfo conf(
        QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).fileName());
    QDir(conf.absolutePath()).removeRecursively();
    QFile blocker(conf.absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QString key = QString::fromLatin1(kVersionKey);
    WriteRegistryString(key, QStringLiteral("Nr"), QStringLiteral("2"));
    const QString read = ReadRegistryString(key, QStringLiteral("Nr"));
    const bool exists = RegistryKeyExists(key);
    blocker.remove();
    QCOMPARE(read, QString());
    QVERIFY(!exists);
  }
};

}  // namespace kelvara

QTEST_MAIN(kelvara::FormsAndSettingsTest)
#include "test_common_forms.moc"
