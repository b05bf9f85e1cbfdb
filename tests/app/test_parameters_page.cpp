// The Parameters page: layout and its rearrangement with the number of bodies, the option
// handlers, the ready-made bodies, the cell checks, the colour column and the page's data.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <memory>

#include "ScopedLocale.h"
#include "app/BodyGrid.h"
#include "app/ParametersPage.h"
#include "app/PresetStrip.h"
#include "resources/ParameterPageStrings.h"
#include "view/QtColour.h"
#include "widgets/DialogRecorder.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

namespace {

// Controls that lie below the grid. Each extra body beyond the default two moves every one of them
// down by one row pitch of 18 px. Controls inside a group box move with their group, so they are
// not listed here.
const QStringList kMovingControls = {"Panel1",       "RadioGroup1",  "Edit1",     "RadioGroup3",
                                     "RadioGroup2",  "ComboBoxCM",   "SpinEdit2", "ComboBoxLegeme",
                                     "GroupBox3",    "GroupBox1",    "GroupBox2", "StaticText2",
                                     "RadioButton1", "RadioButton2", "OKBtn",     "AvbrytBtn"};

// Compared character for character with the shown message, so the \r line breaks and the space in
// "- ," are part of the expected text.
const QString kInvalidFormat = QStringLiteral(
    "Invalid number format.\rUse +, - , digits, decimal separator and E\re.g. -3.45E7");

/// The y of a point inside body row `row` of the grid's cell area [px].
int RowY(int row) {
  // Body row 1 starts at y 23 and rows are 18 px apart; the extra 5 px lands inside the row rather
  // than on its border. Row 1 gives 28, row 2 gives 46 and row 3 gives 64.
  return 23 + 18 * (row - 1) + 5;
}

// Lies between x 20 and x 68, which the drop tests treat as the edges of the name column where a
// drop does nothing.
constexpr int kNameX = 40;  // inside the name column [px]

/// Contrast ratio of two colours (1 to 21) after the relative luminance of sRGB.
double Contrast(const QColor& a, const QColor& b) {
  // Relative luminance weights the linearised red, green and blue channels. White scores 1 and
  // black scores 0.
  auto luminance = [](const QColor& c) {
    auto linear = [](double v) {
      v /= 255.0;
      // sRGB decoding: channel values at or below 0.04045 of full scale lie on a straight segment;
      // above it, the curve uses exponent 2.4.
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
  };
  const double la = luminance(a), lb = luminance(b);
  // The 0.05 added to both sides keeps black from dividing by zero. Black against white gives (1 +
  // 0.05) / (0 + 0.05) = 21; equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The rectangle of `w` in the coordinates of `ancestor`.
QRect RectIn(const QWidget* w, const QWidget* ancestor) {
  // Only the top-left corner needs mapping, because the size is the same in both coordinate
  // systems. `ancestor` must be one of w's ancestors for mapTo.
  return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size());
}

/// How many pixels of an item view's cell `cell` differ from its background [px]: the frame of
/// the current cell, or text.
int MarkedPixels(QAbstractItemView* view, const QRect& cell, const QColor& background) {
  // `cell` is in the viewport's logical coordinates. On a screen with a device pixel ratio above 1
  // the grabbed image has more pixels, so each point is scaled by the ratio before it is sampled.
  // Both edges of the rectangle are counted.
  const QImage image = view->viewport()->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  int marked = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      marked += QColor(image.pixel(qRound(x * ratio), qRound(y * ratio))) != background;
    }
  }
  return marked;
}

/// The accessible name of a widget as a screen reader gets it; a drop-down list, whose own
/// name is the item shown, is named by its label.
QString SpokenName(QWidget* w) {
  // A widget with no accessible interface has no spoken name, and an empty string is returned.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (a == nullptr) {
    return {};
  }
  // A combo box's own Name is the item it shows. The label is found through its Label relations,
  // and only the first related object that is a QLabel counts. With no such label the name is
  // empty.
  if (a->role() == QAccessible::ComboBox) {
    const auto labels = a->relations(QAccessible::Label);
    for (const auto& [label, relation] : labels) {
      if (qobject_cast<QLabel*>(label->object()) != nullptr) {
        return label->text(QAccessible::Name);
      }
    }
    return {};
  }
  return a->text(QAccessible::Name);
}

}  // namespace

// Each slot gets a fresh ParametersPage built over a fresh ViewSettings. Tests reach controls by
// object name and check layout, handlers, drag and keyboard entry, cell validation, accessibility
// and the page's read/write round trip.
class ParametersPageTest : public QObject {
  Q_OBJECT

 private:
  // The view settings the page writes its switches and body colours into. Tests read them straight
  // after a click, without pressing OK.
  ViewSettings view_;
  // Replaced in each init and destroyed in cleanup, so no test sees another's edits, body count or
  // focus.
  std::unique_ptr<ParametersPage> page_;

  // Fails the whole run with qFatal when a name is missing, so a renamed control stops every test
  // at once instead of crashing on a null pointer.
  template <class T>
  T* Find(const QString& name) const {
    T* w = page_->findChild<T*>(name);
    if (w == nullptr) {
      qFatal("control %s not found", qPrintable(name));
    }
    return w;
  }
  BodyGrid* Grid() const { return Find<BodyGrid>("StringGrid1"); }
  QSpinBox* Bodies() const { return Find<QSpinBox>("SpinEdit1"); }
  QString Cell(int c, int r) const { return Grid()->CellText(c, r); }
  // Key clicks, focus and grabbed pixels need a shown, active window. This waits until the window
  // system reports the page active.
  void ShowActive() {
    page_->show();
    QApplication::setActiveWindow(page_.get());
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
  }

 private Q_SLOTS:
  // Every test starts at the page's default of two bodies, at a fixed size of 560 × 520, so the
  // expected positions below hold.
  void init() {
    view_ = ViewSettings{};
    page_ = std::make_unique<ParametersPage>(view_);
    page_->resize(560, 520);
  }
  void cleanup() { page_.reset(); }

