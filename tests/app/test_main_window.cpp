// The main window: its actions and menus, the window list of simulation windows, the page sizes
// and the start-up record of the version.

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "FormAccess.h"
#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/ProcessValues.h"
#include "app/SimData.h"
#include "app/SimThread.h"
#include "widgets/Msgdlg.h"
#include "widgets/Settings.h"

using namespace kelvara;
using A = ActionId;

namespace {

// The menu bar's top-level titles in order, with their mnemonic ampersands as the tests compare
// them, for example "&File".
QStringList MenuBarTitles(THovedVindu& w) {
  QStringList titles;
  for (QAction* a : w.menuBar()->actions())
    titles << a->text();
  return titles;
}

// The submenu of the first top-level action whose text matches exactly, ampersand included, or
// nullptr when no title matches.
QMenu* MenuBarMenu(THovedVindu& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == title)
      return a->menu();
  return nullptr;
}

/// Object names of a menu's items, "-" for a separator.
QStringList Items(const QMenu* menu) {
  QStringList names;
  // Separators have no object name of their own, so "-" lets the expected lists show where the
  // groups split.
  for (QAction* a : menu->actions())
    names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
  return names;
}

// Clears every key of the program's settings object, not only the version record. In Qt's test
// mode these settings live in the test folders.
void ClearVersionRecord() {
  QSettings(QStringLiteral("Brellum"), QStringLiteral("Kelvara")).clear();
}

// Reads back the version value that the start-up check stores, through the same key and value
// names the program uses.
QString StoredVersion() {
  return ReadRegistryString(QString::fromLatin1(kVersionKey),
                            QString::fromLatin1(kVersionValueName));
}

// The size of the MDI subwindow around the form. The page-size rules act on this frame, not on the
// form alone.
QSize SubSize(TSimDataForm* form) {
  return form->SubWindow()->size();
}

}  // namespace

