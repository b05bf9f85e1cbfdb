// Widget tests keep away from the user's folders: their home is the build tree's test home, and
// whatever Qt writes for the program or for itself (settings, the file dialogs' history, data,
// caches) goes to Qt's test folders inside it.

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class IsolationTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void homeIsTheTestHome() {
    QCOMPARE(QDir::homePath(), QDir(QStringLiteral(KELVARA_TEST_HOME)).absolutePath());
    QVERIFY(QStandardPaths::isTestModeEnabled());
  }

  void writableLocationsAreTestFolders_data() {
    QTest::addColumn<QStandardPaths::StandardLocation>("location");
    QTest::newRow("generic config") << QStandardPaths::GenericConfigLocation;
    QTest::newRow("generic data") << QStandardPaths::GenericDataLocation;
    QTest::newRow("generic cache") << QStandardPaths::GenericCacheLocation;
    QTest::newRow("application data") << QStandardPaths::AppDataLocation;
    QTest::newRow("application config") << QStandardPaths::AppConfigLocation;
    QTest::newRow("application cache") << QStandardPaths::CacheLocation;
  }
  void writableLocationsAreTestFolders() {
    QFETCH(QStandardPaths::StandardLocation, location);
    const QString path = QStandardPaths::writableLocation(location);
    QVERIFY2(path.startsWith(TestFolders()), qPrintable(path));
  }

  void settingsFilesAreInTheTestFolders() {
    // The program's settings, and Qt's own, which hold the file dialogs' history.
    for (const QString& file :
         {QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).fileName(),
          QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()})
      QVERIFY2(file.startsWith(TestFolders()), qPrintable(file));
  }

 private:
  /// Qt's test folders in the test home.
  static QString TestFolders() {
    return QDir(QStringLiteral(KELVARA_TEST_HOME)).absolutePath() + QStringLiteral("/.qttest/");
  }
};

QTEST_MAIN(IsolationTest)
#include "test_isolation.moc"
