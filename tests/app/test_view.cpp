// The simulation page's view commands: zoom and the zoom limit, the redraw on resize, the View
// switches with their side effects, the time formats, the speed buttons and the run buttons'
// layout.

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "FormAccess.h"
#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "app/SimulationView.h"
#include "graphs/OrbitDataBox.h"
#include "setup/NumberText.h"
#include "tests/support/SunAndEarthPage.h"
#include "view/Redraw.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

namespace {

using test::SunAndEarth;

// Counts the pixels whose value equals colour exactly, reading every pixel of the image. The tests
// use it to tell whether a bitmap holds marks drawn in one pure colour. A pixel that is even
// slightly different, as with blended edges, is not counted.
int CountOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == colour ? 1 : 0;
  return count;
}

}  // namespace

// init opens a fresh main window through kit_ before each test, and cleanup closes it afterwards.
// Forms made by SetUp therefore never carry over into the next test.
class ViewTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  // Zoom Out multiplies the scale by 1.5 and Zoom In divides it by 1.5. After each step the scale
  // field is compared with ScaleEditText of the expected value, so the shown text must follow
  // every step and not only the stored scale.
  void zoomOutThenInReturnsTheScale() {
    TSimDataForm* form = SetUp(SunAndEarth());
    const double scale = form->DisplaySettings().scale;
    w_->ZoomOut1()->trigger();
    QCOMPARE(form->DisplaySettings().scale, scale * 1.5);
    QCOMPARE(form->ScaleText(), ScaleEditText(scale * 1.5));
    w_->ZoomIn1()->trigger();
    QCOMPARE(form->DisplaySettings().scale, scale * 1.5 / 1.5);
    QCOMPARE(form->ScaleText(), ScaleEditText(scale));
    QCOMPARE(form->ScaleText(), QStringLiteral("6E8"));
    // recorder_ collects the messages the window would show. Neither zoom step may raise one.
    QVERIFY(recorder_->Messages().empty());
    // The keys of the two actions.
    QCOMPARE(w_->ZoomOut1()->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(w_->ZoomIn1()->shortcut(), QKeySequence(Qt::Key_F9));
  }

  // Zooms in until the first message appears, with at most 60 divisions by 1.5 so that a missing
  // limit ends the loop. before keeps the scale from just before the last trigger, which is the
  // refused step.
  void zoomInStopsAtTheLimitWithAMessage() {
    TSimDataForm* form = SetUp(SunAndEarth());
    double before = form->DisplaySettings().scale;
    for (int k = 0; k < 60 && recorder_->Messages().empty(); ++k) {
      before = form->DisplaySettings().scale;
      w_->ZoomIn1()->trigger();
    }
    // The loop stops at the first message, so a count of one shows that the refused step raised a
    // single message.
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text, QStringLiteral("Zoom limit has been reached."));
    QCOMPARE(recorder_->Messages()[0].kind, MsgKind::Information);
    // The scale of the refused step is taken back, and the field shows it.
    QCOMPARE(form->DisplaySettings().scale, before / 1.5 * 1.5);
    QCOMPARE(form->ScaleText(), ScaleEditText(form->DisplaySettings().scale));
    // Zoom Out past the limit keeps its new scale.
    recorder_->Clear();
    // Zoom Out is not refused at the limit: the scale grows by 1.5 from the restored value.
    w_->ZoomOut1()->trigger();
    QCOMPARE(form->DisplaySettings().scale, before / 1.5 * 1.5 * 1.5);
  }

  // Shrinking the sub-window by 40 by 30 pixels must update four things: the stored page size, the
  // view size used for drawing, the size of the frame bitmap, and the place of the run buttons.
  void resizeRedrawsAtTheNewSize() {
    TSimDataForm* form = SetUp(SunAndEarth());
    QMdiSubWindow* sub = form->SubWindow();
    const QSize smaller = sub->size() - QSize(40, 30);
    sub->resize(smaller);
    QCOMPARE(form->simPageWidth, smaller.width());
    QCOMPARE(form->simPageHeight, smaller.height());
    QCOMPARE(QSize(form->DisplaySettings().viewWidth, form->DisplaySettings().viewHeight),
             form->DrawingAreaSize());
    QCOMPARE(form->Page().frameBitmap().size(), form->DrawingAreaSize());
    // The run buttons follow the right edge.
    QCOMPARE(form->View()->StoppBtn()->x(), smaller.width() - 140);
    QCOMPARE(form->View()->OkFartBtn()->x(), smaller.width() - 140 + 66 + 21);

    // A window that is not the active one redraws itself, and the active one stays as it was.
    TSimDataForm* active = SetUp(SunAndEarth());
    QCOMPARE(w_->ActiveSimWindow(), active);
    const QImage activePage = active->Page().frameBitmap();
    const QSize smallest = smaller - QSize(30, 20);
    sub->resize(smallest);
    QCOMPARE(form->Page().frameBitmap().size(), form->DrawingAreaSize());
    QCOMPARE(active->Page().frameBitmap(), activePage);
  }

  // Reference 0 picks the centre of mass; any other value picks that body number. Anchor follows
  // the order given in its column. Margin is the expected pixel distance of the origin from the
  // left or bottom edge: 5 for the centre of mass and 0 for the Earth row.
  void resizeMovesTheReferencePointWithItsAnchor_data() {
    QTest::addColumn<int>("reference");  // 0: the centre of mass, else the body
    QTest::addColumn<int>("anchor");     // Center, Left, Bottom, Corner
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("left");    // at the left margin, else in the middle
    QTest::addColumn<bool>("bottom");  // at the bottom margin, else in the middle
    QTest::newRow("centre of mass in the middle") << 0 << 0 << 5 << false << false;
    QTest::newRow("centre of mass at the left") << 0 << 1 << 5 << true << false;
    QTest::newRow("centre of mass at the bottom") << 0 << 2 << 5 << false << true;
    QTest::newRow("centre of mass in the corner") << 0 << 3 << 5 << true << true;
    QTest::newRow("Earth in the corner") << 2 << 3 << 0 << true << true;
  }
  void resizeMovesTheReferencePointWithItsAnchor() {
    QFETCH(int, reference);
    QFETCH(int, anchor);
    QFETCH(int, margin);
    QFETCH(bool, left);
    QFETCH(bool, bottom);
    ParameterPage page = SunAndEarth();
    // For the centre of mass, positionItem is 0 and referenceBody is left at 1. For a body,
    // positionItem is 1 and referenceBody is that body's number.
    page.positionItem = reference == 0 ? 0 : 1;
    page.referenceBody = reference == 0 ? 1 : reference;
    (reference == 0 ? page.anchorCentreOfMassItem : page.anchorBodyItem) = anchor;
    TSimDataForm* form = SetUp(page);
    QMdiSubWindow* sub = form->SubWindow();
    sub->resize(sub->size() - QSize(70, 50));

    const ViewSettings& view = form->DisplaySettings();
    // Expected origin: x is the margin when left is set, else half the width; y is the height
    // minus the margin when bottom is set, else half the height. Example: a 500 by 400 view
    // anchored in the corner with margin 5 gives (5, 395). Integer division rounds the middle
    // down.
    const QPoint origin(left ? margin : view.viewWidth / 2,
                        bottom ? view.viewHeight - margin : view.viewHeight / 2);
    QCOMPARE(QPoint(view.originX, view.originY), origin);
    // The reference is drawn there: the Earth itself, or the Sun within a pixel of the centre
    // of mass.
    const int body = reference == 0 ? 1 : reference;
    const QPoint drawn(view.screenX[body], view.screenY[body]);
    // The allowed Manhattan distance is 1 pixel when the Sun stands in for the centre of mass, and
    // 0 pixels for a reference body.
    QVERIFY2((drawn - origin).manhattanLength() <= (reference == 0 ? 1 : 0),
             qPrintable(QStringLiteral("drawn at %1,%2").arg(drawn.x()).arg(drawn.y())));
  }

  void resizeAfterARunRedrawsTheTracks() {
    TSimDataForm* form = SetUp(SunAndEarth());
    // A one-hour step lets the Earth's track grow over many pixels in a short run.
    TestAccess::State(*form).timeStep = 3600.0;
    form->View()->StoppBtn()->click();
    QVERIFY(form->State().running);
    QTRY_VERIFY(form->Page().historyRow > 20);
    // Stopping and waiting for the pause point keeps the worker from writing while the bitmaps are
    // read.
    w_->SimulationStart1Execute();  // Stop
    QVERIFY(form->WaitForPausePoint());
    const QRgb earth = qRgb(0, 0, 255);
    // The Earth, body 2, is drawn in pure blue. More than 20 blue pixels after the resize show
    // that its track was redrawn into the new trail bitmap.
    QVERIFY(CountOf(form->Page().trailBitmap(), earth) > 20);
    QMdiSubWindow* sub = form->SubWindow();
    sub->resize(sub->size() - QSize(60, 40));
    QCOMPARE(form->Page().trailBitmap().size(), form->DrawingAreaSize());
    QVERIFY(CountOf(form->Page().trailBitmap(), earth) > 20);
    // After the redraw, the last drawn screen position of body 2 equals its current one.
    QCOMPARE(form->DisplaySettings().lastScreenX[2], form->DisplaySettings().screenX[2]);
  }

  void coordinateSystemIsDrawnAtSetUpAndRedraw() {
    ParameterPage page = SunAndEarth();
    page.coordinateSystem = true;
    TSimDataForm* form = SetUp(page);
    // The coordinate system is drawn in mid grey. After Zoom Out it must appear on the frame
    // bitmap and also on the trail bitmap.
    const QRgb grey = qRgb(128, 128, 128);
    QVERIFY(CountOf(form->Page().frameBitmap(), grey) > 100);
    w_->ZoomOut1()->trigger();
    QVERIFY(CountOf(form->Page().frameBitmap(), grey) > 100);
    QVERIFY(CountOf(form->Page().trailBitmap(), grey) > 100);
  }

  // Each case pairs a View action with the ViewSettings flag it flips, through a pointer to
  // member. Two rounds per action return every flag to its starting value. After each trigger, the
  // check mark must match the flag.
  void viewSwitchesToggleTheirFieldAndCheckMark() {
    struct Case {
      QAction* action;
      bool ViewSettings::*field;
    };
    TSimDataForm* form = SetUp(SunAndEarth());
    const Case cases[] = {
        {w_->ViewTime1(), &ViewSettings::showTime},
        {w_->ViewTracks1(), &ViewSettings::showTracks},
        {w_->ViewCenterofMass1(), &ViewSettings::showCentreOfMass},
        {w_->ViewStartPosition1(), &ViewSettings::showStartPositions},
        {w_->ViewIntermediatePosition1(), &ViewSettings::showIntermediatePositions},
        {w_->ViewSpeed1(), &ViewSettings::showSpeeds},
        {w_->ViewAcceleration1(), &ViewSettings::showAccelerations},
        {w_->ViewDistance1(), &ViewSettings::showDistances},
        {w_->ViewEnergy1(), &ViewSettings::showEnergies},
        {w_->ViewVelocityVector1(), &ViewSettings::showVelocityVectors},
        {w_->ViewAccelerationVector1(), &ViewSettings::showAccelerationVectors},
    };
    for (const Case& c : cases) {
      QVERIFY2(c.action->isEnabled(), qPrintable(c.action->objectName()));
      for (int round = 0; round < 2; ++round) {
        const bool before = form->DisplaySettings().*c.field;
        c.action->trigger();
        QVERIFY2(form->DisplaySettings().*c.field == !before, qPrintable(c.action->objectName()));
        QVERIFY2(c.action->isChecked() == !before, qPrintable(c.action->objectName()));
      }
    }
  }

  void viewSwitchSideEffects() {
    TSimDataForm* form = SetUp(SunAndEarth());
    // Time: the time box goes at once.
    QVERIFY(form->View()->StaticText3()->isVisible());
    w_->ViewTime1()->trigger();
    QVERIFY(!form->View()->StaticText3()->isVisible());
    w_->ViewTime1()->trigger();
    QVERIFY(form->View()->StaticText3()->isVisible());

    // A read-out switch marks the orbit data as shown until the last one goes off.
    w_->ViewSpeed1()->trigger();
    QVERIFY(form->DisplaySettings().orbitDataShown);
    w_->ViewEnergy1()->trigger();
    w_->ViewSpeed1()->trigger();
    QVERIFY(form->DisplaySettings().orbitDataShown);
    w_->ViewEnergy1()->trigger();
    QVERIFY(!form->DisplaySettings().orbitDataShown);

    // Center of Mass: the mark appears on the page at once.
    const QImage before = form->Page().frameBitmap().copy();
    w_->ViewCenterofMass1()->trigger();
    QVERIFY(form->DisplaySettings().showCentreOfMass);
    QVERIFY(form->Page().frameBitmap() != before);

    // Tracks in the plane view: no orbit projection.
    TestAccess::View(*form).showOrbitProjection = true;
    w_->ViewTracks1()->trigger();
    QVERIFY(!w_->ViewOrbitProjection1()->isEnabled());
    QVERIFY(!form->DisplaySettings().showOrbitProjection);
  }

  void tracksSwitchGovernsTheOrbitProjectionIn3D() {
    // SunAndEarth(3) gives a page shown in perspective. In this view, turning the tracks back on
    // restores the projection from its check mark, which was set while the item was disabled.
    TSimDataForm* form = SetUp(SunAndEarth(3));
    QVERIFY(form->DisplaySettings().perspective);
    w_->ViewTracks1()->trigger();  // off
    QVERIFY(!w_->ViewOrbitProjection1()->isEnabled());
    QVERIFY(!form->DisplaySettings().showOrbitProjection);
    w_->ViewOrbitProjection1()->setChecked(true);
    w_->ViewTracks1()->trigger();  // on again
    QVERIFY(w_->ViewOrbitProjection1()->isEnabled());
    QVERIFY(form->DisplaySettings().showOrbitProjection);
  }

  // Hints belong to the main window, so this test opens no form. Hints start on and two triggers
  // bring them back.
  void hintsSwitchIsProgramWide() {
    QVERIFY(w_->HintsOn());
    QVERIFY(w_->ViewHints1()->isChecked());
    w_->ViewHints1()->trigger();
    QVERIFY(!w_->HintsOn());
    QVERIFY(!w_->ViewHints1()->isChecked());
    w_->ViewHints1()->trigger();
    QVERIFY(w_->HintsOn());
  }

  void eitherTimeFormatItemSwitchesFormat() {
    TSimDataForm* form = SetUp(SunAndEarth());
    QVERIFY(form->DisplaySettings().timeInSeconds);
    QVERIFY(w_->OptionsSeconds1()->isChecked());
    // Triggering the checked Seconds item still switches the format, so both items flip the same
    // flag and keep their check marks opposite.
    w_->OptionsSeconds1()->trigger();  // already checked: years and days
    QVERIFY(!form->DisplaySettings().timeInSeconds);
    QVERIFY(!w_->OptionsSeconds1()->isChecked());
    QVERIFY(w_->OptionsYearsandDays1()->isChecked());
    QCOMPARE(form->View()->StaticText3()->text(), QStringLiteral("0 y 0 d "));
    w_->OptionsSeconds1()->trigger();
    QVERIFY(form->DisplaySettings().timeInSeconds);
    QCOMPARE(form->View()->StaticText3()->text(), QStringLiteral("0 s "));
    w_->OptionsYearsandDays1()->trigger();
    QVERIFY(!form->DisplaySettings().timeInSeconds);
    QVERIFY(w_->OptionsYearsandDays1()->isChecked());

    // Seconds in scientific notation carry the decimal separator of the user's locale.
    w_->OptionsSeconds1()->trigger();
    // The separators are restored before QCOMPARE, because a failing QCOMPARE returns at once and
    // would leave the process with the changed separators. The text was already set by
    // UpdateTimeDisplay.
    const Separators kept = ProcessSeparators();
    SetProcessSeparators({',', '.'});
    TestAccess::State(*form).time = 4.589e8;
    form->UpdateTimeDisplay();
    SetProcessSeparators(kept);
    QCOMPARE(form->View()->StaticText3()->text(), QStringLiteral("4,589E+08 s "));
  }

  void formatAndReadoutSwitchesWhileRunningWaitForThePainting() {
    // The worker writes the state while it runs: the switches leave it alone, and the next
    // painting step shows the new format and read-out (ThreadSanitizer watches this in CI).
    TSimDataForm* form = SetUp(SunAndEarth());
    // The run is started from the menu. It is stopped at the end and the test waits for the pause
    // point, so the window closes with the worker paused.
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    w_->OptionsYearsandDays1()->trigger();
    w_->ViewSpeed1()->trigger();
    // QTRY_VERIFY retries until the painting step has written the new text, or it times out.
    QTRY_VERIFY(form->View()->StaticText3()->text().endsWith(QStringLiteral(" d ")));
    QTRY_VERIFY(form->OrbitData()->toPlainText().contains(QStringLiteral("Earth")));
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

  void speedButtonsHalveAndDoubleTheStep() {
    TSimDataForm* form = SetUp(SunAndEarth());
    SimulationView* view = form->View();
    QVERIFY(view->MinkFartBtn()->isVisible());
    QVERIFY(view->OkFartBtn()->isVisible());
    QCOMPARE(view->MinkFartBtn()->toolTip(), QStringLiteral("Decrease simulation speed"));
    QCOMPARE(view->OkFartBtn()->toolTip(), QStringLiteral("Increase simulation speed"));
    QCOMPARE(view->MinkFartBtn()->x(), view->StoppBtn()->x() + 66);
    QCOMPARE(view->OkFartBtn()->x(), view->MinkFartBtn()->x() + 21);

    // Starting from a step of 10 s, three doublings give 80 s and one halving gives 40 s.
    TestAccess::State(*form).timeStep = 10.0;
    for (int k = 0; k < 3; ++k)
      view->OkFartBtn()->click();
    QCOMPARE(form->State().timeStep.load(), 80.0);
    view->MinkFartBtn()->click();
    QCOMPARE(form->State().timeStep.load(), 40.0);

    // With the variable time step the factor changes instead.
    TestAccess::State(*form).variableTimeStep = true;
    const double factor = form->State().dtFactor;
    view->MinkFartBtn()->click();
    QCOMPARE(form->State().dtFactor.load(), factor / 2);
    view->OkFartBtn()->click();
    view->OkFartBtn()->click();
    QCOMPARE(form->State().dtFactor.load(), factor / 2 * 2 * 2);
    QCOMPARE(form->State().timeStep.load(), 40.0);
  }

  void orbitDataBoxPassesTheFocusOn() {
    TSimDataForm* form = SetUp(SunAndEarth());
    // Keyboard focus only reaches widgets in an active window, so the test waits for the window to
    // become active before REEnter.
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    form->REEnter();
    QTRY_VERIFY(form->View()->StoppBtn()->hasFocus());
    // Once StoppBtn is disabled, REEnter passes the focus on to OkFartBtn instead.
    form->View()->StoppBtn()->setEnabled(false);
    form->REEnter();
    QTRY_VERIFY(form->View()->OkFartBtn()->hasFocus());
  }

  void rightClickKeepsThePaintBoxHints() {
    TSimDataForm* form = SetUp(SunAndEarth());
    // A right click at (50, 50) on the view must not turn off the hints the view shows.
    QTest::mouseClick(form->View(), Qt::RightButton, {}, QPoint(50, 50));
    QVERIFY(form->View()->HintsShown());
  }

 private:
  // SetUp starts a new file, writes the page into the new form's parameters and presses OK. It
  // returns the form whether or not OK accepted the page.
  TSimDataForm* SetUp(const ParameterPage& page) {
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    form->Parameters()->WritePage(page);
    if (!form->OKBtnClick())
      return form;
    return form;
  }

  test::MainWindowKit kit_;
  // These references bind to members of kit_. Members are built in the order they are declared, so
  // kit_, declared first, already exists when they bind.
  std::unique_ptr<MessageRecorder>& recorder_ = kit_.recorder;
  std::unique_ptr<THovedVindu>& w_ = kit_.window;
};

// The include of test_view.moc is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ViewTest)
#include "test_view.moc"