// Each test gets a freshly opened main window from kit_ through init() and cleanup(), so windows,
// menus and action states never carry over between tests.
class MainWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  // A failed QVERIFY in init() fails the current test before its body runs.
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  void startUpRecordsTheVersion() {
    // A first start records the version and refreshes nothing.
    ClearVersionRecord();
    QStringList copies;
    ActivityHooks hooks;
    // The hook records each folder copy as "from > to" instead of touching the disk, so the exact
    // source and target paths can be compared below.
    hooks.syncFolderFiles = [&copies](const QString& from, const QString& to) {
      copies << from + QStringLiteral(" > ") + to;
    };
    QVERIFY(!CheckActivityVersion(QStringLiteral("2.2.0"), QStringLiteral("/p/"),
                                  QStringLiteral("/u/"), hooks));
    QCOMPARE(StoredVersion(), QStringLiteral("2.2.0"));
    QVERIFY(copies.isEmpty());

    // The same version again: nothing happens.
    QVERIFY(!CheckActivityVersion(QStringLiteral("2.2.0"), QStringLiteral("/p/"),
                                  QStringLiteral("/u/"), hooks));
    QVERIFY(copies.isEmpty());

    // Another version (the comparison is exact): recorded, and the three folders refreshed.
    QVERIFY(CheckActivityVersion(QStringLiteral("2.2.0B"), QStringLiteral("/p/"),
                                 QStringLiteral("/u/"), hooks));
    QCOMPARE(StoredVersion(), QStringLiteral("2.2.0B"));
    QCOMPARE(copies, (QStringList{QStringLiteral("/p/Activities/ > /u/"),
                                  QStringLiteral("/p/Activities/Intermediate/ > /u/Intermediate/"),
                                  QStringLiteral("/p/Activities/Advanced/ > /u/Advanced/")}));

    // The main window's start-up records the program's own version.
    ClearVersionRecord();
    // Only constructing the main window is needed; the version check runs at start-up and stores
    // ProgramVersion().
    THovedVindu fresh;
    QCOMPARE(StoredVersion(), ProgramVersion());
    QCOMPARE(Process().fileVersion, ProgramVersion());
    QVERIFY(Process().programFolder.endsWith(QLatin1Char('/')));
  }

  void startUpValues() {
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');

    // Neither beside the test program nor in ../share/kelvara: the program folder comes from
    // Qt's data locations.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/kelvara/");
    // The Pictures subfolder is what makes InitProcessValues pick the data location. Once it is
    // removed, the second call falls back to the application folder. Both results end with '/'.
    QVERIFY(QDir().mkpath(data + QStringLiteral("Pictures")));
    InitProcessValues();
    QCOMPARE(Process().programFolder, data);
    QVERIFY(QDir(data).removeRecursively());
    InitProcessValues();
    QCOMPARE(Process().programFolder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));

    QCOMPARE(w_->windowTitle(), QStringLiteral("Kelvara 2.2"));
    // The whole window, frame included, lies in the screen's available area.
    QVERIFY(w_->windowState() & Qt::WindowMaximized);
    const QRect available = w_->screen()->availableGeometry();
    QVERIFY2(available.contains(w_->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(w_->frameGeometry().x())
                            .arg(w_->frameGeometry().y())
                            .arg(w_->frameGeometry().width())
                            .arg(w_->frameGeometry().height())));
  }

  void actionsFollowTheTable() {
    // Every table row must map to exactly one QAction with the same object name, caption, shortcut
    // and starting enabled and checked states. The findChildren count catches duplicate names.
    for (const ActionSpec& row : ActionTable()) {
      QAction* a = w_->Action(row.id);
      QCOMPARE(a->objectName(), QString::fromLatin1(row.name));
      QCOMPARE(a->text(), QString::fromLatin1(row.caption));
      QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
      QCOMPARE(a->isEnabled(), row.enabled);
      QCOMPARE(a->isChecked(), row.checked);
      QCOMPARE(w_->findChildren<QAction*>(QString::fromLatin1(row.name)).size(), 1);
    }
    // Two rows are checked against literal values, so a wrong table entry is caught and not only
    // echoed back.
    QCOMPARE(w_->Action(A::FileClose1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(w_->Action(A::ZoomIn1)->text(), QStringLiteral("Zoom &In"));
  }

  void menusWithoutAWindow() {
    // With no simulation window only File and Help exist, and File holds just New, Open and Exit.
    QCOMPARE(MenuBarTitles(*w_), (QStringList{QStringLiteral("&File"), QStringLiteral("&Help")}));
    QCOMPARE(Items(MenuBarMenu(*w_, QStringLiteral("&File"))),
             (QStringList{"FileNew1", "FileOpenSim1", "FileExit1"}));
    QMenu* help = MenuBarMenu(*w_, QStringLiteral("&Help"));
    // Indices 0, 2 and 4 are used below because the separators at 1 and 3 are actions too.
    QCOMPARE(Items(help), (QStringList{"Contents1", "-", "Checkforupdates1", "-", "Om1"}));
    QCOMPARE(help->actions().at(0)->text(), QStringLiteral("Kelvara &Help"));
    QCOMPARE(help->actions().at(0)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(help->actions().at(2)->text(), QStringLiteral("&Check for New Release..."));
    QCOMPARE(help->actions().at(4)->text(), QStringLiteral("&About..."));
  }

  void menusWithAWindow() {
    // Opening the first window adds the Simulation, Zoom, View, Options and Window menus between
    // File and Help.
    w_->FileNew1Execute();
    QCOMPARE(MenuBarTitles(*w_), (QStringList{"&File", "&Simulation", "&Zoom", "&View", "&Options",
                                              "&Window", "&Help"}));
    QCOMPARE(
        Items(MenuBarMenu(*w_, "&File")),
        (QStringList{"FileNew1", "FileOpenSim1", "-", "FileSaveSim1", "FileSaveAs1",
                     "FileSaveAsImage1", "FileClose1", "-", "FileCopyImage1", "FileCopyOrbitData1",
                     "FileCopyGrid1", "-", "FilePrintScreen1", "FilePrintActivity1",
                     "FilePrintGrid1", "FilePrintOrbitData1", "-", "FileExit1"}));
    QCOMPARE(Items(MenuBarMenu(*w_, "&Simulation")),
             (QStringList{"SimulationStart1", "SimulationStartAll1", "SimulationStopAll1"}));
    QCOMPARE(Items(MenuBarMenu(*w_, "&Zoom")), (QStringList{"ZoomOut1", "ZoomIn1"}));
    QCOMPARE(
        Items(MenuBarMenu(*w_, "&View")),
        (QStringList{"ViewHints1", "-", "ViewTracks1", "ViewCenterofMass1", "-", "ViewTime1",
                     "ViewSpeed1", "ViewAcceleration1", "ViewDistance1", "ViewEnergy1", "-",
                     "ViewVelocityVector1", "ViewAccelerationVector1", "-", "ViewStartPosition1",
                     "ViewIntermediatePosition1", "ViewOrbitProjection1"}));
    QMenu* options = MenuBarMenu(*w_, "&Options");
    QCOMPARE(Items(options),
             (QStringList{"OptionsChangedt1", "OptionsVariabledt1", "OptionsTimeFormat1", "-",
                          "OptionsChangeTrackColors1", "OptionsReverseOrbits1", "-",
                          "OptionsEditParameters1", "OptionsIntermediatePositions1",
                          "OptionsChangeG1", "-", "OptionsUpdateCoordinates1"}));
    // Time Format is an action carrying its own submenu with the two mutually checked formats.
    QMenu* timeFormat = w_->Action(A::OptionsTimeFormat1)->menu();
    QVERIFY(timeFormat != nullptr);
    QCOMPARE(Items(timeFormat), (QStringList{"OptionsSeconds1", "OptionsYearsandDays1"}));

    QMenu* window = MenuBarMenu(*w_, "&Window");
    // The Window menu always holds four Simulering entries. Only the entries of open windows are
    // visible, and the checked entry marks the active window.
    QCOMPARE(Items(window),
             (QStringList{"Maksimeraktivtvindu1", "Minimeraktivtvindu1", "TileWindows1", "-",
                          "Simulering1", "Simulering2", "Simulering3", "Simulering4"}));
    QCOMPARE(w_->Maksimeraktivtvindu1()->text(), QStringLiteral("&Maximize"));
    QCOMPARE(w_->Minimeraktivtvindu1()->text(), QStringLiteral("&Quarter Size"));
    QCOMPARE(w_->TileWindows1()->text(), QStringLiteral("&Tile"));
    QVERIFY(w_->Simulering(1)->isVisible());
    QVERIFY(w_->Simulering(1)->isChecked());
    QVERIFY(!w_->Simulering(2)->isVisible());
    QCOMPARE(w_->Simulering(1)->text(), QStringLiteral("Untitled"));

    // A new window shows its Parameters page: the Simulation-page commands are locked.
    QVERIFY(!w_->Action(A::FileSaveSim1)->isEnabled());
    QVERIFY(!w_->Action(A::SimulationStart1)->isEnabled());
    QVERIFY(!w_->Action(A::SimulationStartAll1)->isEnabled());
    QVERIFY(w_->Action(A::FilePrintGrid1)->isEnabled());
    QVERIFY(!w_->Maksimeraktivtvindu1()->isEnabled());
  }

  void shortcutsNeedAWindow() {
    // The window must be active for the key clicks to reach the action shortcuts. With no
    // simulation window, none of the four spied actions may fire.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QSignalSpy close(w_->Action(A::FileClose1), &QAction::triggered);
    QSignalSpy save(w_->Action(A::FileSaveSim1), &QAction::triggered);
    QSignalSpy zoom(w_->Action(A::ZoomOut1), &QAction::triggered);
    QSignalSpy start(w_->Action(A::SimulationStart1), &QAction::triggered);
    QTest::keyClick(w_.get(), Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(w_.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(w_.get(), Qt::Key_F8);
    QTest::keyClick(w_.get(), Qt::Key_F10);
    QCOMPARE(close.count(), 0);
    QCOMPARE(save.count(), 0);
    QCOMPARE(zoom.count(), 0);
    QCOMPARE(start.count(), 0);

    // New works from the keyboard; then Close does too.
    QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w_->Windows().windowCount, 1);
    QTest::keyClick(w_.get(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(close.count(), 1);
    QCOMPARE(w_->Windows().windowCount, 0);
  }

  void newWindowsCascadeUpToFour() {
    const QSize client = w_->ClientSize();
    const int caption = w_->CaptionHeight();
    // Window n cascades 50 across and 38 down from the previous one; n=3 sits at (100, 76). While
    // the Parameters page is current, the subwindow takes the 566-wide parameter size. The
    // remembered Simulation size shrinks with n: with a client area 1000 wide, n=2 gives 1000 -
    // 100 + 45 = 945.
    for (int n = 1; n <= 4; ++n) {
      QVERIFY(w_->Action(A::FileNew1)->isEnabled());
      w_->FileNew1Execute();
      TSimDataForm* form = w_->Windows().Window(n);
      QVERIFY(form != nullptr);
      QCOMPARE(w_->ActiveSimWindow(), form);
      QCOMPARE(form->windowNumber, n);
      QCOMPARE(form->windowTitle(), QStringLiteral("Untitled"));
      QCOMPARE(form->SubWindow()->pos(), QPoint(50 * (n - 1), 38 * (n - 1)));
      QCOMPARE(form->paramPageWidth, 566);
      QCOMPARE(SubSize(form), QSize(566, form->paramPageHeight));
      QCOMPARE(form->paramPageHeight, form->Parameters()->ParamPageHeight());
      QCOMPARE(form->simPageWidth, client.width() - 50 * n + 45);
      QCOMPARE(form->simPageHeight, client.height() - caption - 38 * n + 26);
      QVERIFY(w_->Simulering(n)->isVisible());
      QVERIFY(w_->Simulering(n)->isChecked());
      if (n > 1)
        QVERIFY(!w_->Simulering(n - 1)->isChecked());
      // simThreads is indexed by window number starting at 1, and each slot's thread points back
      // at its own form.
      QVERIFY(w_->Windows().simThreads[n] != nullptr);
      QCOMPARE(w_->Windows().simThreads[n]->simWindow(), form);
    }
    // At four windows New and Open are disabled. Calling FileNew1Execute directly bypasses the
    // action and must still refuse a fifth window.
    QVERIFY(!w_->Action(A::FileNew1)->isEnabled());
    QVERIFY(!w_->Action(A::FileOpenSim1)->isEnabled());
    w_->FileNew1Execute();  // refused at four
    QCOMPARE(w_->Windows().windowCount, 4);

    // Entry k brings window k to the front.
    w_->Simulering(2)->trigger();
    QCOMPARE(w_->ActiveSimWindow(), w_->Windows().Window(2));
    QVERIFY(w_->Simulering(2)->isChecked());
    QVERIFY(!w_->Simulering(4)->isChecked());
  }

  void pageSizes() {
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    QCOMPARE(form->PageControl()->count(), 4);
    // A new window has four tabs, with Activities and Graphs hidden.
    QVERIFY(!form->PageControl()->isTabVisible(TSimDataForm::kActivitiesPage));
    QVERIFY(!form->PageControl()->isTabVisible(TSimDataForm::kGraphsPage));

    // Changing the page resizes the subwindow to that page's stored size. Zoom stays off because
    // nothing is set up yet, and Tile stays off with only one window.
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    QCOMPARE(SubSize(form), QSize(form->simPageWidth, form->simPageHeight));
    QVERIFY(form->simulationSheetVisible);
    QVERIFY(!form->parametersSheetVisible);
    QVERIFY(!w_->Action(A::ZoomIn1)->isEnabled());  // nothing set up to zoom yet
    QVERIFY(w_->Action(A::FileSaveAs1)->isEnabled());
    QCOMPARE(w_->Action(A::SimulationStart1)->text(), QStringLiteral("Start"));
    QVERIFY(w_->Maksimeraktivtvindu1()->isEnabled());
    QVERIFY(!w_->TileWindows1()->isEnabled());  // one window

    // Quarter Size uses half the client area less 3 and 18 at the corner, so a client area of
    // 1000x700 gives 497x332 at (0, 0). It is also stored as the Simulation page size.
    w_->Minimeraktivtvindu1Click();
    const QSize client = w_->ClientSize();
    const QSize quarter(client.width() / 2 - 3, client.height() / 2 - 18);
    QCOMPARE(SubSize(form), quarter);
    QCOMPARE(QSize(form->simPageWidth, form->simPageHeight), quarter);
    QCOMPARE(form->SubWindow()->pos(), QPoint(0, 0));

    // Maximize is the client area less 5 across and 32 down.
    w_->Maksimeraktivtvindu1Click();
    QCOMPARE(SubSize(form), QSize(client.width() - 5, client.height() - 32));

    // Going back to Parameters restores the parameter size. Returning to Simulation then gives the
    // maximized size again, showing it was stored.
    form->PageControl()->setCurrentIndex(TSimDataForm::kParametersPage);
    QCOMPARE(SubSize(form), QSize(form->paramPageWidth, form->paramPageHeight));
    QVERIFY(!w_->Action(A::ZoomIn1)->isEnabled());
    // The simulation-page size is remembered for the next visit.
    form->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    QCOMPARE(SubSize(form), QSize(client.width() - 5, client.height() - 32));
  }

  void tileArrangesEveryWindow() {
    for (int n = 1; n <= 3; ++n)
      w_->FileNew1Execute();
    // Tile is refused while the active window shows its Parameters page. Each window is activated
    // through its entry before its page is switched.
    QVERIFY(!w_->TileWindows1()->isEnabled());  // Parameters page current
    // On the Parameters page a window keeps the page's minimum size; show the Simulation pages.
    for (int k = 1; k <= 3; ++k) {
      w_->Simulering(k)->trigger();
      w_->ActiveSimWindow()->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    }
    QVERIFY(w_->TileWindows1()->isEnabled());
    w_->TileWindows1()->trigger();
    QVERIFY(w_->Windows().windowsTiled);
    const QSize client = w_->ClientSize();
    const QSize size(client.width() / 2 - 3, client.height() / 2 - 18);
    // Quarter-size tiles fill a 2x2 grid with gaps of 1 across and 2 down. With 497x332 tiles the
    // windows sit at (0,0), (498,0) and (0,334). Each window's Simulation page size becomes the
    // tile size.
    const QPoint at[] = {{0, 0}, {size.width() + 1, 0}, {0, size.height() + 2}};
    for (int k = 1; k <= 3; ++k) {
      TSimDataForm* form = w_->Windows().Window(k);
      QCOMPARE(form->SubWindow()->pos(), at[k - 1]);
      QCOMPARE(SubSize(form), size);
      QCOMPARE(QSize(form->simPageWidth, form->simPageHeight), size);
    }
  }

  void closingRenumbersTheList() {
    for (int n = 1; n <= 4; ++n)
      w_->FileNew1Execute();
    // Index 0 is empty because windows and entries are numbered from 1.
    const char* names[] = {"", "A.sim", "B.sim", "C.sim", "D.sim"};
    for (int k = 1; k <= 4; ++k) {
      w_->Windows().Window(k)->setWindowTitle(QString::fromLatin1(names[k]));
      w_->Simulering(k)->setText(QString::fromLatin1(names[k]));
    }
    TSimDataForm* third = w_->Windows().Window(3);
    TSimDataForm* fourth = w_->Windows().Window(4);
    TSimThread* thirdThread = w_->Windows().simThreads[3];

    // Closing window 2 shifts windows 3 and 4 down one slot each, along with their threads,
    // numbers and entry texts. Slot 4 and entry 4 are cleared, and New and Open come back below
    // four windows.
    w_->Simulering(2)->trigger();
    QPointer<QMdiSubWindow> second = w_->Windows().Window(2)->SubWindow();
    w_->Action(A::FileClose1)->trigger();
    QCOMPARE(w_->Windows().windowCount, 3);
    QCOMPARE(w_->Windows().Window(2), third);
    QCOMPARE(w_->Windows().Window(3), fourth);
    QCOMPARE(w_->Windows().simThreads[2], thirdThread);
    QCOMPARE(w_->Windows().simThreads[4], nullptr);
    QCOMPARE(third->windowNumber, 2);
    QCOMPARE(fourth->windowNumber, 3);
    QCOMPARE(w_->Simulering(2)->text(), QStringLiteral("C.sim"));
    QCOMPARE(w_->Simulering(3)->text(), QStringLiteral("D.sim"));
    QVERIFY(!w_->Simulering(4)->isVisible());
    QVERIFY(w_->Action(A::FileNew1)->isEnabled());
    QVERIFY(w_->Action(A::FileOpenSim1)->isEnabled());
    // QTRY_VERIFY keeps processing events until the QPointer reports the subwindow destroyed.
    QTRY_VERIFY(second.isNull());  // the window is destroyed

    // Tile stays available with three windows (off the Parameters page).
    w_->ActiveSimWindow()->PageControl()->setCurrentIndex(TSimDataForm::kSimulationPage);
    QVERIFY(w_->TileWindows1()->isEnabled());
    w_->TileWindows1()->trigger();
    QVERIFY(w_->Windows().windowsTiled);

    // A running window refuses to close.
    TSimDataForm* active = w_->ActiveSimWindow();
    // Sets the running flag directly, without a thread, then clears it so the closes that follow
    // go through.
    TestAccess::State(*active).running = true;
    w_->FileClose1Execute();
    QCOMPARE(w_->Windows().windowCount, 3);
    TestAccess::State(*active).running = false;

    // Down to one: the last window moves to the corner with its sizes reset.
    w_->FileClose1Execute();
    w_->FileClose1Execute();
    QCOMPARE(w_->Windows().windowCount, 1);
    TSimDataForm* last = w_->Windows().Window(1);
    QCOMPARE(last->windowNumber, 1);
    QCOMPARE(last->SubWindow()->pos(), QPoint(0, 0));
    QVERIFY(!w_->Windows().windowsTiled);
    QVERIFY(!w_->TileWindows1()->isEnabled());
    const QSize client = w_->ClientSize();
    // A lone window gets the full client size less 5 across and less the caption and 12 down. Its
    // parameter page becomes 554 wide and 23 shorter than ParamPageHeight(), unlike the 566 of a
    // new window.
    QCOMPARE(last->simPageWidth, client.width() - 5);
    QCOMPARE(last->simPageHeight, client.height() - w_->CaptionHeight() - 12);
    QCOMPARE(last->paramPageWidth, 554);
    QCOMPARE(last->paramPageHeight, last->Parameters()->ParamPageHeight() - 23);

    // The last one: the Window menu goes, entry 1 reads "Untitled" again.
    w_->FileClose1Execute();
    QCOMPARE(w_->Windows().windowCount, 0);
    QCOMPARE(w_->ActiveSimWindow(), nullptr);
    QCOMPARE(MenuBarTitles(*w_), (QStringList{QStringLiteral("&File"), QStringLiteral("&Help")}));
    QCOMPARE(w_->Simulering(1)->text(), QStringLiteral("Untitled"));
    QVERIFY(!w_->Simulering(1)->isVisible());

    w_->FileNew1Execute();
    QVERIFY(MenuBarTitles(*w_).contains(QStringLiteral("&Window")));
    QVERIFY(w_->Simulering(1)->isVisible());
  }

  void okRunsTheInputStage() {
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    // The new page holds no bodies yet: empty cells become 0, and a mass of 0 is an error.
    form->Parameters()->OkButton()->click();
    QVERIFY(!recorder_->Messages().empty());
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Error);
    QCOMPARE(recorder_->Messages().front().text, QString("Mass must be greater than zero."));
    QVERIFY(!form->State().readyToRun);
    // The filled cells stay filled after the failure, as the input stage left them.
    ParameterPage page;
    // The grid is read back after the failure, and the emptied cells hold "0" as the input stage
    // wrote them.
    form->Parameters()->ReadPage(page);
    QCOMPARE(QString::fromStdString(page.grid[1][kColMass]), QString("0"));
    QCOMPARE(QString::fromStdString(page.grid[2][kColVz]), QString("0"));
  }

  void exitStopsRunningWindowsFirst() {
    w_->FileNew1Execute();
    w_->FileNew1Execute();
    QPointer<TSimDataForm> first = w_->Windows().Window(1);
    // Window 1 is not the active one after the second New, so Exit must find and stop runs in
    // every window before closing.
    TestAccess::State(*first).running = true;  // a run in a window that is not the active one
    w_->FileExit1Execute();
    // The run was stopped first, so the window agreed to close.
    QVERIFY(first.isNull() || (!first->State().running && !first->isVisible()));
    QCOMPARE(w_->Windows().windowCount, 0);
    QVERIFY(w_->Windows().appClosing);
    QVERIFY(w_->Windows().simThreads[1] == nullptr);
    QVERIFY(!w_->isVisible());
  }

  void secondShortcutsBesideTheTableKeys() {
    // Each action keeps its own key first and answers to the usual desktop key as well.
    const struct {
      A id;
      const char* own;
      const char* second;
    } cases[] = {{A::FileExit1, "Alt+F4", "Ctrl+Q"},
                 {A::ZoomIn1, "F9", "Ctrl++"},
                 {A::ZoomOut1, "F8", "Ctrl+-"}};
    for (const auto& c : cases) {
      const QList<QKeySequence> keys = w_->Action(c.id)->shortcuts();
      // The order matters: the table's own key comes first and the desktop key second.
      QCOMPARE(keys, (QList<QKeySequence>{QKeySequence(QString::fromLatin1(c.own)),
                                          QKeySequence(QString::fromLatin1(c.second))}));
    }
    // Ctrl+Q leaves the program as Exit does.
    QTest::keySequence(w_.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // QTRY_VERIFY polls until the Ctrl+Q shortcut has set appClosing.
    QTRY_VERIFY(w_->Windows().appClosing);
    QVERIFY(!w_->isVisible());
  }

  void placementKeptBetweenRuns() {
    // The first start fills the screen; the frame's place and size when the program ends come
    // back at the next start.
    ClearVersionRecord();
    // A separate main window outside kit_ is used, so the settings cleared above give it
    // first-start behaviour and it starts maximized.
    auto first = std::make_unique<THovedVindu>();
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    QVERIFY(first->windowState() & Qt::WindowMaximized);
    // The window is made normal first so that setGeometry sets the normal placement. Exit then
    // stores the frame, and reset() destroys the window before the second start.
    first->showNormal();
    const QRect placed(40, 50, 900, 650);
    first->setGeometry(placed);
    QTRY_COMPARE(first->geometry(), placed);
    first->FileExit1Execute();
    first.reset();

    // The next start must come back unmaximized at exactly the stored rectangle.
    THovedVindu second;
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(!(second.windowState() & Qt::WindowMaximized));
    QCOMPARE(second.geometry(), placed);
    second.FileExit1Execute();
    // Clears the stored placement again so later tests start from the first-start state.
    ClearVersionRecord();
  }

 private:
  // kit_ owns the window and the message recorder. It is declared before the references below so
  // that it exists when they bind to its members.
  test::MainWindowKit kit_;
  std::unique_ptr<MessageRecorder>& recorder_ = kit_.recorder;
  // An alias of kit_.window, so w_ always names the window opened by the current init().
  std::unique_ptr<THovedVindu>& w_ = kit_.window;
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
