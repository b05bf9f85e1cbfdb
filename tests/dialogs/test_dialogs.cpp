// The time-step, gravitational-constant, track-colour and intermediate-positions dialogs on real
// simulation windows: what they show, what they take and refuse, how the keyboard reaches them,
// and what a G of zero or below does to the time step of a stopped and of a running window.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "MainWindowKit.h"
#include "app/BodyGrid.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "app/SimulationView.h"
#include "core/Physics.h"
#include "dialogs/ChangeCol.h"
#include "dialogs/GForm.h"
#include "dialogs/InterMedPos.h"
#include "dialogs/dt.h"
#include "resources/ResourceStrings.h"
#include "setup/NumberText.h"
#include "tests/support/SunAndEarthPage.h"
#include "view/QtColour.h"
#include "widgets/DialogRecorder.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

namespace {

using test::SunAndEarth;

// Reads the window's time read-out. The tests treat each change of this text as one painting step
// of a running simulation, and they compare snapshots of it to tell that the run is still moving.
QString TimeShown(TSimDataForm* form) {
  return form->View()->StaticText3()->text();
}

// The message expected whenever the automatic time step cannot be worked out. It is built from the
// resource table by its id and decoded from UTF-8, so it follows the resource text rather than a
// copy of it.
const QString kUndefinedDt = QString::fromUtf8(ResourceString(MessageId::AutomaticDtUndefined));

// The intermediate-positions dialog's refusal for text it cannot read as a number. In the check
// table this covers an empty field as well as trailing units such as "2e5 s".
const QString kInvalidInterval = QStringLiteral(
    "Invalid number format.\nUse +, - , digits, decimal separator and E\ne.g. -3.45E7");
// The refusal for an interval below the smallest one allowed. With no time step yet, the smallest
// is 0, so only negative intervals get this message.
const QString kIntervalTooSmall = QStringLiteral("The entered time is too small.");

/// The controls that Tab visits, in its order, from the first after `dialog`.
QStringList TabOrder(QWidget* dialog) {
  // Walks the focus chain once round, starting after `dialog` and stopping on its return to
  // `dialog`. A control whose object name is empty adds an empty entry, so the comparison with the
  // expected list still catches it.
  QStringList names;
  for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus)
      names << w->objectName();
  return names;
}

/// What a screen reader hears as the control's name.
QString AccessibleName(QWidget* w) {
  // Without an accessible interface, the name is an empty string. The keyboard test then fails on
  // that control, because the name it hears trimmed is empty.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face != nullptr ? face->text(QAccessible::Name) : QString();
}

}  // namespace

