// The edit-parameters dialog: its number formats and arrow arithmetic, and on real simulation
// windows the velocity edits (relative to a chosen body), the clicks in the arrow box, the view
// choices of OK and the errors that keep the dialog open with nothing stored.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "app/SimulationView.h"
#include "dialogs/EditP.h"
#include "resources/ResourceStrings.h"
#include "setup/NumberText.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

// Registers Vec3 with the Qt meta-type system, which QTest::addColumn<Vec3> and QFETCH need to
// carry it through the data table of arrowOfAVelocity.
Q_DECLARE_METATYPE(kelvara::Vec3)

namespace {

/// The Sun, the Earth on the x axis moving along y, and a third body further out when asked.
ParameterPage Bodies(int count) {
  ParameterPage page;
  page.bodyCount = count;
  const char* rows[3][5] = {{"Sun", "1.989E30", "696000", "0", "0"},
                            {"Earth", "5.97E24", "6371", "1.496E8", "29780"},
                            {"Mars", "6.42E23", "3390", "2.28E8", "24070"}};
  // Grid rows are counted from 1, so body k fills grid row k from rows[k - 1]. count must lie in
  // 1..3, the size of the table. Every body starts at y = z = 0 with only vy set.
  for (int row = 1; row <= count; ++row) {
    auto& cells = page.grid[static_cast<size_t>(row)];
    cells[kColName] = rows[row - 1][0];
    cells[kColMass] = rows[row - 1][1];
    cells[kColRadius] = rows[row - 1][2];
    cells[kColX] = rows[row - 1][3];
    cells[kColY] = "0";
    cells[kColZ] = "0";
    cells[kColVx] = "0";
    cells[kColVy] = rows[row - 1][4];
    cells[kColVz] = "0";
  }
  return page;
}

// Sums mass times one velocity component over bodies 1..bodyCount, leaving index 0 unused. The sum
// is near zero after the dialog's OK re-centres the velocities, and far from zero when a velocity
// changed without re-centring.
double Momentum(const SimulationState& s, const BodyArray& v) {
  double sum = 0;
  for (int i = 1; i <= s.bodyCount; ++i)
    sum += s.mass[static_cast<size_t>(i)] * v[static_cast<size_t>(i)];
  return sum;
}

// The expected message texts are looked up once by id from the resources, so the comparisons
// follow the resource texts rather than literal copies.
const QString kSpeedTooLarge = QString::fromUtf8(ResourceString(MessageId::SpeedTooLarge));
const QString kInvalidFormat = QString::fromUtf8(ResourceString(MessageId::InvalidNumberFormat));

}  // namespace