  // Expected top-left corners at the default two bodies, relative to each control's parent.
  void controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("StaticText1") << "StaticText1" << QPoint(9, 7);
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QPoint(110, 3);
    QTest::newRow("StringGrid1") << "StringGrid1" << QPoint(10, 35);
    // The colour column sits at the grid's right edge, less one 48 px column and 3 px: 10 + 514 −
    // 48 − 3 = 473. It starts below the 21 px title row plus 4 px: 35 + 21 + 4 = 60.
    QTest::newRow("StringGrid2") << "StringGrid2" << QPoint(10 + 514 - 48 - 3, 35 + 21 + 4);
    QTest::newRow("Bevel1") << "Bevel1" << QPoint(8, 33);
    QTest::newRow("Panel1") << "Panel1" << QPoint(8, 106);
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QPoint(8, 165);
    QTest::newRow("RadioGroup3") << "RadioGroup3" << QPoint(208, 165);
    QTest::newRow("RadioGroup2") << "RadioGroup2" << QPoint(312, 165);
    QTest::newRow("ComboBoxCM") << "ComboBoxCM" << QPoint(445, 182);
    QTest::newRow("SpinEdit2") << "SpinEdit2" << QPoint(396, 209);
    QTest::newRow("ComboBoxLegeme") << "ComboBoxLegeme" << QPoint(445, 210);
    QTest::newRow("GroupBox3") << "GroupBox3" << QPoint(8, 242);
    QTest::newRow("GroupBox1") << "GroupBox1" << QPoint(8, 284);
    QTest::newRow("GroupBox2") << "GroupBox2" << QPoint(8, 325);
    QTest::newRow("StaticText2") << "StaticText2" << QPoint(117, 380);
    QTest::newRow("RadioButton1") << "RadioButton1" << QPoint(289, 376);
    QTest::newRow("RadioButton2") << "RadioButton2" << QPoint(344, 376);
    QTest::newRow("OKBtn") << "OKBtn" << QPoint(8, 398);
    QTest::newRow("AvbrytBtn") << "AvbrytBtn" << QPoint(459, 398);
  }
  void controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QCOMPARE(Find<QWidget>(name)->pos(), place);
  }

  // For 5 bodies: grid height 5·18 + 21 + 5 = 116, colour column 89, bevel 121 and page height
  // 3·18 + 515 = 569. The grid width, 20 + 480 + 14 = 514, never changes.
  void gridSizesFollowTheBodyCount() {
    QSignalSpy heights(page_.get(), &ParametersPage::paramPageHeightChanged);
    for (int n : {2, 5, 10, 3}) {
      Bodies()->setValue(n);
      QCOMPARE(Grid()->height(), n * 18 + 21 + 5);
      QCOMPARE(Grid()->width(), 20 + 48 * 10 + 14);
      QCOMPARE(Find<QWidget>("StringGrid2")->height(), n * 18 - 1);
      QCOMPARE(Find<QWidget>("Bevel1")->height(), Grid()->height() + 5);
      QCOMPARE(page_->ParamPageHeight(), (n - 2) * 18 + 515);
      int shown = 0;
      for (int r = 1; r <= 10; ++r) {
        shown += Grid()->isRowHidden(r) ? 0 : 1;
      }
      QCOMPARE(shown, n);
      // The reference-body spin box offers only the rows that are shown.
      QCOMPARE(Find<QSpinBox>("SpinEdit2")->maximum(), n);
    }
    // The body count goes through 2, 5, 10 and 3. Setting 2 again changes nothing, so only three
    // height signals arrive, and the last is for 3 bodies: 18 + 515 = 533.
    QCOMPARE(heights.size(), 3);  // 2 was the value already
    QCOMPARE(heights.last().at(0).toInt(), 18 + 515);
  }

  // Positions are taken at two bodies, so going to 5 bodies must move each listed control by 3 ·
  // 18 = 54 px, and going back to 3 must leave them 18 px below their start.
  void controlsMoveByOneRowPitchPerBody() {
    QMap<QString, int> start;
    for (const QString& name : kMovingControls) {
      start[name] = Find<QWidget>(name)->y();
    }
    const int contentHeight = Find<QWidget>("ScrollBox1Content")->height();
    auto* graphs = Find<QCheckBox>("CheckBox4");
    graphs->setChecked(true);

    Bodies()->setValue(5);
    for (const QString& name : kMovingControls) {
      QCOMPARE(Find<QWidget>(name)->y(), start[name] + 3 * 18);
    }
    QCOMPARE(Find<QWidget>("ScrollBox1Content")->height(), contentHeight + 3 * 18);
    // At five bodies Graphs is switched off and unchecked. Going back to three enables it again
    // but does not restore the tick.
    QVERIFY(!graphs->isEnabled());
    QVERIFY(!graphs->isChecked());

    Bodies()->setValue(3);
    for (const QString& name : kMovingControls) {
      QCOMPARE(Find<QWidget>(name)->y(), start[name] + 18);
    }
    QVERIFY(graphs->isEnabled());
    QVERIFY(!graphs->isChecked());
    // Controls inside the groups keep their places in the group.
    QCOMPARE(Find<QWidget>("Edit5")->parentWidget()->objectName(), QString("GroupBox3"));
  }

  // Hiding a row by lowering the body count leaves its texts in place, so raising the count again
  // shows them unchanged.
  void rowsBeyondTheCountKeepTheirData() {
    Bodies()->setValue(4);
    Grid()->SetCellText(kColName, 4, "Far");
    Bodies()->setValue(2);
    QVERIFY(Grid()->isRowHidden(4));
    Bodies()->setValue(4);
    QCOMPARE(Cell(kColName, 4), QString("Far"));
  }

  void threeDFieldsOnlyForThreeD_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("xy") << 0 << false;
    QTest::newRow("xz") << 1 << false;
    QTest::newRow("yz") << 2 << false;
    QTest::newRow("3D") << 3 << true;
  }
  void threeDFieldsOnlyForThreeD() {
    QFETCH(int, item);
    QFETCH(bool, enabled);
    // Starting from 3D makes every row, including xy, a real change of projection. For the 3D row
    // itself the second click changes nothing.
    Find<QRadioButton>("RadioGroup3Item3")->click();                      // from 3D ...
    Find<QRadioButton>(QString("RadioGroup3Item%1").arg(item))->click();  // ... to the item
    for (const char* name : {"StaticText7", "Edit5", "StaticText8", "Edit6"}) {
      QCOMPARE(Find<QWidget>(name)->isEnabled(), enabled);
    }
  }

  // Switching to 3D reports false. After SetLastSetupPerspective(true), switching back to a plane
  // reports true, giving exactly two signals in that order.
  void projectionReportsTheOrbitProjectionAction() {
    QSignalSpy allowed(page_.get(), &ParametersPage::orbitProjectionAllowed);
    Find<QRadioButton>("RadioGroup3Item3")->click();
    page_->SetLastSetupPerspective(true);
    Find<QRadioButton>("RadioGroup3Item1")->click();
    QCOMPARE(allowed.size(), 2);
    QCOMPARE(allowed.at(0).at(0).toBool(), false);
    QCOMPARE(allowed.at(1).at(0).toBool(), true);
  }

  void scaleAndPositionEnableTheirFields() {
    auto* edit1 = Find<QLineEdit>("Edit1");
    QVERIFY(!edit1->isEnabled());
    // The scale field is usable only with scale option 1.
    Find<QRadioButton>("RadioGroup1Item1")->click();
    QVERIFY(edit1->isEnabled());
    Find<QRadioButton>("RadioGroup1Item0")->click();
    QVERIFY(!edit1->isEnabled());

    // Position option 1 enables the reference-body choice and disables the centre-of-mass place
    // and the three centre-of-mass velocity fields; option 0 reverses all of these.
    Find<QRadioButton>("RadioGroup2Item1")->click();
    QVERIFY(Find<QWidget>("SpinEdit2")->isEnabled());
    QVERIFY(Find<QWidget>("ComboBoxLegeme")->isEnabled());
    for (const char* name : {"ComboBoxCM", "Edit2", "Edit3", "Edit4"}) {
      QVERIFY2(!Find<QWidget>(name)->isEnabled(), name);
    }
    Find<QRadioButton>("RadioGroup2Item0")->click();
    QVERIFY(!Find<QWidget>("SpinEdit2")->isEnabled());
    QVERIFY(!Find<QWidget>("ComboBoxLegeme")->isEnabled());
    for (const char* name : {"ComboBoxCM", "Edit2", "Edit3", "Edit4"}) {
      QVERIFY2(Find<QWidget>(name)->isEnabled(), name);
    }
  }

  void backgroundAndStellarPhotoExcludeEachOther() {
    auto* stellar = Find<QCheckBox>("CheckBox2");
    auto* black = Find<QRadioButton>("RadioButton1");
    auto* white = Find<QRadioButton>("RadioButton2");
    // The stellar photo and a white background exclude each other. Switching either one on
    // disables the other, and switching it off enables the other again.
    stellar->click();
    QVERIFY(view_.showStellarBackground);
    QVERIFY(!white->isEnabled());
    stellar->click();
    QVERIFY(!view_.showStellarBackground);
    QVERIFY(white->isEnabled());

    white->click();
    QVERIFY(white->isChecked());
    QVERIFY(!black->isChecked());
    QVERIFY(!stellar->isEnabled());
    black->click();
    QVERIFY(!white->isChecked());
    QVERIFY(stellar->isEnabled());
  }

  void switchesWriteTheViewAtOnce() {
    // The checkbox has the opposite sense to the field: unticking "Scaled Size" sets
    // enlargeSmallBodies.
    Find<QCheckBox>("CheckBox1")->click();  // "Scaled Size: " off
    QVERIFY(view_.enlargeSmallBodies);
    Find<QCheckBox>("CheckBox3")->click();
    QVERIFY(view_.showCoordinateSystem);
    Find<QCheckBox>("CheckBox1")->click();
    QVERIFY(!view_.enlargeSmallBodies);
  }

  void presetNamesComeFromTheHints() {
    const QStringList names = {"Sun",   "Mercury",   "Venus",  "Earth",  "Moon",
                               "Mars",  "Jupiter",   "Saturn", "Uranus", "Neptune",
                               "Pluto", "Satellite", "Rocket"};
    auto* strip = Find<PresetStrip>("Panel1");
    // Preset tags run from 1 to kPresetCount, and tag n is names[n − 1]; the Moon is tag 5 and
    // Saturn tag 8. The same text is the handle's accessible name.
    for (int tag = 1; tag <= kPresetCount; ++tag) {
      QCOMPARE(PresetName(tag), names[tag - 1]);
      QCOMPARE(strip->Handle(tag)->accessibleName(), names[tag - 1]);
    }
    // The hint says how to place the body with the mouse and from the keyboard.
    QCOMPARE(strip->Handle(5)->toolTip(),
             QString("Click on a body and drag it to a name field. This is the Moon.\n"
                     "Press Space to put it on the current row of the grid."));
    // Handles are not all the same size: the satellite (12) and the rocket (13) differ from the
    // square sun (1).
    QCOMPARE(strip->Handle(12)->size(), QSize(36, 27));
    QCOMPARE(strip->Handle(13)->size(), QSize(30, 38));
    QCOMPARE(strip->Handle(1)->size(), QSize(30, 30));
  }

  // The ready-made numbers are written with the decimal separator of the running locale.
  void moonDropFillsTheRow_data() {
    // Each row gives the locale and the texts the Moon's mass, its x and the Venus x must then
    // show.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("venusX");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "7.35E22"
                           << "3.84E5"
                           << "1.082E8";
    QTest::newRow("nb_NO") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway) << "7,35E22"
                           << "3,84E5"
                           << "1,082E8";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "7,35E22"
                           << "3,84E5"
                           << "1,082E8";
  }
  void moonDropFillsTheRow() {
    QFETCH(QLocale, locale);
    QFETCH(QString, mass);
    QFETCH(QString, x);
    QFETCH(QString, venusX);
    // The expected separator depends on the locale set here.
    const test::ScopedLocale scoped(locale);
    // Dropping tag 5 (the Moon) inside the name column of row 2 fills all nine fields of that row.
    // It also sets body 2's colour, while row 1 and body 1's colour stay as they were.
    page_->StringGrid1DragDrop(kNameX, RowY(2), 5);
    const QStringList expected = {"Moon", mass, "1738", x, "0", "0", "0", "1020", "0"};
    for (int c = kColName; c <= kColVz; ++c) {
      QCOMPARE(Cell(c, 2), expected[c - kColName]);
    }
    QCOMPARE(view_.bodyColour[2], RgbColour(255, 255, 187));
    QCOMPARE(view_.bodyColour[1], kDefaultBodyColours[1]);
    QVERIFY(Cell(kColName, 1).isEmpty());

    // A second drop on row 1 overwrites it with Venus (tag 3).
    page_->StringGrid1DragDrop(kNameX, RowY(1), 3);
    QCOMPARE(Cell(kColName, 1), QString("Venus"));
    QCOMPARE(Cell(kColX, 1), venusX);
  }

  void dropOutsideTheNameColumnOrRowsDoesNothing_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // x 20 and x 68 are the edges of the name column and count as outside it. Row 3 is refused
    // while only two bodies are shown, and y 2 lies in the title row.
    QTest::newRow("number column") << 10 << RowY(1);
    QTest::newRow("left edge of the names") << 20 << RowY(1);
    QTest::newRow("right edge of the names") << 68 << RowY(1);
    QTest::newRow("mass column") << 90 << RowY(1);
    QTest::newRow("row 3 of two") << kNameX << RowY(3);
    QTest::newRow("above the rows") << kNameX << 2;
  }
  void dropOutsideTheNameColumnOrRowsDoesNothing() {
    QFETCH(int, x);
    QFETCH(int, y);
    // The whole grid and every body colour are compared before and after, so any partial write
    // would fail the test.
    ParameterPage before;
    page_->ReadPage(before);
    page_->StringGrid1DragDrop(x, y, 5);
    ParameterPage after;
    page_->ReadPage(after);
    QVERIFY(before.grid == after.grid);
    QVERIFY(view_.bodyColour == kDefaultBodyColours);
  }

  void droppedHandleReachesTheGrid() {
    // The drop handler's data path (the application routes drop events only during a drag).
    // The drop point is one of the view's viewport, below the title row.
    const QPoint onName = Grid()->visualItemRect(Grid()->Cell(kColName, 2)).center();
    QMimeData other;
    other.setText("Earth");
    // Only data under kPresetMimeType is accepted; plain text naming a body is refused. The
    // payload "4" is the tag of the Earth.
    QVERIFY(!Grid()->DropPresetData(&other, onName));
    QMimeData mime;
    mime.setData(kPresetMimeType, "4");
    QVERIFY(Grid()->DropPresetData(&mime, onName));
    QCOMPARE(Cell(kColName, 2), QString("Earth"));
    QCOMPARE(view_.bodyColour[2], RgbColour(0, 0, 255));
  }

  void longTextsStayInsideTheirCells() {
    // A long number is clipped to its cell, shown whole as its tooltip and while it is edited.
    ShowActive();
    // Both texts are wider than a cell. Each is checked against the cell to its left, where
    // right-aligned overflow would show.
    const QString x = "145500654", y = "-1.2345678E8";
    Grid()->SetCellText(kColX, 1, x);
    Grid()->SetCellText(kColY, 2, y);
    const QImage image = Grid()->viewport()->grab().toImage();
    const struct {
      int column, row;
      QColor background;
    } neighbours[] = {{kColRadius, 1, QColor(198, 255, 198)}, {kColX, 2, QColor(255, 255, 213)}};
    for (const auto& n : neighbours) {
      // Shrunk by one pixel on the top and left and two on the bottom and right, so grid lines and
      // the cell frame are not counted.
      const QRect cell =
          Grid()->visualItemRect(Grid()->Cell(n.column, n.row)).adjusted(1, 1, -2, -2);
      int foreign = 0;
      for (int py = cell.top(); py <= cell.bottom(); ++py) {
        for (int px = cell.left(); px <= cell.right(); ++px) {
          foreign += QColor(image.pixel(px * image.devicePixelRatio(),
                                        py * image.devicePixelRatio())) != n.background;
        }
      }
      QVERIFY2(foreign == 0, qPrintable(QString("%1 pixels of another cell's text in (%2, %3)")
                                            .arg(foreign)
                                            .arg(n.column)
                                            .arg(n.row)));
    }
    QCOMPARE(Grid()->Cell(kColX, 1)->data(Qt::ToolTipRole).toString(), x);
    QCOMPARE(Grid()->Cell(kColY, 2)->data(Qt::ToolTipRole).toString(), y);
    // An empty cell has no tooltip.
    QVERIFY(Grid()->Cell(kColZ, 1)->data(Qt::ToolTipRole).isNull());

    // The editor of a number grows to the left from its cell's right edge, and with the text.
    const QRect cell = Grid()->visualItemRect(Grid()->Cell(kColY, 2));
    Grid()->SelectCell(kColY, 2);
    Grid()->editItem(Grid()->Cell(kColY, 2));
    auto* editor = Grid()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), y);
    // The editor opens wide enough for the whole text, with its right edge on the cell's right
    // edge.
    QVERIFY(editor->width() >= editor->fontMetrics().horizontalAdvance(y));
    QCOMPARE(editor->geometry().right(), cell.right());
    const int before = editor->width();
    // The cursor goes to the end before typing, so "0000" lengthens the text; the editor must
    // widen while its right edge stays put. Escape then leaves the cell unchanged.
    editor->end(false);
    QTest::keyClicks(editor, "0000");
    QVERIFY(editor->width() > before);
    QCOMPARE(editor->geometry().right(), cell.right());
    QTest::keyClick(editor, Qt::Key_Escape);
  }

  void theWholeSetUpGoesByKeyboard() {
    ShowActive();
    // Two colour answers are queued and used in the order the dialogs open: the first goes to body
    // 2 and the second to body 1 below.
    DialogRecorder dialogs;
    dialogs.AnswerColour(QColor(10, 20, 30));
    dialogs.AnswerColour(QColor(10, 20, 30));
    auto asked = [&] { return dialogs.Asked(DialogKind::Colour); };
    auto* colours = Find<ColourColumn>("StringGrid2");
    Bodies()->setFocus(Qt::TabFocusReason);
    auto focus = [] { return QApplication::focusWidget(); };
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
      QTest::keyClick(focus(), k, m);
    };
    auto type = [&](const QString& text) {  // each key to the widget that has the focus then
      for (const QChar c : text) {
        QTest::keyClick(focus(), c.toLatin1());
      }
    };

    // The arrows change the number of bodies, one step each, and leave the focus there.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    // The count goes 2 → 3 → 4 → 3 and then 2, one step per arrow key.
    QCOMPARE(Bodies()->value(), 3);
    QCOMPARE(focus(), static_cast<QWidget*>(Bodies()));
    key(Qt::Key_Down);
    QCOMPARE(Bodies()->value(), 2);

    // Tab from the number of bodies enters the grid at row 1, Name; typing starts editing.
    key(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget*>(Grid()));
    QCOMPARE(Grid()->CurrentBodyRow(), 1);
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColName));
    // The current cell shows where typing goes.
    const QRect name = Grid()->visualItemRect(Grid()->Cell(kColName, 1));
    // A frame on the current cell makes more pixels differ from the background than one pixel row
    // of the cell holds.
    QVERIFY(MarkedPixels(Grid(), name, Qt::black) > name.width());
    type("Sun");
    QVERIFY(Grid()->InEditorMode());
    // Tab takes the name and leaves the grid for the colour column, which opens no dialog.
    key(Qt::Key_Tab);
    QCOMPARE(Cell(kColName, 1), QString("Sun"));
    // Moving onto the colour column by Tab, arrows and Backtab opens no dialog; asked() is still 0
    // afterwards.
    QCOMPARE(focus(), static_cast<QWidget*>(colours));
    const QRect first = colours->visualItemRect(colours->item(0, 0));
    QVERIFY(MarkedPixels(colours, first, ToQColor(view_.bodyColour[1])) > first.width());
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget*>(Find<PresetStrip>("Panel1")->Handle(1)));
    key(Qt::Key_Backtab);
    QCOMPARE(focus(), static_cast<QWidget*>(colours));
    QCOMPARE(asked(), 0);

    // Back in the grid the arrows move between the cells.
    key(Qt::Key_Backtab);
    QCOMPARE(focus(), static_cast<QWidget*>(Grid()));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    QCOMPARE(Grid()->CurrentBodyRow(), 2);
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColMass));
    // Typed with a comma on purpose. The keyboard is checked for moving between cells and
    // committing the text.
    type("5,98E24");
    // Enter takes the typed text; it runs no set-up while a cell is being edited.
    QSignalSpy ok(page_.get(), &ParametersPage::okClicked);
    // Return on an open cell editor only commits the text; okClicked must not fire even after
    // pending events run.
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(ok.size(), 0);
    QCOMPARE(Cell(kColMass, 2), QString("5,98E24"));
    QCOMPARE(focus(), static_cast<QWidget*>(Grid()));
    // Only two body rows exist, so Down on row 2 stays on row 2.
    key(Qt::Key_Down);  // there are two rows
    QCOMPARE(Grid()->CurrentBodyRow(), 2);
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColName));
    key(Qt::Key_Left);  // the numbers are titles, not cells
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColName));

    // Right from the last velocity reaches the colour cell of the row; Space or Enter there asks
    // for a colour, Left goes back.
    key(Qt::Key_Down);
    // Eight steps right lead from Name to vz. One more right leaves the grid for the colour
    // column, on the same body (row index 1 is body 2).
    for (int c = kColName; c < kColVz; ++c) {
      key(Qt::Key_Right);
    }
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColVz));
    key(Qt::Key_Right);
    QCOMPARE(focus(), static_cast<QWidget*>(colours));
    QCOMPARE(colours->currentRow(), 1);
    QCOMPARE(asked(), 0);
    // Space asks for a colour and stores the first queued answer for body 2. Return on body 1 then
    // uses the second answer.
    key(Qt::Key_Space);
    QCOMPARE(asked(), 1);
    QCOMPARE(view_.bodyColour[2], RgbColour(10, 20, 30));
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    QCOMPARE(asked(), 2);
    QCOMPARE(view_.bodyColour[1], RgbColour(10, 20, 30));
    key(Qt::Key_Down);
    // Left from the colour column returns to the grid on the same row, at vz.
    key(Qt::Key_Left);
    QCOMPARE(focus(), static_cast<QWidget*>(Grid()));
    QCOMPARE(Grid()->CurrentBodyRow(), 2);
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColVz));

    // Space on a ready-made body puts it on the grid's current row.
    for (int k = 0; k < 4; ++k) {  // the colour column, the Sun, Mercury, Venus
      key(Qt::Key_Tab);
    }
    QCOMPARE(focus(), static_cast<QWidget*>(Find<PresetStrip>("Panel1")->Handle(3)));
    // A preset placed by keyboard goes to the grid's current row (row 2), not to row 1, and opens
    // no colour dialog.
    key(Qt::Key_Space);
    QCOMPARE(Cell(kColName, 2), QString("Venus"));
    QCOMPARE(Cell(kColName, 1), QString("Sun"));
    QCOMPARE(asked(), 2);
  }

  void screenReadersHearTitlesAndNames() {
    ShowActive();
    // The grid's titles are its column and row headers, not a row of cells.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
    QVERIFY(grid != nullptr && grid->tableInterface() != nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    // The 10 columns run from Name to Color. The number column is a row header, not a cell column.
    QCOMPARE(table->columnCount(), 10);
    const QStringList titles = {"Name",   "m (kg)",   "r (km)",   "x (km)",   "y (km)",
                                "z (km)", "vx (m/s)", "vy (m/s)", "vz (m/s)", "Color"};
    Grid()->SetCellText(kColMass, 1, "1,99E30");
    for (int c = 0; c < 10; ++c) {
      QAccessibleInterface* cell = table->cellAt(0, c);
      QVERIFY(cell != nullptr && cell->tableCellInterface() != nullptr);
      const auto headers = cell->tableCellInterface()->columnHeaderCells();
      QCOMPARE(headers.size(), 1);
      QCOMPARE(headers.first()->text(QAccessible::Name), titles[c]);
      const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
      QCOMPARE(rowHeaders.size(), 1);
      // Each cell's row header is its body number, so body 1's cells all name "1".
      QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QString("1"));
    }
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString("1,99E30"));

    // Each colour cell is named after its body and colour, and follows a change of colour.
    QAccessibleInterface* colours =
        QAccessible::queryAccessibleInterface(Find<ColourColumn>("StringGrid2"));
    QVERIFY(colours != nullptr && colours->tableInterface() != nullptr);
    QCOMPARE(colours->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QString("Body 1 colour: yellow"));
    QCOMPARE(colours->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
             QString("Body 2 colour: blue"));
    // Dropping the Moon changes body 1's colour, and the accessible name of its colour cell
    // follows it.
    page_->StringGrid1DragDrop(kNameX, RowY(1), 5);  // the Moon
    QCOMPARE(colours->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QString("Body 1 colour: light yellow"));

    // The two drop-down lists are labelled; no name ends in a colon or a space.
    QCOMPARE(SpokenName(Find<QComboBox>("ComboBoxCM")), QString("Place of the center of mass"));
    QCOMPARE(SpokenName(Find<QComboBox>("ComboBoxLegeme")), QString("Place of the body"));
    int named = 0;
    for (QWidget* w : page_->findChildren<QWidget*>()) {
      const QString name = SpokenName(w);
      QVERIFY2(!name.endsWith(':') && !name.endsWith(' '),
               qPrintable(w->objectName() + ": \"" + name + "\""));
      named += name.isEmpty() ? 0 : 1;
    }
    // At least 40 named widgets, so the colon and space check covers more than a handful of
    // labels.
    QVERIFY(named >= 40);

    // Every stop of the tab chain has a name: containers stay out of it.
    Bodies()->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> visited;
    // Follows the focus chain from the body count until it comes back to a widget already seen or
    // runs out. Only widgets that Tab would really stop on must have a name.
    for (QWidget* w = Bodies(); w != nullptr && !visited.contains(w); w = w->nextInFocusChain()) {
      visited.insert(w);
      const bool stop = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                        w->isVisibleTo(page_.get()) && page_->isAncestorOf(w) &&
                        w->focusProxy() == nullptr;
      if (stop) {
        QVERIFY2(
            !SpokenName(w).isEmpty(),
            qPrintable(
                QString("%1 (%2) has no name").arg(w->objectName(), w->metaObject()->className())));
      }
    }
    // More than 30 widgets visited shows the walk went round the page rather than ending at once.
    QVERIFY(visited.size() > 30);
  }

  void colourNamesForScreenReaders() {
    const struct {
      Colour colour;
      const char* name;
    } cases[] = {
        {RgbColour(255, 255, 0), "yellow"},  {RgbColour(0, 0, 255), "blue"},
        {RgbColour(255, 255, 255), "white"}, {RgbColour(0, 128, 128), "teal"},
        {RgbColour(255, 0, 255), "fuchsia"}, {RgbColour(128, 0, 0), "maroon"},
        {RgbColour(255, 128, 0), "orange"},  {RgbColour(255, 255, 187), "light yellow"},
        {RgbColour(128, 128, 128), "grey"},  {RgbColour(239, 239, 241), "white"},
        {RgbColour(250, 10, 5), "red"},      {RgbColour(0, 0, 100), "navy"},
    };
    // Colours that are close to a named colour take its name: (239, 239, 241) is white, (250, 10,
    // 5) red and (0, 0, 100) navy.
    for (const auto& c : cases) {
      QCOMPARE(ColourName(c.colour), QString(c.name));
    }
    QCOMPARE(ColourCellName(3, RgbColour(255, 0, 0)), QString("Body 3 colour: red"));
  }

  void optionsNeitherOverlapNorHideTheirTexts() {
    ShowActive();
    QWidget* content = Find<QWidget>("ScrollBox1Content");
    // The items of each option group stand apart, each with room for its text.
    for (const char* group : {"RadioGroup1", "RadioGroup2", "RadioGroup3"}) {
      const auto items = Find<QGroupBox>(group)->findChildren<QRadioButton*>();
      QVERIFY(items.size() >= 2);
      for (int i = 0; i < items.size(); ++i) {
        QVERIFY2(items[i]->width() >= items[i]->sizeHint().width(),
                 qPrintable(items[i]->objectName()));
        QVERIFY2(Find<QGroupBox>(group)->rect().contains(items[i]->geometry()),
                 qPrintable(items[i]->objectName()));
        for (int j = i + 1; j < items.size(); ++j) {
          QVERIFY2(!items[i]->geometry().intersects(items[j]->geometry()),
                   qPrintable(items[i]->objectName() + " / " + items[j]->objectName()));
        }
      }
    }
    // The fields beside the items leave their texts in sight, "Window Width (km) :" with its
    // colon.
    const struct {
      const char* item;
      const char* field;
    } besides[] = {{"RadioGroup1Item1", "Edit1"},
                   {"RadioGroup2Item0", "ComboBoxCM"},
                   {"RadioGroup2Item1", "SpinEdit2"}};
    for (const auto& b : besides) {
      auto* item = Find<QRadioButton>(b.item);
      // The text area is the button's preferred size, not its actual width, so a field beside it
      // must leave room for the whole label, colon included.
      const QRect text(item->mapTo(content, QPoint(0, 0)), item->sizeHint());
      const QRect field = RectIn(Find<QWidget>(b.field), content);
      QVERIFY2(!text.intersects(field), b.field);
      // The field must lie inside the button's group, or at least start no further left than the
      // group does.
      QVERIFY2(RectIn(item->parentWidget(), content).contains(field) ||
                   field.left() >= RectIn(item->parentWidget(), content).left(),
               b.field);
    }
    QVERIFY(RectIn(Find<QGroupBox>("RadioGroup1"), content)
                .contains(RectIn(Find<QWidget>("Edit1"), content)));
  }

  void disabledLabelsCanBeRead() {
    // "View Distance:" and "View Angle: " are disabled outside 3D; their grey stands out from
    // the page's blue.
    ShowActive();
    for (const char* name : {"StaticText7", "StaticText8"}) {
      auto* label = Find<QLabel>(name);
      QVERIFY(!label->isEnabled());
      const QImage image = label->grab().toImage();
      // The page's blue. A best ratio of 4.5 or more means the darkest pixel of the disabled text
      // stands out enough against it. The ratio starts at 1, the value for identical colours.
      const QColor page(151, 185, 240);
      double best = 1.0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          best = std::max(best, Contrast(QColor(image.pixel(x, y)), page));
        }
      }
      QVERIFY2(best >= 4.5, qPrintable(QString("%1: contrast %2").arg(name).arg(best)));
    }
  }

  void keyboardPutsAPresetOnTheCurrentRow() {
    ShowActive();
    Bodies()->setValue(3);
    // The current cell is on row 3, so Space on Saturn (tag 8) must fill row 3 and leave row 2
    // empty.
    Grid()->SelectCell(kColMass, 3);
    PresetHandle* saturn = Find<PresetStrip>("Panel1")->Handle(8);
    saturn->setFocus();
    QTest::keyClick(saturn, Qt::Key_Space);
    QCOMPARE(Cell(kColName, 3), QString("Saturn"));
    QCOMPARE(Cell(kColMass, 3), QString("5.69E26"));  // the test runs with a decimal point
    QVERIFY(Cell(kColName, 2).isEmpty());
  }

  void leavingAnEditedCellChecksIt_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("rejected");
    // Each row gives a column, the typed text and whether leaving the cell refuses it. The p+ form
    // passes in the x column, while P+ in the y column is refused; the name column takes any text.
    QTest::newRow("two separators") << int(kColMass) << "1,5,3" << true;
    QTest::newRow("letters") << int(kColVy) << "fast" << true;
    QTest::newRow("comma decimal") << int(kColMass) << "1,5" << false;
    QTest::newRow("relative x") << int(kColX) << "p+100" << false;
    QTest::newRow("relative y") << int(kColY) << "P+100" << true;
    QTest::newRow("name is free text") << int(kColName) << "1,5,3" << false;
  }
  void leavingAnEditedCellChecksIt() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, rejected);
    ShowActive();
    MessageRecorder recorder;
    BodyGrid* grid = Grid();
    grid->SelectCell(column, 2);
    grid->editItem(grid->Cell(column, 2));
    auto* editor = grid->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    editor->setText(typed);
    // Tab leaves the edited cell, which triggers the check.
    QTest::keyClick(editor, Qt::Key_Tab);

    if (rejected) {
      // A refusal shows one error message and empties the cell. The focus, the current cell and a
      // single selection stay on the refused cell, so the user can type again at once.
      QCOMPARE(recorder.Messages().size(), size_t{1});
      QCOMPARE(recorder.Messages()[0].text, kInvalidFormat);
      QCOMPARE(recorder.Messages()[0].kind, MsgKind::Error);
      QVERIFY(Cell(column, 2).isEmpty());
      QCOMPARE(grid->CurrentBodyRow(), 2);
      QCOMPARE(grid->CurrentGridColumn(), column);
      QCOMPARE(grid->selectedItems().size(), 1);
      QVERIFY(grid->hasFocus());
    } else {
      QVERIFY(recorder.Messages().empty());
      QCOMPARE(Cell(column, 2), typed);
    }
  }

  void destroyingThePageWithAnOpenEditorChecksNothing() {
    ShowActive();
    MessageRecorder recorder;
    Grid()->SelectCell(kColMass, 1);
    Grid()->editItem(Grid()->Cell(kColMass, 1));
    auto* editor = Grid()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    editor->setText("not a number");
    // Destroying the page with invalid text in an open editor must not show a message.
    page_.reset();
    QVERIFY(recorder.Messages().empty());
  }

  void clickRechecksTheBodyCells() {
    ShowActive();
    Bodies()->setValue(3);
    Grid()->SetCellText(kColRadius, 2, "x1");
    // Three texts are planted without an editor. The one in vz must survive the click unchecked,
    // and "7" is a valid mass.
    Grid()->SetCellText(kColVz, 3, "bad");  // vz is not re-checked
    Grid()->SetCellText(kColMass, 3, "7");
    MessageRecorder recorder;
    const QRect cell = Grid()->visualItemRect(Grid()->Cell(kColMass, 1));
    // A mouse click on the grid rechecks the cells. It reports only one message, for radius on row
    // 2, empties that cell and moves the current cell there.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(recorder.Messages().size(), size_t{1});
    QCOMPARE(recorder.Messages()[0].text, kInvalidFormat);
    QVERIFY(Cell(kColRadius, 2).isEmpty());
    QCOMPARE(Cell(kColVz, 3), QString("bad"));
    QCOMPARE(Cell(kColMass, 3), QString("7"));
    QCOMPARE(Grid()->CurrentBodyRow(), 2);
    QCOMPARE(Grid()->CurrentGridColumn(), int(kColRadius));
    // After a refusal the grid keeps its editor shown, and changing the body count turns this off
    // again.
    QVERIFY(Grid()->AlwaysShowEditor());
    Bodies()->setValue(4);
    QVERIFY(!Grid()->AlwaysShowEditor());
  }

  void focusGoesToTheNamedField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("scale") << int(FocusField::ScaleEdit) << "Edit1";
    QTest::newRow("view distance") << int(FocusField::ViewDistanceEdit) << "Edit5";
    QTest::newRow("view angle") << int(FocusField::ViewAngleEdit) << "Edit6";
    QTest::newRow("vx") << int(FocusField::CmVelXEdit) << "Edit2";
    QTest::newRow("vy") << int(FocusField::CmVelYEdit) << "Edit3";
    QTest::newRow("vz") << int(FocusField::CmVelZEdit) << "Edit4";
    QTest::newRow("grid") << int(FocusField::GridCell) << "StringGrid1";
  }
  void focusGoesToTheNamedField() {
    QFETCH(int, field);
    QFETCH(QString, name);
    ShowActive();
    // Scale option 1 and the 3D projection enable Edit1, Edit5 and Edit6. The focus is put on OK
    // first, so a move to the named field shows.
    Find<QRadioButton>("RadioGroup1Item1")->click();
    Find<QRadioButton>("RadioGroup3Item3")->click();
    Find<QPushButton>("OKBtn")->setFocus();
    Message message;
    message.focus = static_cast<FocusField>(field);
    message.column = kColY;
    message.row = 2;
    page_->FocusField(message);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(name));
    // For a grid cell the message's column and row choose the cell as well as the widget.
    if (message.focus == FocusField::GridCell) {
      QCOMPARE(Grid()->CurrentBodyRow(), 2);
      QCOMPARE(Grid()->CurrentGridColumn(), int(kColY));
    }
  }

  void pageRoundTrip() {
    ParameterPage in;
    in.bodyCount = 4;
    // Every row is filled, including the six rows hidden at four bodies, so hidden data must come
    // back too.
    for (int r = 1; r <= 10; ++r) {
      for (int c = kColName; c <= kColColour; ++c) {
        in.grid[r][c] = QString("r%1c%2").arg(r).arg(c).toStdString();
      }
    }
    in.scaleItem = 1;
    in.scaleText = "1,5E6";
    in.projectionItem = 3;
    in.positionItem = 1;
    in.referenceBody = 3;
    in.anchorCentreOfMassItem = 2;
    in.anchorBodyItem = 3;
    in.viewDistanceText = "2";
    in.viewAngleText = "-45";
    in.scaledSize = false;
    in.coordinateSystem = true;
    in.stellarBackground = false;
    in.cmVelText = {"1", "-2", "3,5"};
    in.blackBackground = false;
    page_->WritePage(in);

    ParameterPage out;
    page_->ReadPage(out);
    QCOMPARE(out.bodyCount, 4);
    for (int r = 1; r <= 10; ++r) {
      for (int c = kColName; c <= kColColour; ++c) {
        QCOMPARE(out.grid[r][c], in.grid[r][c]);
      }
    }
    // The title row and the number column keep their own texts whatever the input holds.
    QCOMPARE(out.grid[0][kColName], std::string("Name"));
    QCOMPARE(out.grid[3][kColNumber], std::string("3"));
    QCOMPARE(out.scaleItem, 1);
    QCOMPARE(out.scaleText, in.scaleText);
    QCOMPARE(out.projectionItem, 3);
    QCOMPARE(out.positionItem, 1);
    QCOMPARE(out.referenceBody, 3);
    QCOMPARE(out.anchorCentreOfMassItem, 2);
    QCOMPARE(out.anchorBodyItem, 3);
    QCOMPARE(out.viewDistanceText, in.viewDistanceText);
    QCOMPARE(out.viewAngleText, in.viewAngleText);
    QCOMPARE(out.scaledSize, false);
    QCOMPARE(out.graphs, false);
    QCOMPARE(out.coordinateSystem, true);
    QCOMPARE(out.stellarBackground, false);
    QVERIFY(out.cmVelText == in.cmVelText);
    QCOMPARE(out.blackBackground, false);

    // The page rearranged itself and its handlers ran.
    QCOMPARE(Find<QWidget>("OKBtn")->y(), 398 + 2 * 18);
    QVERIFY(Find<QWidget>("Edit1")->isEnabled());
    QVERIFY(Find<QWidget>("Edit5")->isEnabled());
    QVERIFY(Find<QWidget>("SpinEdit2")->isEnabled());
    QVERIFY(!Find<QWidget>("ComboBoxCM")->isEnabled());
    QVERIFY(!Find<QWidget>("CheckBox2")->isEnabled());
    QVERIFY(!Find<QWidget>("CheckBox4")->isEnabled());
    QVERIFY(view_.enlargeSmallBodies);
    QVERIFY(view_.showCoordinateSystem);

    // Graphs stay on for fewer than four bodies.
    in.bodyCount = 3;
    in.graphs = true;
    page_->WritePage(in);
    page_->ReadPage(out);
    QVERIFY(out.graphs);

    // The set-up's normalised texts come back.
    in.grid[1][kColMass] = "1.5";
    in.scaleText = "1000";
    // WriteBackTexts replaces the texts in the grid and scale field with the ones given, as shown
    // by 1.5 and 1000 here.
    page_->WriteBackTexts(in);
    QCOMPARE(Cell(kColMass, 1), QString("1.5"));
    QCOMPARE(Find<QLineEdit>("Edit1")->text(), QString("1000"));
  }

  void colourDialogOnlyAfterArming() {
    ShowActive();
    DialogRecorder dialogs;
    dialogs.AnswerColour(QColor(1, 2, 3));
    dialogs.AnswerColour(std::nullopt);  // cancelled
    auto* colours = Find<ColourColumn>("StringGrid2");

    // Only making a cell current opens no dialog; a click on the cell arms it.
    colours->setCurrentCell(1, 0);  // selected, never clicked or entered
    QCOMPARE(dialogs.Asked(DialogKind::Colour), 0);

    const QRect second = colours->visualItemRect(colours->item(1, 0));
    QTest::mouseClick(colours->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(dialogs.Asked(DialogKind::Colour), 1);
    // The dialog starts from the body's present colour (body 2 is blue) and belongs to the page.
    QCOMPARE(dialogs.Last(DialogKind::Colour)->colour.initial, QColor(0, 0, 255));  // body 2's
    QCOMPARE(dialogs.Last(DialogKind::Colour)->parent.data(), static_cast<QWidget*>(page_.get()));
    QCOMPARE(view_.bodyColour[2], RgbColour(1, 2, 3));

    // Cancelled: the colour stays.
    QTest::mouseClick(colours->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(dialogs.Asked(DialogKind::Colour), 2);
    QCOMPARE(dialogs.Last(DialogKind::Colour)->colour.initial, QColor(1, 2, 3));
    QCOMPARE(view_.bodyColour[2], RgbColour(1, 2, 3));

    // Changing the body count disarms the column, so moving the current cell afterwards asks
    // nothing and body 1 keeps its default colour.
    Bodies()->setValue(3);  // disarms
    colours->setCurrentCell(0, 0);
    QCOMPARE(dialogs.Asked(DialogKind::Colour), 2);
    QCOMPARE(view_.bodyColour[1], kDefaultBodyColours[1]);
  }

  void okAndCloseReportTheirClicks() {
    QSignalSpy ok(page_.get(), &ParametersPage::okClicked);
    QSignalSpy close(page_.get(), &ParametersPage::closeClicked);
    QCOMPARE(page_->OkButton(), Find<QPushButton>("OKBtn"));
    // OK is the default button, so Return in a line edit fires okClicked. Escape fires
    // closeClicked, once each.
    QVERIFY(page_->OkButton()->isDefault());
    ShowActive();
    Find<QLineEdit>("Edit2")->setFocus();
    QTest::keyClick(Find<QLineEdit>("Edit2"), Qt::Key_Return);
    QTest::keyClick(Find<QLineEdit>("Edit2"), Qt::Key_Escape);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(close.size(), 1);
  }

  void everyControlHasAnAccessibleName() {
    const auto widgets = page_->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* w : widgets) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QTableWidget*>(w) || qobject_cast<QGroupBox*>(w) ||
                           qobject_cast<PresetHandle*>(w);
      // Widgets with no object name, or with a name starting with qt_, are parts Qt builds inside
      // a control and are not checked.
      if (!control || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) {
        continue;  // parts that Qt builds inside a control
      }
      ++checked;
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QVERIFY(checked >= 40);
    QCOMPARE(Find<QWidget>("CheckBox4")->accessibleName(), QString("Graphs"));
    QCOMPARE(Find<QWidget>("Edit3")->accessibleName(), QString("vy(m/s)"));
  }

  void gridFontsFollowTheScreen_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("header");
    // Each row gives the screen's DPI and the expected point sizes for cells and headers: up to
    // 105 DPI both are 8, and at 120 or 144 DPI cells are 6 and headers 7.
    QTest::newRow("96") << 96 << 8 << 8;
    QTest::newRow("105") << 105 << 8 << 8;
    QTest::newRow("120") << 120 << 6 << 7;
    QTest::newRow("144") << 144 << 6 << 7;
  }
  void gridFontsFollowTheScreen() {
    QFETCH(int, dpi);
    QFETCH(int, cell);
    QFETCH(int, header);
    QCOMPARE(GridFontPointSize(dpi, false), cell);
    QCOMPARE(GridFontPointSize(dpi, true), header);
  }

  void everyPageTextIsThere() {
    // Every ParamText value up to Count_ must have a non-empty string.
    for (int i = 0; i < static_cast<int>(ParamText::Count_); ++i) {
      QVERIFY2(!ParamString(static_cast<ParamText>(i)).isEmpty(), qPrintable(QString::number(i)));
    }
    QCOMPARE(Cell(kColColour, 0), QString("Color"));
    QCOMPARE(Cell(kColVx, 0), QString("vx (m/s)"));
    // The number column's row 10 shows "10", so all ten rows are labelled even though only two are
    // shown.
    QCOMPARE(Cell(kColNumber, 10), QString("10"));
  }
};

// The Q_OBJECT class is declared in this .cpp, so the moc output is included after it.
QTEST_MAIN(ParametersPageTest)
#include "test_parameters_page.moc"