// Runs each slot on a freshly opened main window. init opens the kit and cleanup closes it, so no
// window, dialog state or recorded message carries over from one test to the next.
class DialogsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() {
    // Sets the process decimal separator back to '.'. gDialogShowsTakesAndRefuses switches it to
    // ','. Without this reset, every later test that expects '.' in dialog text, such as "0.0000"
    // or "1.0E-20", would fail after that test ran.
    SetProcessSeparators(SeparatorsFor('.'));
    kit_.Close();
  }

  // Rows for the two number formatters. A dt of 10 s or more is rounded to a whole number: 25.4
  // gives "25". A smaller dt keeps four decimals: 2.5 gives "2.5000". G is written as a mantissa
  // with three decimals and a signed exponent of at least two digits: -2 gives "-2.000E+00". The
  // decimal character comes from the argument, not from the process setting.
  void numberFormats_data() {
    QTest::addColumn<bool>("isG");
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dt of 10 s and more: no decimals") << false << 25.4 << '.' << "25";
    QTest::newRow("dt below 10 s: 4 decimals") << false << 2.5 << '.' << "2.5000";
    QTest::newRow("small dt") << false << 0.005 << '.' << "0.0050";
    QTest::newRow("dt with a decimal comma") << false << 0.5 << ',' << "0,5000";
    QTest::newRow("G of the real world") << true << 6.674e-11 << '.' << "6.674E-11";
    QTest::newRow("G with a decimal comma") << true << 6.674e-11 << ',' << "6,674E-11";
    QTest::newRow("negative G, two exponent digits") << true << -2.0 << '.' << "-2.000E+00";
  }
  void numberFormats() {
    QFETCH(bool, isG);
    QFETCH(double, value);
    QFETCH(char, decimal);
    QFETCH(QString, shown);
    // Picks GravConstText or TimeStepText by the row's isG flag. Both take the separator
    // explicitly, so the result does not depend on the separator set for the process.
    QCOMPARE(isG ? GravConstText(value, decimal) : TimeStepText(value, decimal), shown);
  }

  void timeStepDialogChecksTypedValues() {
    TSimDataForm* form = SetUpWindow();
    TdtForm* dialog = w_->dtForm();
    dialog->SetWindow(form);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Change time interval dt"));
    QCOMPARE(dialog->RadioGroup1()->title(), QStringLiteral("Set dt"));
    QCOMPARE(dialog->StaticText1()->text(), QStringLiteral("dt (seconds): "));
    QCOMPARE(dialog->Edit1()->accessibleName(), QStringLiteral("dt (seconds):"));
    QCOMPARE(dialog->Edit1()->toolTip(), QStringLiteral("Current value of dt. "));
    // A window set up and never started: automatic, and no step yet.
    QVERIFY(dialog->Automatically()->isChecked());
    QVERIFY(!dialog->Edit1()->isEnabled());
    QCOMPARE(dialog->Edit1()->text(), QStringLiteral("0.0000"));

    // Choosing Manually enables the field and moves focus into it, ready for typing.
    dialog->Manually()->click();
    QVERIFY(dialog->Edit1()->isEnabled());
    QCOMPARE(dialog->focusWidget(), dialog->Edit1());
    struct Refused {
      const char* typed;
      const char* message;
    };
    // The field refuses text that is not a number, as well as zero, negative values and values as
    // small as 9.9E-21, which count as not greater than 0. 1E-20 is taken below, so the limit lies
    // between the two. Each refusal leaves the dialog open with focus in the field and the
    // window's step at 0. dtAutomatic is already false by then, although no step was taken.
    for (const Refused& c :
         {Refused{"five", "Invalid value for dt"}, Refused{"0", "dt must be greater than 0."},
          Refused{"-5", "dt must be greater than 0."},
          Refused{"9.9E-21", "dt must be greater than 0."}}) {
      // Cleared for each case so that exactly one message, the one for this case's text, is
      // counted.
      recorder_->Clear();
      dialog->Edit1()->setText(QString::fromLatin1(c.typed));
      QTest::keyClick(dialog->Edit1(), Qt::Key_Return);
      QCOMPARE(recorder_->Messages().size(), size_t{1});
      QCOMPARE(recorder_->Messages()[0].text, QString::fromLatin1(c.message));
      QCOMPARE(recorder_->Messages()[0].kind, MsgKind::Error);
      QVERIFY2(dialog->isVisible(), c.typed);
      QCOMPARE(dialog->focusWidget(), dialog->Edit1());
      QCOMPARE(form->State().timeStep, 0.0);
      QVERIFY(!form->State().dtAutomatic);
    }
    // Escape does nothing: the dialog has no close box.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    recorder_->Clear();
    // Blanks around the text are stripped, and the comma is read as the decimal separator even
    // though the process uses '.'. The field is then rewritten as "1.0E-20", and the window
    // receives exactly 1e-20.
    dialog->Edit1()->setText(QStringLiteral(" 1,0E-20 "));
    QTest::keyClick(dialog->Edit1(), Qt::Key_Return);
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int{QDialog::Accepted});
    QCOMPARE(dialog->Edit1()->text(), QStringLiteral("1.0E-20"));
    QCOMPARE(form->State().timeStep, 1e-20);

    // The next showing reads the window again.
    dialog->show();
    QVERIFY(dialog->Manually()->isChecked());
    QVERIFY(dialog->Edit1()->isEnabled());
    dialog->Automatically()->click();
    QVERIFY(!dialog->Edit1()->isEnabled());
    QCOMPARE(dialog->focusWidget(), dialog->BitBtn1());
    dialog->hide();
  }

  // Turning on the variable step disables the Change dt menu item, so the dialog is shown directly
  // here. Taking a typed step of 5 s turns the variable step off and leaves its menu item
  // unchecked and disabled.
  void typedStepSwitchesTheVariableStepOff() {
    TSimDataForm* form = SetUpWindow();
    w_->OptionsVariabledt1()->trigger();
    QVERIFY(form->State().variableTimeStep);
    QVERIFY(!w_->OptionsChangedt1()->isEnabled());

    TdtForm* dialog = w_->dtForm();
    dialog->SetWindow(form);
    dialog->show();
    dialog->Manually()->click();
    dialog->Edit1()->setText(QStringLiteral("5"));
    dialog->BitBtn1()->click();
    QCOMPARE(form->State().timeStep, 5.0);
    QVERIFY(!form->State().variableTimeStep);
    QVERIFY(!w_->OptionsVariabledt1()->isChecked());
    QVERIFY(!w_->OptionsVariabledt1()->isEnabled());
  }

  void automaticStepWhileRunningTakesEffectAtOnce() {
    TSimDataForm* form = SetUpWindow();
    // A manual step of 5 s before the start, so the automatic step chosen later can be told apart
    // from it.
    form->ChooseManualTimeStep(5.0L);
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QCOMPARE(form->State().timeStep, 5.0);

    // Through the menu item, as the user opens it: the dialog is modal.
    QTimer::singleShot(0, this, [] {
      auto* dialog = qobject_cast<TdtForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      dialog->Automatically()->click();
      QTest::keyClick(dialog->BitBtn1(), Qt::Key_Return);
    });
    w_->OptionsChangedt1()->trigger();
    QVERIFY(form->State().dtAutomatic);
    // The automatic step replaces the manual one at once, during the run. It must differ from 5 s
    // and must pass UsableTimeStep.
    const double automatic = form->State().timeStep;
    QVERIFY(automatic != 5.0);
    QVERIFY(UsableTimeStep(automatic));
    // A change in the time read-out after the switch shows that the run keeps stepping.
    // QTRY_VERIFY polls with the event loop running until the read-out changes or the default
    // timeout passes.
    const QString shown = TimeShown(form);
    QTRY_VERIFY(TimeShown(form) != shown);
    QVERIFY(form->State().running);
    // Start, called while the window runs, pauses it. WaitForPausePoint must then report that the
    // stepping has reached its pause, so the window can be closed in cleanup.
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  void gDialogShowsTakesAndRefuses() {
    // Set before the window is built, so the G dialog shows the default as "6,674E-11" with a
    // comma.
    SetProcessSeparators(SeparatorsFor(','));
    TSimDataForm* form = SetUpWindow();
    TChangeGForm* dialog = w_->ChangeGForm();
    dialog->SetWindow(form);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Gravitational constant"));
    QCOMPARE(dialog->Edit1()->text(), QStringLiteral("6,674E-11"));
    QCOMPARE(dialog->Edit1()->accessibleName(), QStringLiteral("G:"));
    QCOMPARE(dialog->BitBtn1()->toolTip(), QStringLiteral("Accept the above value for G"));
    QCOMPARE(dialog->BitBtn3()->text(), QStringLiteral("Default"));

    dialog->Edit1()->setText(QStringLiteral("big"));
    QTest::keyClick(dialog->Edit1(), Qt::Key_Return);
    // SetUpWindow cleared the recorder, so the refusal of "big" is the only message. The window's
    // G stays at the default.
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text, QStringLiteral("Invalid value for G."));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), dialog->Edit1());
    QCOMPARE(form->State().gravConst, kDefaultGravConst);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    // "1.5e-10", written with '.', is taken while the process uses ','. After OK, the field reads
    // "1,5e-10": the separator is swapped, but the typed lower-case e is kept rather than
    // reformatted.
    dialog->Edit1()->setText(QStringLiteral("1.5e-10"));
    dialog->BitBtn1()->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(form->State().gravConst, 1.5e-10);
    QCOMPARE(dialog->Edit1()->text(), QStringLiteral("1,5e-10"));

    // Default writes the real value; only OK stores it, exactly.
    dialog->show();
    // Shown again, the field is formatted from the stored value, "1,500E-10". Default only writes
    // the default text into the field. The stored G changes, to exactly 6.674e-11, only when OK is
    // pressed.
    QCOMPARE(dialog->Edit1()->text(), QStringLiteral("1,500E-10"));
    dialog->BitBtn3()->click();
    QCOMPARE(dialog->Edit1()->text(), QStringLiteral("6,674E-11"));
    QCOMPARE(form->State().gravConst, 1.5e-10);
    dialog->BitBtn1()->click();
    QCOMPARE(form->State().gravConst, 6.674e-11);
  }

  // With G zero or below the automatic step cannot be computed: the user is told, and the
  // stepping loop never gets a step that is not finite and positive.
  void gZeroOrBelowInAStoppedWindow_data() { GValues(); }
  // Runs once for G = 0 and once for G < 0, from GValues. The window stays on automatic dt, which
  // now has no value.
  void gZeroOrBelowInAStoppedWindow() {
    QFETCH(QString, g);
    TSimDataForm* form = SetUpWindow();
    ChangeG(form, g);
    QVERIFY(form->State().dtAutomatic);

    // Start has no step to keep: it is refused and the window stays stopped.
    const QString startCaption = w_->SimulationStart1()->text();
    // The Start caption and the Edit-parameters item are captured first, to show that a refused
    // start leaves both as they were.
    const bool editEnabled = w_->OptionsEditParameters1()->isEnabled();
    w_->SimulationStart1Execute();
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text, kUndefinedDt);
    QVERIFY(!form->State().running);
    QVERIFY(!form->State().runStarted);
    QCOMPARE(form->State().timeStep, 0.0);
    QCOMPARE(w_->SimulationStart1()->text(), startCaption);
    QCOMPARE(w_->OptionsEditParameters1()->isEnabled(), editEnabled);

    // "Automatically" keeps the step (none) and says why.
    recorder_->Clear();
    // Choosing automatic again gives the same single message and keeps the step at 0.
    ChooseAutomatic(form);
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text, kUndefinedDt);
    QCOMPARE(form->State().timeStep, 0.0);

    // A typed step lets the run go, also with the variable step, which keeps it.
    form->ChooseManualTimeStep(60.0L);
    w_->OptionsVariabledt1()->trigger();
    QVERIFY(form->State().variableTimeStep);
    recorder_->Clear();
    w_->SimulationStart1Execute();
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(form->State().running);
    WaitForPaintings(form, 3);
    QCOMPARE(form->State().timeStep, 60.0);
    QVERIFY(form->State().running);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  void gZeroOrBelowInARunningWindow_data() { GValues(); }
  // Here the run starts on the automatic step computed with the default G, which must pass
  // UsableTimeStep, before G is changed.
  void gZeroOrBelowInARunningWindow() {
    QFETCH(QString, g);
    TSimDataForm* form = SetUpWindow();
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QVERIFY(UsableTimeStep(form->State().timeStep));

    ChangeG(form, g);
    // Captured after the change of G. The test needs only that the step then in force stays
    // unchanged.
    const double dt = form->State().timeStep;
    // "Automatically" keeps the step and tells why; the run goes on with it.
    ChooseAutomatic(form);
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text, kUndefinedDt);
    QCOMPARE(form->State().timeStep, dt);
    // Two paintings later the step is unchanged and the window is still running.
    WaitForPaintings(form, 2);
    QCOMPARE(form->State().timeStep, dt);
    QVERIFY(form->State().running);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
    // The pause adds no message, so the warning from choosing automatic is still the only one.
    QVERIFY(recorder_->Messages().size() == 1);
  }

  // The rows fit 37 pixels per body plus 7: 2 × 37 + 7 = 81 and 10 × 37 + 7 = 377. At 10 bodies
  // the dialog is 50 wider than the strip (427). At 2 bodies it is held at 240, which the row
  // names as the smallest width.
  void colourStripGeometry_data() {
    QTest::addColumn<int>("bodies");
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("dialogWidth");
    QTest::newRow("2 bodies: the smallest width") << 2 << 81 << 240;
    QTest::newRow("10 bodies") << 10 << 377 << 427;
  }
  void colourStripGeometry() {
    QFETCH(int, bodies);
    QFETCH(int, stripWidth);
    QFETCH(int, dialogWidth);
    QCOMPARE(ColourStripWidth(bodies), stripWidth);
    QCOMPARE(ChangeColDialogWidth(bodies), dialogWidth);
    // Each cell begins with its gap: a press there chooses that cell's body; the gap right of
    // the last cell is the centre of mass's slot.
    QCOMPARE(ColourSlotAt(0), 1);
    QCOMPARE(ColourSlotAt(36), 1);
    QCOMPARE(ColourSlotAt(37), 2);
    QCOMPARE(ColourSlotAt(stripWidth - 1), bodies + 1);
    // Slot 2's picture starts after its 7-pixel gap: 37 + 7 = 44, and it is 30 × 30 from y 7. Its
    // bar at y 46 runs from 3 pixels in from the picture's left (47) to 1 pixel in from its right
    // (72).
    QCOMPARE(ColourPictureArea(2), QRect(44, 7, 30, 30));
    QCOMPARE(ColourBarLine(2), QLine(47, 46, 72, 46));
  }

  void trackColourDialogAsksForTheClickedSlot() {
    TSimDataForm* form = SetUpWindow();
    const ViewSettings& view = form->DisplaySettings();
    // With two bodies, slot 1 is the Sun and slot 3 is the centre of mass. Their colours are saved
    // to compare against what the colour question starts with.
    const Colour sun = view.bodyColour[1];
    const Colour centre = view.bodyColour[3];
    TChangeColForm dialog(*form);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change colors of tracks"));
    QCOMPARE(dialog.width(), 240);
    // The strip and the OK button are centred in the 240-pixel dialog, with halves rounded down:
    // (240 − 81) / 2 gives 79, and (240 − 65) / 2 gives 87.
    QCOMPARE(dialog.PaintBox1()->geometry(), QRect(79, 24, 81, 55));
    QCOMPARE(dialog.OKBtn()->geometry(), QRect(87, 100, 65, 27));
    QCOMPARE(dialog.PaintBox1()->toolTip(),
             QStringLiteral("Click on a body to change the color of its track"));

    // Cancel changes nothing; the question starts at the body's colour.
    dialogs_->AnswerColour(std::nullopt);
    QTest::mouseClick(dialog.PaintBox1(), Qt::LeftButton, {}, QPoint(3, 20));
    QCOMPARE(dialogs_->Asked(DialogKind::Colour), 1);
    QCOMPARE(dialogs_->Last(DialogKind::Colour)->colour.initial, ToQColor(sun));
    QCOMPARE(view.bodyColour[1], sun);

    // The gap left of a picture is that picture's body.
    dialogs_->AnswerColour(QColor(255, 0, 0));
    QTest::mouseClick(dialog.PaintBox1(), Qt::LeftButton, {}, QPoint(3, 20));
    QCOMPARE(view.bodyColour[1], RgbColour(255, 0, 0));

    // Right of the last cell: the centre of mass.
    dialogs_->AnswerColour(QColor(0, 255, 0));
    // x 78 lies in the trailing gap (74–80), so the centre of mass's colour is asked for and set.
    QTest::mouseClick(dialog.PaintBox1(), Qt::LeftButton, {}, QPoint(78, 20));
    QCOMPARE(dialogs_->Last(DialogKind::Colour)->colour.initial, ToQColor(centre));
    QCOMPARE(view.bodyColour[3], RgbColour(0, 255, 0));

    // The keys choose as the mouse does: Right marks the Earth, Space asks for its colour. A
    // screen reader hears the marked body's name; the marks end at the centre of mass.
    dialogs_->AnswerColour(QColor(0, 0, 255));
    dialog.PaintBox1()->setFocus();
    QCOMPARE(dialog.PaintBox1()->accessibleDescription(), QStringLiteral("Sun"));
    QTest::keyClick(dialog.PaintBox1(), Qt::Key_Right);
    QCOMPARE(dialog.PaintBox1()->accessibleDescription(), QStringLiteral("Earth"));
    QTest::keyClick(dialog.PaintBox1(), Qt::Key_Space);
    QCOMPARE(view.bodyColour[2], RgbColour(0, 0, 255));
    QCOMPARE(dialogs_->Asked(DialogKind::Colour), 4);
    // Two more presses of Right move the mark from the Earth to the centre of mass and then no
    // further: the mark stops at slot 3 and does not wrap.
    QTest::keyClick(dialog.PaintBox1(), Qt::Key_Right);
    QTest::keyClick(dialog.PaintBox1(), Qt::Key_Right);
    QCOMPARE(dialog.PaintBox1()->MarkedSlot(), 3);
    QCOMPARE(dialog.PaintBox1()->accessibleDescription(), QStringLiteral("Center of Mass"));

    // Escape leaves the dialog open, while Return presses OK and closes it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
  }

  void trackColourWhileRunning() {
    TSimDataForm* form = SetUpWindow();
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    // Through the menu item: a new modal dialog, its strip clicked on the Earth.
    dialogs_->AnswerColour(QColor(255, 0, 255));
    // The same modal pattern as for the time step. x 50 lies in cell 2 (37–73), so the Earth's
    // track takes the scripted magenta colour while the run goes on.
    QTimer::singleShot(0, this, [] {
      auto* dialog = qobject_cast<TChangeColForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QTest::mouseClick(dialog->PaintBox1(), Qt::LeftButton, {}, QPoint(50, 20));
      dialog->OKBtn()->click();
    });
    w_->OptionsChangeTrackColors1()->trigger();
    QCOMPARE(form->DisplaySettings().bodyColour[2], RgbColour(255, 0, 255));
    QVERIFY(form->State().running);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  // The time step fixes the smallest interval. An interval equal to it is taken and one just below
  // it is refused. Either decimal separator is read. With no step yet, the smallest interval is 0:
  // "0" is taken and "-1" is too small.
  void intermediateIntervalCheck_data() {
    QTest::addColumn<double>("timeStep");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<double>("taken");
    const QString none;
    QTest::newRow("equal to the smallest") << 60.0 << "200000" << none << 200000.0;
    QTest::newRow("just below it") << 60.0 << "199999.9" << kIntervalTooSmall << 0.0;
    QTest::newRow("the other separator") << 60.0 << "2,5e5" << none << 250000.0;
    QTest::newRow("not a number") << 60.0 << "2e5 s" << kInvalidInterval << 0.0;
    QTest::newRow("empty") << 60.0 << "" << kInvalidInterval << 0.0;
    QTest::newRow("no step yet: any interval") << 0.0 << "0" << none << 0.0;
    QTest::newRow("negative") << 0.0 << "-1" << kIntervalTooSmall << 0.0;
  }
  // The smallest interval is RoundToOneDigit(dt x 4000): 60 s gives 240000, shown as 200000.
  void intermediateIntervalCheck() {
    QFETCH(double, timeStep);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(double, taken);
    // The smallest interval depends only on the time step: 60 s gives 200000 and 0 gives 0.
    const double smallest = SmallestIntermediateInterval(timeStep);
    QCOMPARE(smallest, timeStep == 60.0 ? 200000.0 : 0.0);
    // A mutable copy, since NormaliseAndParse takes the text by reference. ParseNumber reads the
    // same string afterwards to get the value that was taken.
    std::string text = typed.toStdString();
    const std::optional<DialogText> verdict =
        IntervalRefusal(NormaliseAndParse(text, SeparatorsFor('.')), smallest);
    // No verdict means the interval is taken. It is compared as an empty string, matching the rows
    // whose refusal is blank.
    QCOMPARE(verdict ? DialogWindowText(*verdict) : QString(), refusal);
    if (!verdict) {
      // For a taken interval, the parsed long double, narrowed to double, must equal the row's
      // value.
      QCOMPARE(static_cast<double>(*ParseNumber(text, SeparatorsFor('.'))), taken);
    }
  }

  // The list has one 32-pixel row per body plus one for the centre of mass: 3 × 32 = 96 and 11 ×
  // 32 = 352. OK sits 118 below that (214, 470), and the client height is 42 more (256, 512).
  void intermediateGeometry_data() {
    QTest::addColumn<int>("bodies");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("okTop");
    QTest::addColumn<int>("clientHeight");
    QTest::newRow("2 bodies") << 2 << 96 << 214 << 256;
    QTest::newRow("10 bodies") << 10 << 352 << 470 << 512;
  }
  void intermediateGeometry() {
    QFETCH(int, bodies);
    QFETCH(int, listHeight);
    QFETCH(int, okTop);
    QFETCH(int, clientHeight);
    const IntermediateSizes sizes = IntermediateSizesFor(bodies);
    QCOMPARE(sizes.listHeight, listHeight);
    QCOMPARE(sizes.okTop, okTop);
    QCOMPARE(sizes.clientHeight, clientHeight);
    // An item's text and picture inside the part right of its check box.
    const QRect item(20, 60, 109, 30);
    // The text origin is 5 pixels in from the item's top-left. The picture area keeps 2 pixels
    // from the item's top, bottom and right: its right edge is 20 + 109 − 1 − 2 = 126, and its
    // bottom is 60 + 30 − 1 − 2 = 87.
    QCOMPARE(ItemTextOrigin(item), QPoint(25, 65));
    QCOMPARE(ItemPictureArea(item), QRect(QPoint(99, 62), QPoint(126, 87)));
    // A body in the list's own black would vanish: it is written in gray.
    QCOMPARE(ItemTextColour(RgbColour(0, 0, 0), RgbColour(0, 0, 0)), RgbColour(128, 128, 128));
    QCOMPARE(ItemTextColour(RgbColour(255, 0, 0), RgbColour(0, 0, 0)), RgbColour(255, 0, 0));
    // 2e5 is written with no decimal part, so the comma never shows. 1.5e7 is written with an
    // exponent and no padding, as "1.5E7".
    QCOMPARE(IntervalText(2e5, ','), QStringLiteral("200000"));
    QCOMPARE(IntervalText(1.5e7, '.'), QStringLiteral("1.5E7"));
  }

  void intermediateDialogShowsTheWindow() {
    TSimDataForm* form = SetUpWindow();
    // The test expects ChooseManualTimeStep to return false here, while SetIntermediatePositions
    // must return true. The `true` turns the connecting lines on, and only the Earth (2) and the
    // centre of mass (3) are shown.
    QVERIFY(!form->ChooseManualTimeStep(60.0L));
    std::array<bool, kBodySlots> shown{};
    shown[2] = true;
    shown[3] = true;
    QVERIFY(form->SetIntermediatePositions(3e5, shown, true));

    TIMPosForm dialog(*form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Intermediate positions"));
    QCOMPARE(dialog.StaticText1()->text(), QStringLiteral("Time interval: "));
    QCOMPARE(dialog.CheckBox1()->text(), QStringLiteral("Connecting lines:"));
    QCOMPARE(dialog.CheckBox1()->toolTip(), QStringLiteral("Draw lines from bodies to the center"));
    QCOMPARE(dialog.StaticText2()->text(), QStringLiteral("Show positions for :"));
    QCOMPARE(dialog.CheckListBox1()->toolTip(),
             QStringLiteral("Check which bodies to paint in intermediate positions"));
    QCOMPARE(dialog.Edit1()->text(), QStringLiteral("300000"));
    // The tooltip states the smallest interval for the 60-s step, matching SmallestInterval().
    QCOMPARE(dialog.Edit1()->toolTip(),
             QStringLiteral("Time between each permanent painting of bodies.\n"
                            "It should be greater than 200000 s"));
    QCOMPARE(dialog.SmallestInterval(), 200000.0);
    QVERIFY(dialog.CheckBox1()->isChecked());

    // The bodies in grid order with their pictures, the centre of mass last without one.
    QListWidget* list = dialog.CheckListBox1();
    QCOMPARE(list->count(), 3);
    const char* names[] = {"Sun", "Earth", "Center of Mass"};
    const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::Checked};
    for (int row = 0; row < 3; ++row) {
      QListWidgetItem* item = list->item(row);
      QCOMPARE(item->text(), QString::fromLatin1(names[row]));
      QCOMPARE(item->checkState(), states[row]);
      QCOMPARE(item->data(IntermediateItemDelegate::kColourRole).value<QColor>(),
               ToQColor(form->DisplaySettings().bodyColour[static_cast<size_t>(row + 1)]));
      QCOMPARE(item->data(IntermediateItemDelegate::kPictureRole).isValid(), row < 2);
    }
    // The 30-pixel row, the 96-pixel list, the OK button at 214 and the dialog height of 256 match
    // IntermediateSizesFor(2). Focus starts in the interval field. 3e6 is above 200000, so OK
    // closes the dialog.
    QCOMPARE(list->visualItemRect(list->item(1)).height(), 30);
    QCOMPARE(list->geometry(), QRect(50, 103, 129, 96));
    QCOMPARE(dialog.OKBtn()->geometry(), QRect(82, 214, 65, 27));
    QCOMPARE(dialog.height(), 256);
    QCOMPARE(dialog.focusWidget(), dialog.Edit1());
    dialog.Edit1()->setText(QStringLiteral("3e6"));
    dialog.OKBtn()->click();
    QVERIFY(!dialog.isVisible());
  }

  // The list draws each name in its body's colour (gray for a body in the list's black) and the
  // centre of mass without a picture.
  void intermediateListPainting() {
    TSimDataForm* form = SetUpWindow();
    // The Sun's track is set to black, the list's background, so its name must be drawn grey. The
    // centre of mass is set to red.
    QVERIFY(form->SetTrackColour(1, RgbColour(0, 0, 0)));
    QVERIFY(form->SetTrackColour(3, RgbColour(255, 0, 0)));
    TIMPosForm dialog(*form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = dialog.CheckListBox1();
    const QImage shown = list->viewport()->grab().toImage();
    // Counts the pixels in a rectangle that match a colour. Only the RGB bits are compared, so the
    // alpha of the grabbed image cannot spoil a match.
    const auto count = [&shown](const QRect& area, QRgb colour) {
      int found = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
          found += (shown.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu) ? 1 : 0;
      return found;
    };
    const QRect sun = list->visualItemRect(list->item(0));
    const QRect centre = list->visualItemRect(list->item(2));
    // A strip over the start of the name, 20 pixels in and 4 pixels clear of the row's top and
    // bottom. Shifted by the distance between rows, it checks the centre of mass's name for red.
    const QRect name(sun.left() + 20, sun.top() + 4, 60, sun.height() - 8);
    QVERIFY(count(name, qRgb(128, 128, 128)) > 0);
    QVERIFY(count(name.translated(0, centre.top() - sun.top()), qRgb(255, 0, 0)) > 0);
    // The picture's place at the right end: the Earth's is drawn, the centre of mass's is black.
    const QRect earth = list->visualItemRect(list->item(1));
    // (its right half: a long name may reach into the left half)
    const QRect picture(earth.right() - 12, earth.top() + 3, 10, earth.height() - 6);
    // 10 pixels wide and ending 2 pixels short of the row's right edge. The Earth's strip must not
    // be all black, while the same place in the centre of mass's row must be entirely black.
    QVERIFY(count(picture, qRgb(0, 0, 0)) < picture.width() * picture.height());
    const QRect noPicture = picture.translated(0, centre.top() - earth.top());
    QCOMPARE(count(noPicture, qRgb(0, 0, 0)), noPicture.width() * noPicture.height());
  }

  // The four ways of closing. The close-check test expects each of them, Escape and the close box
  // included, to run the interval check before closing.
  void intermediateCloseCheck_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("OK button") << QStringLiteral("ok");
    QTest::newRow("Return") << QStringLiteral("return");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
  }
  // Every way of closing runs the check; nothing is stored until the interval is taken, then
  // everything the dialog shows is stored together.
  void intermediateCloseCheck() {
    QFETCH(QString, way);
    TSimDataForm* form = SetUpWindow();
    // The interval is 1e6, every slot is shown and the connecting lines are off, so each change
    // the dialog makes can be seen.
    QVERIFY(!form->ChooseManualTimeStep(60.0L));
    std::array<bool, kBodySlots> shown{};
    shown.fill(true);
    QVERIFY(form->SetIntermediatePositions(1e6, shown, false));

    TIMPosForm dialog(*form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto closeIt = [&] {
      if (way == QStringLiteral("ok"))
        dialog.OKBtn()->click();
      else if (way == QStringLiteral("return"))
        QTest::keyClick(dialog.Edit1(), Qt::Key_Return);
      else if (way == QStringLiteral("escape"))
        QTest::keyClick(dialog.Edit1(), Qt::Key_Escape);
      else
        dialog.close();
    };
    // Changes by the keys: the lines switched on, the Earth unchecked.
    dialog.CheckBox1()->setFocus();
    QTest::keyClick(dialog.CheckBox1(), Qt::Key_Space);
    QVERIFY(dialog.CheckBox1()->isChecked());
    dialog.CheckListBox1()->setFocus();
    // Down moves the list's current row to the Earth (row 1), and Space unchecks it.
    QTest::keyClick(dialog.CheckListBox1(), Qt::Key_Down);
    QTest::keyClick(dialog.CheckListBox1(), Qt::Key_Space);
    QCOMPARE(dialog.CheckListBox1()->item(1)->checkState(), Qt::Unchecked);

    // Each bad interval is refused whatever the way of closing. The dialog stays open with focus
    // in the field, which shows the text trimmed. The window's page keeps 1e6, the Earth still
    // shown and the lines off, so none of the changes made with the keys is stored yet.
    for (const auto& [typed, message] :
         {std::pair{QStringLiteral("1e"), kInvalidInterval},
          std::pair{QStringLiteral(" 199999 "), kIntervalTooSmall}}) {
      recorder_->Clear();
      dialog.Edit1()->setText(typed);
      closeIt();
      QCOMPARE(recorder_->Messages().size(), size_t{1});
      QCOMPARE(recorder_->Messages()[0].text, message);
      QCOMPARE(recorder_->Messages()[0].kind, MsgKind::Error);
      QVERIFY(dialog.isVisible());
      QCOMPARE(dialog.focusWidget(), dialog.Edit1());
      QCOMPARE(dialog.Edit1()->text(), typed.trimmed());
      QCOMPARE(form->Page().intermediateInterval, 1e6);
      QVERIFY(form->Page().showIntermediateFor[2]);
      QVERIFY(!form->Page().connectingLines);
    }

    recorder_->Clear();
    // 200000 equals the smallest interval and is taken. The interval, the unchecked Earth and the
    // lines switched on are then all stored at once.
    dialog.Edit1()->setText(QStringLiteral("200000"));
    closeIt();
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(form->Page().intermediateInterval, 200000.0);
    QVERIFY(form->Page().showIntermediateFor[1]);
    QVERIFY(!form->Page().showIntermediateFor[2]);
    QVERIFY(form->Page().showIntermediateFor[3]);
    QVERIFY(form->Page().connectingLines);
  }

  void intermediatePositionsWhileRunning() {
    TSimDataForm* form = SetUpWindow();
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    // Through the menu item, as the user opens it: a new modal dialog for the running window.
    QTimer::singleShot(0, this, [] {
      auto* dialog = qobject_cast<TIMPosForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      dialog->CheckListBox1()->item(0)->setCheckState(Qt::Unchecked);
      dialog->CheckBox1()->setChecked(true);
      dialog->Edit1()->setText(QStringLiteral("5E8"));
      dialog->OKBtn()->click();
    });
    w_->OptionsIntermediatePositions1()->trigger();
    QVERIFY(recorder_->Messages().empty());
    QCOMPARE(form->Page().intermediateInterval, 5e8);
    QVERIFY(!form->Page().showIntermediateFor[1]);
    QVERIFY(form->Page().connectingLines);
    QVERIFY(form->State().running);
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  // Every Options dialog: each control Tab reaches has a name for screen readers, Tab follows
  // the layout, and Escape does what the close box does (nothing where there is none).
  void optionsDialogsKeyboard_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<bool>("escapeCloses");
    // Tab enters the radio group at its checked choice; the arrow keys move within it.
    QTest::newRow("time step") << "dt" << QStringList{"Automatically", "Edit1", "BitBtn1"} << false;
    QTest::newRow("G") << "G" << QStringList{"Edit1", "BitBtn1", "BitBtn3"} << false;
    QTest::newRow("track colours") << "colours" << QStringList{"PaintBox1", "OKBtn"} << false;
    QTest::newRow("intermediate positions")
        << "positions" << QStringList{"Edit1", "CheckBox1", "CheckListBox1", "OKBtn"} << true;
  }
  void optionsDialogsKeyboard() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, tabOrder);
    QFETCH(bool, escapeCloses);
    TSimDataForm* form = SetUpWindow();
    // The colour and positions dialogs are created for the test and owned here. The time-step and
    // G dialogs belong to the main window, so they are only hidden at the end.
    std::unique_ptr<QDialog> owned;
    QDialog* shown = nullptr;
    if (dialog == QStringLiteral("dt")) {
      w_->dtForm()->SetWindow(form);
      shown = w_->dtForm();
    } else if (dialog == QStringLiteral("G")) {
      w_->ChangeGForm()->SetWindow(form);
      shown = w_->ChangeGForm();
    } else if (dialog == QStringLiteral("colours")) {
      owned = std::make_unique<TChangeColForm>(*form);
    } else {
      owned = std::make_unique<TIMPosForm>(*form);
    }
    if (owned)
      shown = owned.get();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(TabOrder(shown), tabOrder);
    for (const QString& name : tabOrder) {
      auto* control = shown->findChild<QWidget*>(name);
      // The control's object name goes with a failure, to show which control has no name a screen
      // reader can use.
      QVERIFY2(!AccessibleName(control).trimmed().isEmpty(), qPrintable(name));
    }
    QTest::keyClick(shown, Qt::Key_Escape);
    QCOMPARE(shown->isVisible(), !escapeCloses);
    // Escape must bring no message, not even from the intermediate dialog's interval check.
    QVERIFY(recorder_->Messages().empty());
    shown->hide();
  }

 private:
  // Opens a new simulation window, writes the Sun-and-Earth page into its parameters and presses
  // OK. The recorder is then cleared, so messages from setup never count in a test.
  TSimDataForm* SetUpWindow() {
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    form->Parameters()->WritePage(SunAndEarth());
    if (!form->OKBtnClick())
      return nullptr;
    recorder_->Clear();
    return form;
  }

  /// Waits until the time read-out has changed `count` times (one painting step each).
  void WaitForPaintings(TSimDataForm* form, int count) {
    // For each painting, takes a snapshot of the read-out and polls until it differs, so `count`
    // changes need at least `count` painting steps.
    for (int painting = 0; painting < count; ++painting) {
      const QString shown = TimeShown(form);
      QTRY_VERIFY(TimeShown(form) != shown);
    }
  }

  // Shared rows for both G tests, typed as text: zero and the negative of the real G.
  void GValues() {
    QTest::addColumn<QString>("g");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-6.674E-11");
  }

  /// G through its dialog, as typed.
  void ChangeG(TSimDataForm* form, const QString& g) {
    // Shown without a modal loop, so the text can be typed and OK clicked directly. The dialog
    // must close, which means the value was taken.
    TChangeGForm* dialog = w_->ChangeGForm();
    dialog->SetWindow(form);
    dialog->show();
    dialog->Edit1()->setText(g);
    dialog->BitBtn1()->click();
    QVERIFY(!dialog->isVisible());
  }

  /// "Automatically" and OK in the time-step dialog; the dialog closes.
  void ChooseAutomatic(TSimDataForm* form) {
    // The same direct use as ChangeG. The dialog must close even when automatic dt has no value
    // and a warning is shown.
    TdtForm* dialog = w_->dtForm();
    dialog->SetWindow(form);
    dialog->show();
    dialog->Automatically()->click();
    dialog->BitBtn1()->click();
    QVERIFY(!dialog->isVisible());
  }

  // Owns the main window and the recorders. init opens them anew for each test.
  test::MainWindowKit kit_;
  // These references alias the kit's own pointers, so they always see the objects of the current
  // Open. They depend on kit_ being declared before them.
  std::unique_ptr<MessageRecorder>& recorder_ = kit_.recorder;
  std::unique_ptr<DialogRecorder>& dialogs_ = kit_.dialogs;
  std::unique_ptr<THovedVindu>& w_ = kit_.window;
};

// Creates the QApplication and runs every private slot. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