// Each private slot is one test. Qt runs init before and cleanup after every one, so each test
// gets a freshly opened kit with its main window and message recorder.
class EditParametersTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() { QVERIFY(kit_.Open()); }
  // Tests show the dialog without a modal loop and may leave it up, so it is hidden before the kit
  // closes. The separators go back to '.' so that no test inherits another's decimal setting.
  void cleanup() {
    if (TEditPForm* dialog = w_->EditPForm())
      dialog->hide();
    SetProcessSeparators(SeparatorsFor('.'));
    kit_.Close();
  }

  // The rows step across the switch points: below 0.01 in magnitude one scientific digit, two
  // decimals below 1, one decimal up to 999.9999, and none above. The given character is the
  // decimal separator.
  void velocityFormats_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small: scientific, one digit") << 0.005 << '.' << "5E-3";
    QTest::newRow("small and negative") << -0.0004 << '.' << "-4E-4";
    QTest::newRow("just above 0.01: two decimals") << 0.0125 << '.' << "0.01";
    QTest::newRow("below 1: two decimals") << 0.5 << '.' << "0.50";
    QTest::newRow("below 1, decimal comma") << 0.5 << ',' << "0,50";
    QTest::newRow("1 to 999.9999: one decimal") << 25.44 << '.' << "25.4";
    QTest::newRow("one decimal, comma") << -2.5 << ',' << "-2,5";
    QTest::newRow("above 999.9999: none") << 29780.4 << '.' << "29780";
    QTest::newRow("the speed limit") << 3e7 << '.' << "30000000";
    QTest::newRow("zero") << 0.0 << '.' << "0";
  }
  void velocityFormats() {
    QFETCH(double, value);
    QFETCH(char, decimal);
    QFETCH(QString, shown);
    QCOMPARE(FormatVelocityText(value, decimal), shown);
    // What the edit shows reads back as a number near the value.
    std::string text = shown.toStdString();
    // ReadVelocityText rewrites its text in place, trimming it and changing the separator. It
    // therefore gets a mutable copy, with the separators that match the character used to format
    // it.
    const VelocityReading back = ReadVelocityText(text, SeparatorsFor(decimal));
    QVERIFY(back.value.has_value());
    // Display rounding may cost up to 5% plus 0.05. For example, 0.0125 shows as "0.01" and reads
    // back 0.0025 off, against an allowance of about 0.0506; 25.44 shows as "25.4" and is 0.04
    // off.
    QVERIFY(std::fabs(*back.value - value) <= 0.05 * std::fabs(value) + 0.05);
  }

  // refusal holds a MessageId as an int. normalised is the text after reading: the reader trims
  // blanks and turns ',' into the '.' in use, even when it refuses the value.
  void readingVelocityTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("refusal");  // -1: accepted
    const int accepted = -1;
    // The limit 3e7 m/s is accepted with either sign. 3.1e7 parses but is refused as too fast,
    // while 1e5000 overflows a double and counts as a bad format, not a speed.
    QTest::newRow("the limit itself") << "3e7"
                                      << "3e7" << 3e7 << accepted;
    QTest::newRow("minus the limit") << "-3E7"
                                     << "-3E7" << -3e7 << accepted;
    QTest::newRow("past the limit") << "3.1e7"
                                    << "3.1e7" << 0.0 << int(MessageId::SpeedTooLarge);
    QTest::newRow("past the limit, negative") << "-3,1E7"
                                              << "-3.1E7" << 0.0 << int(MessageId::SpeedTooLarge);
    QTest::newRow("beyond every range") << "1e5000"
                                        << "1e5000" << 0.0 << int(MessageId::InvalidNumberFormat);
    QTest::newRow("not a number") << "fast"
                                  << "fast" << 0.0 << int(MessageId::InvalidNumberFormat);
    QTest::newRow("trimmed, other separator") << " 1,5 "
                                              << "1.5" << 1.5 << accepted;
  }
  void readingVelocityTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QFETCH(double, value);
    QFETCH(int, refusal);
    std::string text = typed.toStdString();
    const VelocityReading reading = ReadVelocityText(text, SeparatorsFor('.'));
    QCOMPARE(QString::fromStdString(text), normalised);
    // A reading carries either a value or a refusal. Accepted rows must have no refusal and the
    // exact value; refused rows must have no value and the expected id.
    if (refusal < 0) {
      QVERIFY(!reading.refusal);
      QCOMPARE(*reading.value, value);
    } else {
      QVERIFY(!reading.value);
      QCOMPARE(int(*reading.refusal), refusal);
    }
  }

  // ComputeArrow gets 75, half the box. Its scale is the arrow length over the speed in the chosen
  // plane, and dx and dy are that plane's two components times the scale.
  void arrowOfAVelocity_data() {
    QTest::addColumn<Vec3>("velocity");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("scale");
    // 37.5 pixels long in a box of 150; halves round to even.
    QTest::newRow("xy") << Vec3{3, 4, 99} << 1 << 22 << 30 << 7.5;
    // Worked: (3, 4) has speed 5 in xy, so scale = 37.5 / 5 = 7.5, dx = 22.5 → 22 and dy = 30,
    // while z is ignored. Plane 4 (3D) takes x and y, plane 2 takes x and z, and plane 3 takes y
    // and z (500 · 0.075 = 37.5 → 38).
    QTest::newRow("3D as xy") << Vec3{-3, -4, 99} << 4 << -22 << -30 << 7.5;
    QTest::newRow("xz") << Vec3{0, 99, -5} << 2 << 0 << -38 << 7.5;
    QTest::newRow("yz") << Vec3{99, 500, 0} << 3 << 38 << 0 << 0.075;
    // A speed of 0.01 m/s in the plane, here from (0.006, 0.008), yields zero offsets and a zero
    // scale, whatever the third component.
    QTest::newRow("0.01 m/s in the plane: no arrow") << Vec3{0.006, 0.008, 5} << 1 << 0 << 0 << 0.0;
  }
  void arrowOfAVelocity() {
    QFETCH(Vec3, velocity);
    QFETCH(int, plane);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(double, scale);
    const VelocityArrow arrow = ComputeArrow(velocity, plane, 75);
    QCOMPARE(arrow.dx, dx);
    QCOMPARE(arrow.dy, dy);
    QCOMPARE(arrow.scale, scale);
  }

  void arrowStrokes() {
    // Too short to draw: 4 pixels.
    QVERIFY(!VelocityArrowGeometry(QPoint(75, 75), QPoint(75, 79)));
    // Geometry appears only from 5 pixels between centre and tip. The shaft then runs from the
    // centre to the tip.
    QVERIFY(VelocityArrowGeometry(QPoint(75, 75), QPoint(75, 80)));
    // Up the screen: the head opens downwards, 9 pixels to each side.
    auto up = VelocityArrowGeometry(QPoint(75, 75), QPoint(75, 45));
    QVERIFY(up);
    QCOMPARE(up->shaft, QLine(75, 75, 75, 45));
    // Each barb runs from the tip to a point 6 pixels back along the shaft and 6 to one side. For
    // the upward arrow, back is +y, hence (81, 51) and (69, 51).
    QCOMPARE(up->head1, QLine(75, 45, 81, 51));
    QCOMPARE(up->head2, QLine(75, 45, 69, 51));
    // To the left: the head opens to the right.
    auto left = VelocityArrowGeometry(QPoint(75, 75), QPoint(45, 75));
    QVERIFY(left);
    // Pointing left, back is +x, so both barbs end at x = 51, 6 pixels above and below the shaft.
    QCOMPARE(left->head1, QLine(45, 75, 51, 69));
    QCOMPARE(left->head2, QLine(45, 75, 51, 81));
  }

  void clickInTheArrowBox() {
    const QPoint centre(75, 75);
    const Vec3 u{0, 1000, 7};
    // For (0, 1000, 7) in xy the scale is 37.5 / 1000 = 0.0375. A click sets the in-plane
    // components to its offset from the centre divided by the scale, with screen up counting
    // positive.
    const VelocityArrow arrow = ComputeArrow(u, 1, 75);
    // At the arrow's tip the speed stays; twice as far doubles it; the third component stays.
    const std::optional<Vec3> same =
        VelocityFromClick(QPoint(75, 75 - 37), centre, arrow.scale, u, 1);
    // 37 pixels up gives 37 / 0.0375 ≈ 986.7 m/s, the 37.5-pixel tip rounded to a whole pixel.
    QVERIFY(same);
    QCOMPARE(same->y, 37 / arrow.scale);
    // 75 pixels up gives 75 / 0.0375 = 2000 m/s. x is 0 because the click lies on the centre
    // column.
    const std::optional<Vec3> doubled = VelocityFromClick(QPoint(75, 0), centre, arrow.scale, u, 1);
    QVERIFY(doubled);
    QCOMPARE(doubled->x, 0.0);
    QCOMPARE(doubled->y, 2000.0);
    QCOMPARE(doubled->z, 7.0);
    // In xz the vertical is z, and y stays.
    const std::optional<Vec3> xz = VelocityFromClick(QPoint(150, 75), centre, 0.5, u, 2);
    // With scale 0.5, 75 pixels to the right is 150 m/s along x, and a vertical offset of 0 sets z
    // to 0.
    QVERIFY(xz);
    QCOMPARE(xz->x, 150.0);
    QCOMPARE(xz->y, 1000.0);
    QCOMPARE(xz->z, 0.0);
    // Past 3·10⁷ m/s: refused.
    QVERIFY(!VelocityFromClick(QPoint(75, 0), centre, 37.5 / 1.6e7, u, 1));
    // 75 pixels at scale 37.5 / 1.6e7 means 3.2e7 m/s, past the limit, so no velocity results. At
    // 37.5 / 1.5e7 it is exactly 3e7, which is allowed.
    QVERIFY(VelocityFromClick(QPoint(75, 0), centre, 37.5 / 1.5e7, u, 1));
  }

  void dialogShowsTheWindow() {
    TSimDataForm* form = SetUpWindow(3);
    // trigger() below runs the dialog modally and returns only when it closes. The checks are
    // therefore queued to run inside its event loop, once it is the active modal widget.
    QTimer::singleShot(0, this, [this] {
      auto* dialog = qobject_cast<TEditPForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      // The guard rejects the dialog whenever the lambda leaves, including on a failed check that
      // returns early, so trigger() never waits forever.
      const auto close = qScopeGuard([dialog] { dialog->reject(); });
      QCOMPARE(dialog, w_->EditPForm());
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit parameters"));
      QCOMPARE(dialog->PaintBox1()->size(), QSize(150, 150));
      QCOMPARE(dialog->PaintBox1()->toolTip(),
               QStringLiteral("Click to move the velocity arrow and change the velocity"));
      QCOMPARE(Items(dialog->ComboBox1()), QStringList({"Sun", "Earth", "Mars"}));
      QCOMPARE(dialog->ComboBox1()->currentIndex(), 0);
      // The reference list holds the centre of mass and every body except the one shown, here the
      // Sun. The centre list puts the centre of mass after the bodies and starts on it.
      QCOMPARE(Items(dialog->ComboBox2()), QStringList({"Center of Mass", "Earth", "Mars"}));
      QCOMPARE(Items(dialog->ComboBox3()), QStringList({"Sun", "Earth", "Mars", "Center of Mass"}));
      QCOMPARE(dialog->ComboBox3()->currentIndex(), 3);
      QCOMPARE(Items(dialog->ComboBox4()), QStringList({"xy", "xz", "yz", "3D"}));
      QCOMPARE(dialog->ComboBox4()->currentIndex(), 0);
      // View distance and angle stay disabled in the xy plane; viewChoicesOfOk shows them enabled
      // for 3D.
      QVERIFY(!dialog->Edit5()->isEnabled());
      QCOMPARE(dialog->Edit5()->text(), QStringLiteral("0.50"));
      QCOMPARE(dialog->Edit6()->text(), QStringLiteral("20"));
      // Screen readers hear the labels; the keys walk the controls in layout order.
      const std::pair<QWidget*, const char*> names[] = {{dialog->ComboBox1(), "Show velocity of"},
                                                        {dialog->ComboBox2(), "with respect to"},
                                                        {dialog->Editvx(), "vx"},
                                                        {dialog->Editvy(), "vy"},
                                                        {dialog->Editvz(), "vz"},
                                                        {dialog->Editv(), "v"},
                                                        {dialog->ComboBox3(), "Central Body:"},
                                                        {dialog->ComboBox4(), "Plane:"},
                                                        {dialog->Edit5(), "View Distance:"},
                                                        {dialog->Edit6(), "View Angle:"},
                                                        {dialog->OKBtn(), "OK"}};
      // Focus and Tab act as they do for a user only in the active window, so the dialog is made
      // active before the walk.
      QApplication::setActiveWindow(dialog);
      dialog->ComboBox1()->setFocus();
      // Every control must carry its accessible name. Disabled ones are skipped in the focus walk
      // because Tab passes over them.
      for (const auto& [control, name] : names) {
        QCOMPARE(control->accessibleName(), QString::fromUtf8(name));
        if (!control->isEnabled())
          continue;
        QCOMPARE(dialog->focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Tab);
      }
      QVERIFY(dialog->OKBtn()->isDefault());
      // The Sun's velocity in the frame of the centre of mass: opposite to the Earth's pull.
      QVERIFY(dialog->Editvy()->text().startsWith(QLatin1Char('-')));
      QTest::keyClick(dialog, Qt::Key_Escape);
      QVERIFY(!dialog->isVisible());
    });
    // Once the modal run returns, Escape has left the dialog hidden with a Rejected result, and
    // the window is still ready to run.
    w_->OptionsEditParameters1()->trigger();
    QVERIFY(!w_->EditPForm()->isVisible());
    QCOMPARE(w_->EditPForm()->result(), int{QDialog::Rejected});
    QVERIFY(form->State().readyToRun);
  }

  void typedVelocityLimits() {
    TSimDataForm* form = SetUpWindow(2);
    // The Earth, body 2, is edited. s refers to the window's live state, so each check sees what
    // the dialog stored.
    TEditPForm* dialog = OpenDialog(form, 2);
    const SimulationState& s = form->State();
    // Refused values: the message, the dialog open on the edit, nothing stored.
    const double vx = s.velX[2];
    struct Refused {
      const char* typed;
      QString message;
    };
    // "-3,1E7" parses with the other separator yet is too fast, and "quick" fails as a number. The
    // recorder is cleared per case, so exactly one message is expected each time.
    for (const Refused& c : {Refused{"3.1e7", kSpeedTooLarge}, Refused{"-3,1E7", kSpeedTooLarge},
                             Refused{"quick", kInvalidFormat}}) {
      recorder_->Clear();
      Type(dialog->Editvx(), c.typed);
      QTest::keyClick(dialog->Editvx(), Qt::Key_Tab);
      QCOMPARE(recorder_->Messages().size(), size_t{1});
      QCOMPARE(recorder_->Messages()[0].text, c.message);
      QCOMPARE(recorder_->Messages()[0].kind, MsgKind::Error);
      QCOMPARE(dialog->focusWidget(), dialog->Editvx());
      QCOMPARE(s.velX[2], vx);
      // OK does not pass over the refused value.
      recorder_->Clear();
      // Clicking OK with the refused text still in the edit neither closes the dialog nor reports
      // again.
      dialog->OKBtn()->click();
      QVERIFY(dialog->isVisible());
      QVERIFY(recorder_->Messages().empty());
      QCOMPARE(s.velX[2], vx);
    }
    // The limit itself is taken at once, without OK.
    recorder_->Clear();
    // 3e7 lies exactly on the limit. It is taken on leaving the edit and formatted without
    // decimals, and Tab moves on to vy.
    Type(dialog->Editvx(), "3e7");
    QTest::keyClick(dialog->Editvx(), Qt::Key_Tab);
    QVERIFY(recorder_->Messages().empty());
    QCOMPARE(s.velX[2], 3e7);
    QCOMPARE(dialog->Editvx()->text(), QStringLiteral("30000000"));
    QCOMPARE(dialog->focusWidget(), dialog->Editvy());
  }

  void velocityRelativeToAnotherBody() {
    TSimDataForm* form = SetUpWindow(3);
    TEditPForm* dialog = OpenDialog(form, 2);
    const SimulationState& s = form->State();
    // With the Earth shown, the reference list leaves it out. Item 1 is therefore the Sun, body 1.
    QCOMPARE(Items(dialog->ComboBox2()), QStringList({"Center of Mass", "Sun", "Mars"}));
    Choose(dialog->ComboBox2(), 1);
    QCOMPARE(dialog->VelocityReference(), 1);
    // Shown relative to the Sun.
    QCOMPARE(dialog->Editvy()->text(), FormatVelocityText(s.velY[2] - s.velY[1], '.'));
    const double sunVx = s.velX[1];
    const double earthVy = s.velY[2];
    // Typing 0 relative to the Sun gives the Earth the Sun's vx. The Sun's own vx and the Earth's
    // vy stay as they were.
    Type(dialog->Editvx(), "0");
    QTest::keyClick(dialog->Editvx(), Qt::Key_Tab);
    QCOMPARE(s.velX[2], s.velX[1]);
    QCOMPARE(s.velX[1], sunVx);
    QCOMPARE(s.velY[2], earthVy);
    // 100 m/s faster than the Sun along x, then the relative speed doubled.
    Type(dialog->Editvx(), "100");
    QTest::keyClick(dialog->Editvx(), Qt::Key_Tab);
    QCOMPARE(s.velX[2], sunVx + 100);
    const double ux = s.velX[2] - s.velX[1];
    const double uy = s.velY[2] - s.velY[1];
    const double speed = std::sqrt(ux * ux + uy * uy);
    dialog->Editv()->setFocus();
    // The speed edit scales the relative velocity and keeps its direction, so typing twice the
    // relative speed doubles both relative components.
    Type(dialog->Editv(), QString::number(2 * speed, 'f', 3).toLatin1().constData());
    QTest::keyClick(dialog->Editv(), Qt::Key_Tab);
    // (The typed speed has three decimals.)
    QVERIFY(std::fabs((s.velX[2] - s.velX[1]) - 2 * ux) < 1e-6 * speed);
    // Three decimals of a speed near 30 km/s err by at most 0.0005 m/s, well inside 1e-6 · speed,
    // about 0.03.
    QVERIFY(std::fabs((s.velY[2] - s.velY[1]) - 2 * uy) < 1e-6 * speed);
    // Another body resets the reference to the centre of mass.
    Choose(dialog->ComboBox1(), 2);
    // Choosing Mars rebuilds the reference list without Mars and sets the reference back to the
    // centre of mass.
    QCOMPARE(dialog->VelocityReference(), 0);
    QCOMPARE(dialog->ComboBox2()->currentIndex(), 0);
    QCOMPARE(Items(dialog->ComboBox2()), QStringList({"Center of Mass", "Sun", "Earth"}));
  }

  void clicksSetTheVelocity() {
    TSimDataForm* form = SetUpWindow(2);
    TEditPForm* dialog = OpenDialog(form, 2);
    const SimulationState& s = form->State();
    // The Earth moves straight up the xy plane: its arrow points up.
    const double vy = s.velY[2];
    // Before the click, vy is positive and the arrow has a scale, so a click can be mapped to a
    // velocity.
    QVERIFY(vy > 0);
    QVERIFY(dialog->ArrowScale() > 0);
    // The click is 75 pixels above the centre, twice the 37.5-pixel arrow, so vy doubles and vx
    // goes to 0. The vy edit is refreshed to match.
    QTest::mouseClick(dialog->PaintBox1(), Qt::LeftButton, {}, QPoint(75, 0));
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(qFuzzyCompare(s.velY[2], 2 * vy));
    QCOMPARE(s.velX[2], 0.0);
    QCOMPARE(dialog->Editvy()->text(), FormatVelocityText(s.velY[2], '.'));

    // Past the speed limit: the message, nothing changes.
    Type(dialog->Editvy(), "2e7");
    // 2e7 is accepted as typed. The same click would double it to 4e7, beyond 3e7, so the click is
    // refused with a message and vy stays at 2e7.
    QTest::keyClick(dialog->Editvy(), Qt::Key_Tab);
    QCOMPARE(s.velY[2], 2e7);
    QTest::mouseClick(dialog->PaintBox1(), Qt::LeftButton, {}, QPoint(75, 0));
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].text,
             QStringLiteral("You have reached the maximum speed limit of 10% of the speed of "
                            "light.\nYou cannot increase the speed beyond this."));
    QCOMPARE(s.velY[2], 2e7);
    QVERIFY(dialog->isVisible());
  }

  void bodyAtRest() {
    TSimDataForm* form = SetUpWindow(2);
    TEditPForm* dialog = OpenDialog(form, 1);
    const SimulationState& s = form->State();
    // All three components of the Sun, body 1, are set to zero, leaving it with no direction.
    for (QLineEdit* edit : {dialog->Editvx(), dialog->Editvy(), dialog->Editvz()}) {
      Type(edit, "0");
      QTest::keyClick(edit, Qt::Key_Tab);
    }
    QCOMPARE(s.velY[1], 0.0);
    QCOMPARE(dialog->Editv()->text(), QStringLiteral("0"));
    // No arrow, no hint; a click says what to do instead.
    QCOMPARE(dialog->ArrowScale(), 0.0);
    QVERIFY(dialog->PaintBox1()->toolTip().isEmpty());
    // A click then gives an information message rather than an error, and leaves the velocity at
    // zero.
    QTest::mouseClick(dialog->PaintBox1(), Qt::LeftButton, {}, QPoint(75, 0));
    QCOMPARE(recorder_->Messages().size(), size_t{1});
    QCOMPARE(recorder_->Messages()[0].kind, MsgKind::Information);
    QCOMPARE(recorder_->Messages()[0].text,
             QStringLiteral("Set the velocity components manually for this zero-velocity body!"));
    QCOMPARE(s.velY[1], 0.0);
    // The speed edit has no direction to scale: the last Tab went into it, and it sent the focus
    // on to OK, read-only.
    QVERIFY(dialog->Editv()->isReadOnly());
    QCOMPARE(dialog->focusWidget(), dialog->OKBtn());
    // Typing a component gives it a velocity again.
    Type(dialog->Editvx(), "5");
    // A nonzero component restores the arrow, and the speed edit takes focus and input again.
    QTest::keyClick(dialog->Editvx(), Qt::Key_Tab);
    QCOMPARE(s.velX[1], 5.0);
    QVERIFY(dialog->ArrowScale() > 0);
    dialog->Editv()->setFocus();
    QVERIFY(!dialog->Editv()->isReadOnly());
    QCOMPARE(dialog->focusWidget(), dialog->Editv());
  }

  void viewChoicesOfOk() {
    TSimDataForm* form = SetUpWindow(3);
    // Body 0 opens on the usual choice. Plane item 3 is 3D, which enables distance and angle;
    // centre item 2 is Mars, body 3.
    TEditPForm* dialog = OpenDialog(form, 0);
    const ViewSettings& view = form->DisplaySettings();
    Choose(dialog->ComboBox4(), 3);
    QVERIFY(dialog->Edit5()->isEnabled());
    QVERIFY(dialog->Edit6()->isEnabled());
    dialog->ComboBox3()->setCurrentIndex(2);

    // Refused 3D fields: the message, the dialog open on the field, nothing stored anywhere.
    struct Refused {
      const char* distance;
      const char* angle;
      MessageId message;
      QLineEdit* focus;
    };
    // The distance is checked before the angle. In the angle cases the distance "2" passes, and
    // the focus goes to the angle field instead. Return in the distance field presses OK, the
    // default button.
    for (const Refused& c : {Refused{"0.1", "20", MessageId::ViewDistanceRange, dialog->Edit5()},
                             Refused{"far", "20", MessageId::InvalidViewDistance, dialog->Edit5()},
                             Refused{"2", "91", MessageId::ViewAngleRange, dialog->Edit6()},
                             Refused{"2", "up", MessageId::InvalidViewAngle, dialog->Edit6()}}) {
      recorder_->Clear();
      dialog->Edit5()->setText(QString::fromLatin1(c.distance));
      dialog->Edit6()->setText(QString::fromLatin1(c.angle));
      QTest::keyClick(dialog->Edit5(), Qt::Key_Return);
      QCOMPARE(recorder_->Messages().size(), size_t{1});
      QCOMPARE(recorder_->Messages()[0].text, QString::fromUtf8(ResourceString(c.message)));
      QVERIFY(dialog->isVisible());
      QCOMPARE(dialog->focusWidget(), c.focus);
      // The view keeps its starting values (no perspective, distance 0.5, angle 20, centre body
      // 0), and the Parameters page keeps item 0 for both.
      QVERIFY(!view.perspective);
      QCOMPARE(view.viewDistance, 0.5);
      QCOMPARE(view.viewAngle, 20.0);
      QCOMPARE(view.centreBody, 0);
      ParameterPage page;
      form->Parameters()->ReadPage(page);
      QCOMPARE(page.projectionItem, 0);
      QCOMPARE(page.positionItem, 0);
    }

    // Accepted: the view and the Parameters page follow; the caption names the view.
    recorder_->Clear();
    // " 2,5 " is trimmed and read with the other separator as 2.5, and the page stores it as
    // "2.5".
    dialog->Edit5()->setText(QStringLiteral(" 2,5 "));
    dialog->Edit6()->setText(QStringLiteral("-30"));
    dialog->OKBtn()->click();
    QVERIFY(recorder_->Messages().empty());
    QVERIFY(!dialog->isVisible());
    QVERIFY(view.perspective);
    // Plane item 3 becomes projectionPlane 4 and centre item 2 becomes body 3. A body centre sets
    // positionItem 1, with that body as the reference.
    QCOMPARE(view.projectionPlane, 4);
    QCOMPARE(view.viewDistance, 2.5);
    QCOMPARE(view.viewAngle, -30.0);
    QCOMPARE(view.centreBody, 3);
    QVERIFY(!view.centreOnCentreOfMass);
    ParameterPage page;
    form->Parameters()->ReadPage(page);
    QCOMPARE(page.projectionItem, 3);
    QCOMPARE(page.positionItem, 1);
    QCOMPARE(page.referenceBody, 3);
    QCOMPARE(page.viewDistanceText, std::string("2.5"));
    QCOMPARE(page.viewAngleText, std::string("-30"));
    // In 3D the velocity and acceleration vector commands are off, while orbit projection is on.
    QVERIFY(!w_->ViewVelocityVector1()->isEnabled());
    QVERIFY(!w_->ViewAccelerationVector1()->isEnabled());
    QVERIFY(w_->ViewOrbitProjection1()->isEnabled());
    QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - 3D view")));

    // Back to the centre of mass in xz.
    dialog = OpenDialog(form, 0);
    // Reopened, the dialog remembers the centre and shows the distance with two decimals. Item 1
    // is xz, which disables the distance again, and centre item 3 is the centre of mass. Return in
    // a combobox also presses OK.
    QCOMPARE(dialog->ComboBox3()->currentIndex(), 2);
    QCOMPARE(dialog->Edit5()->text(), QStringLiteral("2.50"));
    QCOMPARE(dialog->Edit6()->text(), QStringLiteral("-30"));
    Choose(dialog->ComboBox4(), 1);
    QVERIFY(!dialog->Edit5()->isEnabled());
    dialog->ComboBox3()->setCurrentIndex(3);
    QTest::keyClick(dialog->ComboBox3(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    // xz maps to projectionPlane 2 without perspective. The centre of mass gives centreBody 0 and
    // positionItem 0.
    QCOMPARE(view.projectionPlane, 2);
    QVERIFY(!view.perspective);
    QVERIFY(view.centreOnCentreOfMass);
    QCOMPARE(view.centreBody, 0);
    QVERIFY(w_->ViewVelocityVector1()->isEnabled());
    form->Parameters()->ReadPage(page);
    QCOMPARE(page.projectionItem, 1);
    QCOMPARE(page.positionItem, 0);
  }

  void okRecentresAndEscapeKeepsEdits() {
    TSimDataForm* form = SetUpWindow(2);
    const SimulationState& s = form->State();
    TEditPForm* dialog = OpenDialog(form, 2);
    // Return in the edit takes the value, then presses OK, which re-centres the velocities.
    Type(dialog->Editvx(), "1000");
    QTest::keyClick(dialog->Editvx(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int{QDialog::Accepted});
    // The total x momentum must fall below a millionth of the Earth's added momentum. If the Sun
    // was at rest along x, the Earth keeps m_sun/(m_sun + m_earth) ≈ 0.999997 of its 1000 m/s,
    // hence the range.
    QVERIFY(std::fabs(Momentum(s, s.velX)) < 1e-6 * s.mass[2] * 1000);
    QVERIFY(s.velX[2] > 990 && s.velX[2] < 1000);

    // The close box (Escape) keeps a velocity already taken, without re-centring; a text typed
    // but not yet taken is dropped without a message.
    dialog = OpenDialog(form, 2);
    Type(dialog->Editvx(), "5000");
    QTest::keyClick(dialog->Editvx(), Qt::Key_Tab);
    Type(dialog->Editvy(), "junk");
    QTest::keyClick(dialog->Editvy(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int{QDialog::Rejected});
    QVERIFY(recorder_->Messages().empty());
    QCOMPARE(s.velX[2], 5000.0);
    // The earlier re-centring left the Sun about −6·10²⁷ kg·m/s. The Earth at 5000 m/s adds about
    // 3·10²⁸, so the total stays near 2.4·10²⁸.
    QVERIFY(std::fabs(Momentum(s, s.velX)) > 1e20);
  }

  void clickOnABodyOpensTheDialog() {
    TSimDataForm* form = SetUpWindow(2);
    const ViewSettings& view = form->DisplaySettings();
    // lastScreenX and lastScreenY hold where body 2 was drawn. A click there runs the dialog
    // modally, so the queued lambda records the selected body and presses Escape to end the run.
    const QPoint earth(view.lastScreenX[2], view.lastScreenY[2]);
    int shown = 0;
    QTimer::singleShot(0, this, [&shown] {
      auto* dialog = qobject_cast<TEditPForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      shown = dialog->SelectedBody();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(form->PaintBox(), Qt::LeftButton, {}, earth);
    QCOMPARE(shown, 2);
    // Beside every body: nothing opens.
    QTest::mouseClick(form->PaintBox(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!w_->EditPForm()->isVisible());
  }

  void notWhileRunning() {
    TSimDataForm* form = SetUpWindow(2);
    // While running, the menu command is disabled, and Execute returns Rejected at once without
    // showing the dialog.
    w_->SimulationStart1Execute();
    QVERIFY(form->State().running);
    QVERIFY(!w_->OptionsEditParameters1()->isEnabled());
    QCOMPARE(w_->EditPForm()->Execute(*form), int{QDialog::Rejected});
    QVERIFY(!w_->EditPForm()->isVisible());
    // The same command is given again and the pause point awaited, so the run is at rest before
    // cleanup closes the window.
    w_->SimulationStart1Execute();
    QVERIFY(form->WaitForPausePoint());
  }

 private:
  TSimDataForm* SetUpWindow(int bodies) {
    // A new simulation window gets the bodies through its Parameters page, and OKBtnClick must
    // accept them, else the result is nullptr. The recorder is cleared so that setup messages
    // never count in a test.
    w_->FileNew1Execute();
    TSimDataForm* form = w_->ActiveSimWindow();
    form->Parameters()->WritePage(Bodies(bodies));
    if (!form->OKBtnClick())
      return nullptr;
    recorder_->Clear();
    return form;
  }

  /// Shows the dialog for `form` without waiting in it, with `body`'s velocity (0: the usual).
  TEditPForm* OpenDialog(TSimDataForm* form, int body) {
    // Prepare must succeed, else the result is nullptr. The window is made active so that focus
    // checks and key clicks reach it, and any messages from opening are cleared.
    TEditPForm* dialog = w_->EditPForm();
    if (!dialog->Prepare(*form, body))
      return nullptr;
    dialog->show();
    QApplication::setActiveWindow(dialog);
    recorder_->Clear();
    return dialog;
  }

  static QStringList Items(QComboBox* box) {
    QStringList items;
    for (int k = 0; k < box->count(); ++k)
      items << box->itemText(k);
    return items;
  }

  /// Chooses an item as the user does, with the keys.
  static void Choose(QComboBox* box, int item) {
    // item must be a valid index, because the loops stop only on reaching it. Each arrow key moves
    // one item.
    box->setFocus();
    while (box->currentIndex() < item)
      QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > item)
      QTest::keyClick(box, Qt::Key_Up);
  }

  /// Replaces an edit's text as typed keys do.
  static void Type(QLineEdit* edit, const char* text) {
    edit->setFocus();
    // Selecting everything first makes the typed keys replace the old text rather than insert into
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }

  test::MainWindowKit kit_;
  // These bind to the kit's own pointers, so they follow whatever each init's Open puts there.
  // kit_ must stay declared before them.
  std::unique_ptr<MessageRecorder>& recorder_ = kit_.recorder;
  std::unique_ptr<THovedVindu>& w_ = kit_.window;
};

QTEST_MAIN(EditParametersTest)
#include "test_editp.moc"
