// The form and dialog bases' ownership by the main window, the keys of a dialog's default button,
// and the settings that stand in for the registry.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "widgets/Settings.h"
#include "widgets/pointerform.h"

namespace kelvara {

// QtTest runs each private slot as a test; init runs before every test function, and
// cleanupTestCase runs after the last one.
class FormsAndSettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Clearing the program's settings before each test makes every registry check start with no keys
  // at all.
  void init() { QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).clear(); }
  // Reusing init leaves no settings behind once the run ends.
  void cleanupTestCase() { init(); }

  // A form that is a window and has a null parent, and a TPointerDialog with no parent, both take
  // the main window set by SetMainWindow as their parent. A form without window flags stays
  // parentless, and an explicit parent always wins.
  void windowFormsAreOwnedByTheMainWindow() {
    auto* mainWindow = new QWidget;
    TPointerform::SetMainWindow(mainWindow);
    // QPointer makes the deletion by the main window visible as isNull() instead of leaving a
    // dangling pointer.
    QPointer<TPointerform> dialog = new TPointerform(nullptr, Qt::Dialog);
    QPointer<TPointerDialog> realDialog = new TPointerDialog;
    TPointerform child;  // no window flags: takes its parent where it is placed
    QWidget other;
    TPointerform explicitParent(&other, Qt::Dialog);
    TPointerDialog explicitDialogParent(&other);

    QCOMPARE(dialog->parentWidget(), mainWindow);
    QVERIFY(dialog->isWindow());
    QCOMPARE(realDialog->parentWidget(), mainWindow);
    QVERIFY(realDialog->isWindow());
    QVERIFY(child.parentWidget() == nullptr);
    QCOMPARE(explicitParent.parentWidget(), &other);
    QCOMPARE(explicitDialogParent.parentWidget(), &other);

    delete mainWindow;  // its forms leave with it, and no stale main window remains
    QVERIFY(dialog.isNull());
    QVERIFY(realDialog.isNull());
    QVERIFY(TPointerform::MainWindow() == nullptr);
    // Forms made after the deletion must get no parent, so they cannot be attached to the freed
    // widget.
    TPointerform later(nullptr, Qt::Dialog);
    QVERIFY(later.parentWidget() == nullptr);
    TPointerDialog laterDialog;
    QVERIFY(laterDialog.parentWidget() == nullptr);
  }

  // Each row sets which widget has focus, the key sent, whether OK is enabled and whether a cancel
  // button is registered, then gives the expected clicks. For example, Escape with no cancel
  // button clicks nothing, and QDialog itself emits rejected once.
  void dialogKeysPressTheDefaultAndCancelButtons_data() {
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("withCancel");  // the dialog has a cancel button
    QTest::addColumn<int>("okClicks");
    QTest::addColumn<int>("cancelClicks");
    QTest::addColumn<bool>("dialogCancelled");
    QTest::newRow("Return in a field presses OK")
        << "field" << int(Qt::Key_Return) << true << true << 1 << 0 << false;
    QTest::newRow("Enter in a field presses OK")
        << "field" << int(Qt::Key_Enter) << true << true << 1 << 0 << false;
    QTest::newRow("Escape presses Cancel")
        << "field" << int(Qt::Key_Escape) << true << true << 0 << 1 << false;
    QTest::newRow("a disabled OK is not pressed")
        << "field" << int(Qt::Key_Return) << false << true << 0 << 0 << false;
    QTest::newRow("a text box of several lines keeps Return")
        << "text" << int(Qt::Key_Return) << true << true << 0 << 0 << false;
    QTest::newRow("Return on the focused Cancel presses Cancel")
        << "cancel" << int(Qt::Key_Return) << true << true << 0 << 1 << false;
    QTest::newRow("Escape without a cancel button cancels the dialog")
        << "field" << int(Qt::Key_Escape) << true << false << 0 << 0 << true;
  }
  void dialogKeysPressTheDefaultAndCancelButtons() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, okEnabled);
    QFETCH(bool, withCancel);
    QFETCH(int, okClicks);
    QFETCH(int, cancelClicks);
    QFETCH(bool, dialogCancelled);

    // A dialog holds a line edit, a text box of several lines, OK and Cancel; one key is sent to
    // the focused widget, and clicked and rejected are counted.
    TPointerDialog dialog;
    auto* field = new QLineEdit(&dialog);
    auto* text = new QPlainTextEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    dialog.SetDefaultButton(ok);
    if (withCancel)
      dialog.SetCancelButton(cancel);
    // OK is enabled or disabled only after it has been made the default, so the disabled row
    // checks that a disabled default button ignores Return.
    ok->setEnabled(okEnabled);
    QVERIFY(ok->isDefault());
    QSignalSpy okSpy(ok, &QPushButton::clicked);
    QSignalSpy cancelSpy(cancel, &QPushButton::clicked);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // The dialog must be shown and exposed before setFocus and key events reach its widgets.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Any focus name other than "text" or "cancel" means the line edit.
    QWidget* target = focus == QLatin1String("text")     ? static_cast<QWidget*>(text)
                      : focus == QLatin1String("cancel") ? static_cast<QWidget*>(cancel)
                                                         : static_cast<QWidget*>(field);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(okSpy.size(), okClicks);
    QCOMPARE(cancelSpy.size(), cancelClicks);
    // Pressing the registered Cancel button does not emit rejected in this setup; only Escape with
    // no cancel button does.
    QCOMPARE(rejected.size(), dialogCancelled ? 1 : 0);
  }

  // A form without window flags placed in a QMdiArea is parented to its QMdiSubWindow, not to the
  // main window, even while a main window is set.
  void mdiChildTakesItsParentFromTheArea() {
    QWidget mainWindow;
    TPointerform::SetMainWindow(&mainWindow);
    QMdiArea area(&mainWindow);
    auto* form = new TPointerform;
    QMdiSubWindow* sub = area.addSubWindow(form);
    QCOMPARE(form->parentWidget(), sub);
    QVERIFY(!form->isWindow());
    // This unregisters the main window before the stack widget goes out of scope.
    TPointerform::SetMainWindow(nullptr);
  }

  void versionIsKeptUnderTheProgramsKey() {
    const QString key = QString::fromLatin1(kVersionKey);
    const QString name = QString::fromLatin1(kVersionValueName);
    // The key is absent here because init cleared the settings.
    QVERIFY(!RegistryKeyExists(key));
    QCOMPARE(ReadRegistryString(key, name), QString());

    WriteRegistryString(key, name, QStringLiteral("1.2.3"));
    QVERIFY(RegistryKeyExists(key));
    QCOMPARE(ReadRegistryString(key, name), QStringLiteral("1.2.3"));
    // A value name never written reads as an empty string, even when its key exists.
    QCOMPARE(ReadRegistryString(key, QStringLiteral("Other")), QString());
    // The key is the group "Version" of the program's own settings.
    QCOMPARE(QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara"))
                 .value(QStringLiteral("Version/Nr"))
                 .toString(),
             QStringLiteral("1.2.3"));
    // Registry keys do not depend on case.
    QCOMPARE(ReadRegistryString(QStringLiteral("\\Software\\BRELLUM\\kelvara\\Version"), name),
             QStringLiteral("1.2.3"));
    // Matching keys regardless of case does not create a sibling key; nothing was ever written
    // under Other.
    QVERIFY(!RegistryKeyExists(QStringLiteral("\\SoftWare\\Brellum\\Kelvara\\Other")));
  }

  // A key outside \Software is dropped on write and reported as absent on read, and nothing at all
  // reaches the settings.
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
    // The existing folder is removed first so that a plain file can take its path.
    QDir(conf.absolutePath()).removeRecursively();
    QFile blocker(conf.absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QString key = QString::fromLatin1(kVersionKey);
    WriteRegistryString(key, QStringLiteral("Nr"), QStringLiteral("2"));
    const QString read = ReadRegistryString(key, QStringLiteral("Nr"));
    const bool exists = RegistryKeyExists(key);
    // The file is removed before the checks, because a failing check returns from the test and
    // would leave the file to block later runs.
    blocker.remove();
    QCOMPARE(read, QString());
    QVERIFY(!exists);
  }
};

}  // namespace kelvara

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(kelvara::FormsAndSettingsTest)
#include "test_common_forms.moc"
