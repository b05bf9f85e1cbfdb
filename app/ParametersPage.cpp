/*
 * Builds and runs the parameters page of a simulation window. The page is a scrollable blue panel
 * with a body-count spin box, a body grid with a separate colour column, a preset strip, and
 * groups for scale, projection, position in window, 3-D view, display switches, centre-of-mass
 * velocity and background colour, plus OK and Close. ParametersPage keeps its controls and
 * handlers in Impl: Build creates everything once, and then Connect wires the signals through
 * Impl's context object. ReadPage and WritePage copy between the controls and a ParameterPage of
 * texts and item indices. Some handlers instead write straight into the shared ViewSettings.
 * Changing the body count resizes the grid, moves every control below it and emits the new page
 * height.
 */
#include "app/ParametersPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/BodyGrid.h"
#include "app/PresetStrip.h"
#include "resources/ParameterPageStrings.h"
#include "view/QtColour.h"
#include "widgets/DefaultButtonKeys.h"
#include "widgets/Msgdlg.h"
#include "widgets/UserDialogs.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so this helper stays at global scope. The
// constructor calls it before the preset strip is built.
static void InitPresetResources() {
  Q_INIT_RESOURCE(presets);
}

namespace kelvara {
namespace {

// Used both to shift the controls below the grid and to compute the page height, so the two stay
// in step.
constexpr int kRowPitch = kDefaultRowHeight + kGridLineWidth;  // one body row with its line [px]
constexpr int kGridLeft = 10;                                  // [px]
constexpr int kGridTop = 35;                                   // [px]
constexpr int kMinBodies = 2;
// ParamPageHeight adds one row pitch to this for each body beyond two.
constexpr int kPageHeightAtTwoBodies = 515;  // [px]
// The content's starting size. FlyttKontrollene grows or shrinks its height as rows are added or
// removed.
constexpr int kContentWidth = 540;           // the scroll box at two bodies [px]
constexpr int kContentHeight = 430;          // [px]

const QColor kPageColour(151, 185, 240);

QString ToQ(const std::string& text) {
  return QString::fromStdString(text);
}
std::string ToStd(const QString& text) {
  return text.toStdString();
}

/// The translated text of a check's message.
QString MessageText(const Message& message) {
  // A message whose text is still the table's text is translated in the ResourceStrings context.
  // Any other text is shown unchanged.
  const std::string_view table = ResourceString(message.id);
  if (message.text == table) {
    return QCoreApplication::translate("ResourceStrings", std::string(table).c_str());
  }
  return ToQ(message.text);
}

/// The name a screen reader speaks for a control captioned `caption`: the caption without the
/// colons and spaces that end it on screen ("Window Width (km) :" is "Window Width (km)").
QString Spoken(const QString& caption) {
  QString name = caption;
  // Trims any run of trailing colons and whitespace, in any order. An empty caption stays empty.
  while (!name.isEmpty() && (name.back() == QLatin1Char(':') || name.back().isSpace())) {
    name.chop(1);
  }
  return name;
}

/// Disabled texts of the page in a grey that can still be read on its blue.
void ReadableDisabledText(QWidget* widget) {
  QPalette pal = widget->palette();
  // Set on the content widget, whose children inherit the palette.
  const QColor readable(55, 55, 55);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Disabled, role, readable);
  }
  widget->setPalette(pal);
}

/// A spin box whose value only its arrows (and the arrow keys) change.
class ArrowSpinBox : public QSpinBox {
 public:
  // The read-only line edit blocks typing, while the arrows and arrow keys still step the value.
  explicit ArrowSpinBox(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

}  // namespace

struct ParametersPage::Impl {
  ParametersPage* page = nullptr;
  // The shared display settings. The colour column, the check boxes and preset drops write into
  // them directly.
  ViewSettings& view;
  /// The context of the page's handlers: they end with the page's data, before its controls go.
  QObject context;

  QScrollArea* scrollBox = nullptr;
  QWidget* content = nullptr;
  QLabel* staticText1 = nullptr;
  QSpinBox* spinEdit1 = nullptr;
  QFrame* bevel1 = nullptr;
  BodyGrid* grid = nullptr;
  ColourColumn* colours = nullptr;
  PresetStrip* strip = nullptr;
  QGroupBox* radioGroup1 = nullptr;
  QButtonGroup* scaleItems = nullptr;
  QLineEdit* edit1 = nullptr;
  QGroupBox* radioGroup3 = nullptr;
  QButtonGroup* projectionItems = nullptr;
  QGroupBox* radioGroup2 = nullptr;
  QButtonGroup* positionItems = nullptr;
  QComboBox* comboBoxCM = nullptr;
  QSpinBox* spinEdit2 = nullptr;
  QComboBox* comboBoxLegeme = nullptr;
  QGroupBox* groupBox3 = nullptr;
  QLabel* staticText7 = nullptr;
  QLineEdit* edit5 = nullptr;
  QLabel* staticText8 = nullptr;
  QLineEdit* edit6 = nullptr;
  QGroupBox* groupBox1 = nullptr;
  QCheckBox* checkBox1 = nullptr;
  QCheckBox* checkBox4 = nullptr;
  QCheckBox* checkBox3 = nullptr;
  QCheckBox* checkBox2 = nullptr;
  QGroupBox* groupBox2 = nullptr;
  std::array<QLineEdit*, 3> cmVelEdits{};
  QLabel* staticText2 = nullptr;
  QRadioButton* radioButton1 = nullptr;
  QRadioButton* radioButton2 = nullptr;
  QPushButton* okBtn = nullptr;
  QPushButton* avbrytBtn = nullptr;

  std::vector<QWidget*> moving;  ///< the controls below the grid that move with the body count
  // Set by the colour column's armed and cellActivated signals and cleared by a body-count change.
  // StringGrid2SelectCell opens the colour dialog only while it is set, so a plain selection does
  // not.
  bool colourPickArmed = false;
  /// The colour dialog's question; the custom colours stay from one use to the next.
  ColourQuestion colourDialog;
  // The body count the current layout reflects. Its difference from the new count gives the shift
  // in rows.
  int laidOutBodyRows = kMinBodies;
  // Set from outside through SetLastSetupPerspective. It decides what RadioGroup3Click emits.
  bool lastSetupPerspective = false;

  Impl(ParametersPage* p, ViewSettings& v) : page(p), view(v) {}

  // Building the page.
  template <class W>
  W* Place(W* widget, const char* name, int x, int y, int w, int h, bool moves) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    if (moves) {
      moving.push_back(widget);
    }
    return widget;
  }
  QGroupBox* RadioGroup(const char* name, ParamText caption, std::initializer_list<ParamText> items,
                        int x, int y, int w, int h, QButtonGroup*& group, int columns = 1);
  void Build();
  void PlaceScaleEdit();
  void Connect();

  // Handlers.
  void SpinEdit1Change();
  void FlyttKontrollene(int rows);
  void SetStringGridHeight();
  void RadioGroup1Click();
  void RadioGroup2Click();
  void RadioGroup3Click();
  void CheckBox1Click() { view.enlargeSmallBodies = !checkBox1->isChecked(); }
  void CheckBox2Click();
  void CheckBox3Click() { view.showCoordinateSystem = checkBox3->isChecked(); }
  void RadioButton1Click();
  void RadioButton2Click();
  void StringGrid1SetEditText(int column, int row, const QString& value);
  void StringGrid1Click();
  void StringGrid2SelectCell(int r);
  void ReportCellFailure(const Message& message);
};

// Button ids follow the item order, and the handlers rely on them: scale 1 is the window width,
// position 1 is a body and projection 3 is 3-D. Example with four items in two columns, w 98 and h
// 72: rows = 2, pitch = max(17, 52 / 2) = 26 and columnWidth = 88 / 2 = 44, so item 3 lands at x
// 52, y 42. Item 0 starts checked.
QGroupBox* ParametersPage::Impl::RadioGroup(const char* name, ParamText caption,
                                            std::initializer_list<ParamText> items, int x, int y,
                                            int w, int h, QButtonGroup*& group, int columns) {
  auto* box = Place(new QGroupBox(ParamString(caption), content), name, x, y, w, h, true);
  box->setAccessibleName(Spoken(ParamString(caption)));
  group = new QButtonGroup(box);
  // The items fill the columns from the top, one column after the other, each item a row of
  // its own: (h - 20) / rows apart, never closer than an item is high.
  constexpr int kItemHeight = 17;
  const int count = static_cast<int>(items.size());
  const int rows = (count + columns - 1) / columns;
  const int pitch = std::max(kItemHeight, (h - 20) / rows);
  const int columnWidth = (w - 8 - 2) / columns;
  int id = 0;
  for (const ParamText item : items) {
    auto* button = new QRadioButton(ParamString(item), box);
    button->setObjectName(QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(id));
    button->setAccessibleName(Spoken(ParamString(item)));
    button->setGeometry(8 + (id / rows) * columnWidth, 16 + (id % rows) * pitch, columnWidth,
                        kItemHeight);
    group->addButton(button, id);
    ++id;
  }
  group->button(0)->setChecked(true);
  return box;
}

void ParametersPage::Impl::Build() {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  scrollBox = new QScrollArea(page);
  scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
  scrollBox->setFrameStyle(QFrame::NoFrame);
  // The content keeps its own size, so the scroll area scrolls once FlyttKontrollene makes it
  // taller than the view.
  scrollBox->setWidgetResizable(false);
  scrollBox->setFocusPolicy(Qt::NoFocus);  // a container: the keys belong to its controls
  layout->addWidget(scrollBox);
  content = new QWidget;
  content->setObjectName(QStringLiteral("ScrollBox1Content"));
  content->resize(kContentWidth, kContentHeight);
  QPalette pal = content->palette();
  pal.setColor(QPalette::Window, kPageColour);
  content->setPalette(pal);
  content->setAutoFillBackground(true);
  content->setFont(QFont(QStringLiteral("Arial"), 8));
  ReadableDisabledText(content);
  // setWidget gives the scroll area ownership of the content, which was created without a parent.
  scrollBox->setWidget(content);
  // The viewport gets the same blue, so any area outside the content matches the page.
  scrollBox->viewport()->setPalette(pal);
  scrollBox->viewport()->setAutoFillBackground(true);

  staticText1 = Place(new QLabel(ParamString(ParamText::NumberOfBodies), content), "StaticText1", 9,
                      7, 98, 17, false);
  spinEdit1 = Place(new ArrowSpinBox(content), "SpinEdit1", 110, 3, 41, 22, false);
  spinEdit1->setRange(kMinBodies, kMaxBodies);
  // Set before Connect, so no handler runs. Two also matches the starting laidOutBodyRows.
  spinEdit1->setValue(kMinBodies);
  spinEdit1->setToolTip(ParamString(ParamText::NumberOfBodiesHint));
  spinEdit1->setAccessibleName(Spoken(ParamString(ParamText::NumberOfBodies)));
  staticText1->setAccessibleName(Spoken(staticText1->text()));
  staticText1->setBuddy(spinEdit1);

  // Only a placeholder size. SetStringGridHeight sizes the bevel around the grid.
  bevel1 = Place(new QFrame(content), "Bevel1", kGridLeft - 2, kGridTop - 2, 10, 10, false);
  bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bevel1->setLineWidth(1);

  grid = new BodyGrid(content);
  grid->setAccessibleName(ParamString(ParamText::BodyGrid));
  // Row 0 is the header row, and body rows run from 1 to the body count.
  grid->SetCellText(kColNumber, 0, ParamString(ParamText::ColumnNumber));
  grid->SetCellText(kColName, 0, ParamString(ParamText::ColumnName));
  const std::array<const char*, 8> fixedHeaders = {"m (kg)", "r (km)",   "x (km)",   "y (km)",
                                                   "z (km)", "vx (m/s)", "vy (m/s)", "vz (m/s)"};
  for (int c = kColMass; c <= kColVz; ++c) {
    // The eight headers index the columns kColMass..kColVz by their offset from kColMass, so those
    // columns must be contiguous.
    grid->SetCellText(c, 0, QLatin1String(fixedHeaders[static_cast<size_t>(c - kColMass)]));
  }
  grid->SetCellText(kColColour, 0, ParamString(ParamText::ColumnColour));
  const int gridWidth = kNumberColWidth + kDefaultColWidth * (kGridColumns - 1) + 14;
  grid->setGeometry(kGridLeft, kGridTop, gridWidth, 100);

  colours = new ColourColumn(view, content);
  colours->setToolTip(ParamString(ParamText::ColourColumnHint));
  colours->setAccessibleName(ParamString(ParamText::ColumnColour));
  colours->setAccessibleDescription(ParamString(ParamText::ColourColumnHint));
  // The colour column lies over the grid's last column, starting just under the header row.
  colours->setGeometry(kGridLeft + gridWidth - kDefaultColWidth - 3,
                       kGridTop + kHeaderRowHeight + 4, kDefaultColWidth, 10);

  strip = new PresetStrip(content);
  strip->move(8, 106);
  // The strip is not placed through Place, so it is added to the moving controls by hand.
  moving.push_back(strip);

  radioGroup1 = RadioGroup("RadioGroup1", ParamText::Scale,
                           {ParamText::ScaleAutomatic, ParamText::ScaleWindowWidth}, 8, 165, 194,
                           72, scaleItems);
  radioGroup1->setToolTip(ParamString(ParamText::ScaleHint));
  edit1 = Place(new QLineEdit(content), "Edit1", 136, 210, 60, 21, true);
  // Disabled because item 0 (automatic scale) starts checked. It is raised so it stays on top of
  // the group box it overlaps.
  edit1->setEnabled(false);
  edit1->setAccessibleName(Spoken(ParamString(ParamText::ScaleWindowWidth)));
  edit1->raise();
  PlaceScaleEdit();

  radioGroup3 = RadioGroup("RadioGroup3", ParamText::ProjectionPlane,
                           {ParamText::ProjectionXy, ParamText::ProjectionXz,
                            ParamText::ProjectionYz, ParamText::Projection3D},
                           208, 165, 98, 72, projectionItems, 2);
  radioGroup2 =
      RadioGroup("RadioGroup2", ParamText::PositionInWindow,
                 {ParamText::CentreOfMass, ParamText::BodyNo}, 312, 165, 214, 72, positionItems);

  const QStringList anchors = {
      ParamString(ParamText::AnchorCentre), ParamString(ParamText::AnchorLeft),
      ParamString(ParamText::AnchorBottom), ParamString(ParamText::AnchorCorner)};
  comboBoxCM = Place(new QComboBox(content), "ComboBoxCM", 445, 182, 75, 21, true);
  comboBoxCM->addItems(anchors);
  comboBoxCM->setCurrentIndex(0);
  spinEdit2 = Place(new ArrowSpinBox(content), "SpinEdit2", 396, 209, 41, 22, true);
  // The maximum follows the body count in SpinEdit1Change.
  spinEdit2->setRange(1, kMinBodies);
  spinEdit2->setValue(1);
  spinEdit2->setEnabled(false);
  spinEdit2->setAccessibleName(Spoken(ParamString(ParamText::BodyNo)));
  comboBoxLegeme = Place(new QComboBox(content), "ComboBoxLegeme", 445, 210, 75, 21, true);
  comboBoxLegeme->addItems(anchors);
  comboBoxLegeme->setCurrentIndex(0);
  // A drop-down list is named by its label (its own name is the item shown): the two labels
  // stand unseen beside the items of "Position in Window" that they belong to.
  const struct {
    QComboBox* box;
    const char* labelName;
    ParamText label;
  } anchorLabels[] = {{comboBoxCM, "LabelComboBoxCM", ParamText::CentreOfMassAnchor},
                      {comboBoxLegeme, "LabelComboBoxLegeme", ParamText::BodyAnchor}};
  for (const auto& a : anchorLabels) {
    // The hidden label serves only as the drop-down list's buddy and accessible name.
    auto* label = new QLabel(ParamString(a.label), content);
    label->setObjectName(QLatin1String(a.labelName));
    label->hide();
    label->setBuddy(a.box);
    a.box->setAccessibleName(ParamString(a.label));
  }

  groupBox3 = Place(new QGroupBox(ParamString(ParamText::ThreeDParameters), content), "GroupBox3",
                    8, 242, 518, 40, true);
  groupBox3->setAccessibleName(Spoken(ParamString(ParamText::ThreeDParameters)));
  staticText7 = Place(new QLabel(ParamString(ParamText::ViewDistance), groupBox3), "StaticText7", 8,
                      17, 80, 17, false);
  edit5 = Place(new QLineEdit(QStringLiteral("0.5"), groupBox3), "Edit5", 92, 15, 50, 21, false);
  edit5->setToolTip(ParamString(ParamText::ViewDistanceHint));
  edit5->setAccessibleName(Spoken(ParamString(ParamText::ViewDistance)));
  staticText7->setBuddy(edit5);
  staticText8 = Place(new QLabel(ParamString(ParamText::ViewAngle), groupBox3), "StaticText8", 180,
                      17, 70, 17, false);
  edit6 = Place(new QLineEdit(QStringLiteral("20"), groupBox3), "Edit6", 252, 15, 50, 21, false);
  edit6->setToolTip(ParamString(ParamText::ViewAngleHint));
  edit6->setAccessibleName(Spoken(ParamString(ParamText::ViewAngle)));
  staticText8->setBuddy(edit6);
  for (QLabel* label : {staticText7, staticText8}) {
    label->setAccessibleName(Spoken(label->text()));
  }
  // The 3-D controls stay disabled until RadioGroup3Click sees the 3-D item.
  for (QWidget* w : std::initializer_list<QWidget*>{staticText7, edit5, staticText8, edit6}) {
    w->setEnabled(false);
  }

  groupBox1 = Place(new QGroupBox(ParamString(ParamText::Show), content), "GroupBox1", 8, 284, 518,
                    39, true);
  groupBox1->setAccessibleName(Spoken(ParamString(ParamText::Show)));
  auto checkBox = [this](const char* name, ParamText text, ParamText hint, int x, int w) {
    auto* box = Place(new QCheckBox(ParamString(text), groupBox1), name, x, 16, w, 17, false);
    box->setLayoutDirection(Qt::RightToLeft);  // the text stands left of the box
    box->setToolTip(ParamString(hint));
    box->setAccessibleName(Spoken(ParamString(text)));
    return box;
  };
  checkBox1 = checkBox("CheckBox1", ParamText::ScaledSize, ParamText::ScaledSizeHint, 8, 100);
  checkBox4 = checkBox("CheckBox4", ParamText::Graphs, ParamText::GraphsHint, 120, 80);
  checkBox3 =
      checkBox("CheckBox3", ParamText::CoordinateSystem, ParamText::CoordinateSystemHint, 212, 130);
  checkBox2 = checkBox("CheckBox2", ParamText::StellarBackground, ParamText::StellarBackgroundHint,
                       356, 140);
  checkBox1->setChecked(true);
  // A translated caption may need more than the designed width: its box grows to show it, and
  // the boxes right of it move along.
  int right = 0;
  // QRect::right is left + width − 1. Example: CheckBox1 at 8 with width 100 gives right = 107. A
  // CheckBox4 that needs 90 px keeps x 120 = max(120, 111) and ends at 209. CheckBox3 then moves
  // from 212 to max(212, 213) = 213.
  for (QCheckBox* box : {checkBox1, checkBox4, checkBox3, checkBox2}) {
    QRect place = box->geometry();
    place.setWidth(std::max(place.width(), box->sizeHint().width()));
    place.moveLeft(std::max(place.left(), right + 4));
    box->setGeometry(place);
    right = place.right();
  }

  groupBox2 = Place(new QGroupBox(ParamString(ParamText::CentreOfMassVelocity), content),
                    "GroupBox2", 8, 325, 518, 46, true);
  groupBox2->setToolTip(ParamString(ParamText::CentreOfMassVelocityHint));
  groupBox2->setAccessibleName(Spoken(ParamString(ParamText::CentreOfMassVelocity)));
  const std::array<ParamText, 3> velLabels = {ParamText::VxLabel, ParamText::VyLabel,
                                              ParamText::VzLabel};
  const std::array<const char*, 3> velNames = {"Edit2", "Edit3", "Edit4"};
  const std::array<const char*, 3> velLabelNames = {"Label2", "Label3", "Label4"};
  for (size_t i = 0; i < 3; ++i) {
    // The three label and edit pairs start at x 8, 178 and 348.
    const int x = 8 + 170 * static_cast<int>(i);
    auto* label = Place(new QLabel(ParamString(velLabels[i]), groupBox2), velLabelNames[i], x, 20,
                        60, 17, false);
    auto* edit = Place(new QLineEdit(QStringLiteral("0"), groupBox2), velNames[i], x + 62, 18, 80,
                       21, false);
    edit->setAccessibleName(Spoken(ParamString(velLabels[i])));
    label->setAccessibleName(Spoken(label->text()));
    label->setBuddy(edit);
    cmVelEdits[i] = edit;
  }

  staticText2 = Place(new QLabel(ParamString(ParamText::BackgroundColour), content), "StaticText2",
                      117, 380, 170, 17, true);
  radioButton1 = Place(new QRadioButton(ParamString(ParamText::Black), content), "RadioButton1",
                       289, 376, 52, 21, true);
  radioButton2 = Place(new QRadioButton(ParamString(ParamText::White), content), "RadioButton2",
                       344, 376, 56, 21, true);
  staticText2->setAccessibleName(Spoken(staticText2->text()));
  for (QRadioButton* b : {radioButton1, radioButton2}) {
    b->setToolTip(ParamString(ParamText::BackgroundHint));
    b->setAccessibleName(Spoken(b->text()));
  }
  radioButton1->setChecked(true);

  okBtn =
      Place(new QPushButton(ParamString(ParamText::Ok), content), "OKBtn", 8, 398, 75, 25, true);
  okBtn->setDefault(true);
  okBtn->setAccessibleName(Spoken(ParamString(ParamText::Ok)));
  avbrytBtn = Place(new QPushButton(ParamString(ParamText::Close), content), "AvbrytBtn", 459, 398,
                    75, 25, true);
  avbrytBtn->setAccessibleName(Spoken(ParamString(ParamText::Close)));
  new DefaultButtonKeys(page, okBtn, avbrytBtn);

  // Sizes the grid for the starting two bodies and emits the first page height.
  SetStringGridHeight();
}

void ParametersPage::Impl::PlaceScaleEdit() {
  // The window width's edit stands right of its item's text, colon included, inside the group.
  const QAbstractButton* item = scaleItems->button(1);
  // Everything here is measured in content coordinates. Example: group x 8 and width 194 give
  // groupRight 198. If textRight is 150, left = max(136, 152) = 152 and the width is clamp(46, 0,
  // 60) = 46. The edit never moves left of its designed x and never widens.
  const int textRight = radioGroup1->x() + item->x() + item->sizeHint().width();
  const int groupRight = radioGroup1->x() + radioGroup1->width() - 4;
  const int left = std::max(edit1->x(), textRight + 2);
  edit1->setGeometry(left, edit1->y(), std::clamp(groupRight - left, 0, edit1->width()),
                     edit1->height());
}

void ParametersPage::Impl::Connect() {
  // Every connection uses Impl's context as receiver, so each one ends when Impl is deleted.
  QObject::connect(spinEdit1, &QSpinBox::valueChanged, &context, [this] { SpinEdit1Change(); });
  // idToggled fires for the button being unchecked as well as the one being checked. Filtering on
  // `on` runs the handler once per change.
  QObject::connect(scaleItems, &QButtonGroup::idToggled, &context, [this](int, bool on) {
    if (on) {
      RadioGroup1Click();
    }
  });
  QObject::connect(positionItems, &QButtonGroup::idToggled, &context, [this](int, bool on) {
    if (on) {
      RadioGroup2Click();
    }
  });
  QObject::connect(projectionItems, &QButtonGroup::idToggled, &context, [this](int, bool on) {
    if (on) {
      RadioGroup3Click();
    }
  });
  QObject::connect(checkBox1, &QCheckBox::toggled, &context, [this] { CheckBox1Click(); });
  QObject::connect(checkBox2, &QCheckBox::toggled, &context, [this] { CheckBox2Click(); });
  QObject::connect(checkBox3, &QCheckBox::toggled, &context, [this] { CheckBox3Click(); });
  QObject::connect(radioButton1, &QRadioButton::toggled, &context, [this](bool on) {
    if (on) {
      RadioButton1Click();
    }
  });
  QObject::connect(radioButton2, &QRadioButton::toggled, &context, [this](bool on) {
    if (on) {
      RadioButton2Click();
    }
  });
  QObject::connect(grid, &BodyGrid::cellEditFinished, &context, [this](int column, int row) {
    StringGrid1SetEditText(column, row, grid->CellText(column, row));
  });
  QObject::connect(grid, &BodyGrid::gridClicked, &context, [this] { StringGrid1Click(); });
  QObject::connect(grid, &BodyGrid::presetDropped, &context,
                   [this](int x, int y, int tag) { page->StringGrid1DragDrop(x, y, tag); });
  QObject::connect(strip, &PresetStrip::presetActivated, &context, [this](int tag) {
    // From the keyboard: the body goes to the name of the grid's current row.
    const int row = std::max(grid->CurrentBodyRow(), 1);
    page->StringGrid1DragDrop(kNumberColWidth + kDefaultColWidth / 2,
                              kHeaderRowHeight + 2 + (row - 1) * kRowPitch + kRowPitch / 2, tag);
  });
  QObject::connect(colours, &ColourColumn::armed, &context, [this] { colourPickArmed = true; });
  QObject::connect(colours, &ColourColumn::cellSelected, &context,
                   [this](int r) { StringGrid2SelectCell(r); });
  QObject::connect(colours, &ColourColumn::cellActivated, &context, [this](int r) {
    colourPickArmed = true;
    StringGrid2SelectCell(r);
  });
  // The arrows cross between the last velocity cell and the colour cell of the same row.
  QObject::connect(grid, &BodyGrid::rightFromLastColumn, &context, [this](int row) {
    // Colour-column rows are 0-based while grid body rows are 1-based. leftToGrid adds the 1 back.
    colours->setCurrentCell(row - 1, 0, QItemSelectionModel::ClearAndSelect);
    colours->setFocus(Qt::OtherFocusReason);
  });
  QObject::connect(colours, &ColourColumn::leftToGrid, &context,
                   [this](int r) { page->SelectGridCell(kColVz, r + 1); });
  QObject::connect(okBtn, &QPushButton::clicked, &context, [this] { Q_EMIT page->okClicked(); });
  QObject::connect(avbrytBtn, &QPushButton::clicked, &context,
                   [this] { Q_EMIT page->closeClicked(); });
}

void ParametersPage::Impl::SpinEdit1Change() {
  // Read before spinEdit1 is disabled below, because disabling moves the focus away.
  const bool countHasFocus = spinEdit1->hasFocus();
  grid->SetAlwaysShowEditor(false);
  spinEdit1->setEnabled(false);
  const int n = spinEdit1->value();
  // The graphs switch exists only below four bodies. From four up it is unchecked and disabled.
  if (n < 4) {
    checkBox4->setEnabled(true);
  } else {
    checkBox4->setEnabled(false);
    checkBox4->setChecked(false);
  }
  // Must run before laidOutBodyRows is updated. Example: going from 2 to 5 moves the controls down
  // by 3 × kRowPitch, and going from 5 to 3 moves them up by 2 rows.
  FlyttKontrollene(n - laidOutBodyRows);
  laidOutBodyRows = n;
  colourPickArmed = false;
  SetStringGridHeight();
  spinEdit2->setMaximum(n);
  // The reference body goes back to 1, which every new count allows.
  spinEdit2->setValue(1);
  spinEdit1->setEnabled(true);
  // The grid's first cell becomes current; the focus goes there unless the count is being
  // changed from the keyboard, whose next arrow key belongs to the count still.
  if (countHasFocus) {
    grid->SelectCell(kColName, 1);
    spinEdit1->setFocus(Qt::OtherFocusReason);
  } else {
    page->SelectGridCell(kColName, 1);
  }
}

void ParametersPage::Impl::FlyttKontrollene(int rows) {
  const int dy = rows * kRowPitch;
  // The content grows by the same amount, so the moved controls stay inside the scrolled area.
  content->resize(content->width(), content->height() + dy);
  for (QWidget* w : moving) {
    w->move(w->x(), w->y() + dy);
  }
}

void ParametersPage::Impl::SetStringGridHeight() {
  const int n = spinEdit1->value();
  grid->ShowBodyRows(n);
  // The grid is n rows plus the header plus 5 px, and the colour column is n rows minus 1 px. The
  // bevel is 5 px larger than the grid. The signal reports the new height to the page's owner.
  grid->resize(grid->width(), n * kRowPitch + kHeaderRowHeight + 5);
  colours->ShowBodyRows(n);
  colours->resize(colours->width(), n * kRowPitch - 1);
  bevel1->resize(grid->width() + 5, grid->height() + 5);
  Q_EMIT page->paramPageHeightChanged(page->ParamPageHeight());
}

void ParametersPage::Impl::RadioGroup1Click() {
  edit1->setEnabled(scaleItems->checkedId() == 1);
}

void ParametersPage::Impl::RadioGroup2Click() {
  // Item 1 ("Body No") enables the reference-body controls and disables the centre-of-mass anchor
  // and velocity edits. Item 0 does the opposite.
  const bool body = positionItems->checkedId() == 1;
  spinEdit2->setEnabled(body);
  comboBoxLegeme->setEnabled(body);
  comboBoxCM->setEnabled(!body);
  for (QLineEdit* edit : cmVelEdits) {
    edit->setEnabled(!body);
  }
}

void ParametersPage::Impl::RadioGroup3Click() {
  // Item 3 is 3-D, the only projection that uses the view distance and angle.
  const bool threeD = projectionItems->checkedId() == 3;
  for (QWidget* w : std::initializer_list<QWidget*>{staticText7, edit5, staticText8, edit6}) {
    w->setEnabled(threeD);
  }
  // With lastSetupPerspective set, the orbit projection is only reported as allowed. Otherwise the
  // coordinate-system box is re-enabled and the projection is reported as not allowed.
  if (lastSetupPerspective) {
    Q_EMIT page->orbitProjectionAllowed(true);
  } else {
    checkBox3->setEnabled(true);
    Q_EMIT page->orbitProjectionAllowed(false);
  }
}

void ParametersPage::Impl::CheckBox2Click() {
  view.showStellarBackground = checkBox2->isChecked();
  radioButton2->setEnabled(!checkBox2->isChecked());
}

void ParametersPage::Impl::RadioButton1Click() {
  radioButton2->setChecked(false);
  checkBox2->setEnabled(true);
}

void ParametersPage::Impl::RadioButton2Click() {
  radioButton1->setChecked(false);
  checkBox2->setEnabled(false);
}

// Shows the message, empties the offending cell and puts the focus on it for re-entry.
void ParametersPage::Impl::ReportCellFailure(const Message& message) {
  ShowMessageBox(MessageText(message), KindOf(message.kind), MsgOk, 0, page);
  grid->SetCellText(message.column, message.row, QString());
  page->SelectGridCell(message.column, message.row);
}

void ParametersPage::Impl::StringGrid1SetEditText(int column, int row, const QString& value) {
  // Only a cell the user has left is checked, not one whose editor is still open.
  if (grid->InEditorMode() && grid->CurrentBodyRow() == row &&
      grid->CurrentGridColumn() == column) {
    return;
  }
  if (const auto failure = CheckCellWhileEditing(column, row, ToStd(value))) {
    ReportCellFailure(*failure);
  }
}

void ParametersPage::Impl::StringGrid1Click() {
  // While no editor is open, a click reads the whole page and reports every failing grid cell in
  // turn. The grid then keeps its editor shown.
  if (!grid->InEditorMode()) {
    ParameterPage texts;
    page->ReadPage(texts);
    for (const Message& failure : RecheckGridCells(texts)) {
      ReportCellFailure(failure);
    }
  }
  grid->SetAlwaysShowEditor(true);
}

void ParametersPage::Impl::StringGrid2SelectCell(int r) {
  const int body = r + 1;
  // r is the 0-based colour row, so body = r + 1. bodyColour is indexed by body number, from 1 to
  // kMaxBodies.
  if (!colourPickArmed || body < 1 || body > kMaxBodies) {
    return;
  }
  Colour& colour = view.bodyColour[static_cast<size_t>(body)];
  // A cancelled dialog leaves the colour unchanged.
  if (const std::optional<Colour> chosen = page->AskColour(page, colour)) {
    colour = *chosen;
    page->RepaintColours();
  }
}

std::optional<Colour> ParametersPage::AskColour(QWidget* parent, Colour initial) {
  // Only the starting colour changes here. colourDialog persists between calls, so its custom
  // colours are kept.
  d_->colourDialog.initial = ToQColor(initial);
  if (const std::optional<QColor> chosen = Dialogs().AskColour(parent, d_->colourDialog))
    return FromQColor(*chosen);
  return std::nullopt;
}

void ParametersPage::RepaintColours() {
  d_->colours->viewport()->update();
}

ParametersPage::ParametersPage(ViewSettings& view, QWidget* parent)
    : QWidget(parent), d_(new Impl(this, view)) {
  InitPresetResources();
  setObjectName(QStringLiteral("TabSheet1"));
  d_->Build();
  d_->Connect();
}

ParametersPage::~ParametersPage() {
  // Runs before the QWidget base deletes the child controls, so the context's connections are gone
  // by then.
  delete d_;
}

void ParametersPage::ReadPage(ParameterPage& page) const {
  page.bodyCount = d_->spinEdit1->value();
  // Copies every grid row, including header row 0 and the rows beyond the body count.
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      page.grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = ToStd(d_->grid->CellText(c, r));
    }
  }
  page.scaleItem = d_->scaleItems->checkedId();
  page.scaleText = ToStd(d_->edit1->text());
  page.projectionItem = d_->projectionItems->checkedId();
  page.positionItem = d_->positionItems->checkedId();
  page.referenceBody = d_->spinEdit2->value();
  page.anchorCentreOfMassItem = d_->comboBoxCM->currentIndex();
  page.anchorBodyItem = d_->comboBoxLegeme->currentIndex();
  page.viewDistanceText = ToStd(d_->edit5->text());
  page.viewAngleText = ToStd(d_->edit6->text());
  page.scaledSize = d_->checkBox1->isChecked();
  page.graphs = d_->checkBox4->isChecked();
  page.coordinateSystem = d_->checkBox3->isChecked();
  page.stellarBackground = d_->checkBox2->isChecked();
  for (size_t i = 0; i < 3; ++i) {
    page.cmVelText[i] = ToStd(d_->cmVelEdits[i]->text());
  }
  page.blackBackground = d_->radioButton1->isChecked();
}

void ParametersPage::WritePage(const ParameterPage& page) {
  // Writes the body rows from the name column on, leaving the number column and header row
  // unchanged.
  for (int r = 1; r < kGridRows; ++r) {
    for (int c = kColName; c < kGridColumns; ++c) {
      d_->grid->SetCellText(c, r, ToQ(page.grid[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
  // A different count fires SpinEdit1Change, which relays the page out and resets the reference
  // body to 1. That is why referenceBody is written only further down.
  d_->spinEdit1->setValue(std::clamp(page.bodyCount, kMinBodies, kMaxBodies));

  // An item with no button, such as -1, leaves the group's current choice.
  auto choose = [](QButtonGroup* group, int item) {
    if (QAbstractButton* button = group->button(item)) {
      button->setChecked(true);
    }
  };
  choose(d_->scaleItems, page.scaleItem);
  // setChecked on a button that is already checked emits no toggled signal. Calling the handlers
  // directly keeps the enabled states in step either way.
  d_->RadioGroup1Click();
  d_->edit1->setText(ToQ(page.scaleText));
  choose(d_->projectionItems, page.projectionItem);
  d_->RadioGroup3Click();
  choose(d_->positionItems, page.positionItem);
  d_->RadioGroup2Click();
  // Set after the count, so spinEdit2's maximum already matches. QSpinBox clamps a value outside
  // its range.
  d_->spinEdit2->setValue(page.referenceBody);
  // Clamped to the four anchor items, 0..3.
  d_->comboBoxCM->setCurrentIndex(std::clamp(page.anchorCentreOfMassItem, 0, 3));
  d_->comboBoxLegeme->setCurrentIndex(std::clamp(page.anchorBodyItem, 0, 3));
  d_->edit5->setText(ToQ(page.viewDistanceText));
  d_->edit6->setText(ToQ(page.viewAngleText));
  for (size_t i = 0; i < 3; ++i) {
    d_->cmVelEdits[i]->setText(ToQ(page.cmVelText[i]));
  }

  (page.blackBackground ? d_->radioButton1 : d_->radioButton2)->setChecked(true);
  if (page.blackBackground) {
    d_->RadioButton1Click();
  } else {
    d_->RadioButton2Click();
  }
  // CheckBox1Click stores the inverse of this box in enlargeSmallBodies.
  d_->checkBox1->setChecked(page.scaledSize);
  d_->CheckBox1Click();
  d_->checkBox2->setChecked(page.stellarBackground);
  d_->CheckBox2Click();
  d_->checkBox3->setChecked(page.coordinateSystem);
  d_->CheckBox3Click();
  // The graphs stay checked only while the box is enabled, which the count set above decided.
  d_->checkBox4->setChecked(page.graphs && d_->checkBox4->isEnabled());
  d_->colours->viewport()->update();
}

void ParametersPage::WriteBackTexts(const ParameterPage& page) {
  // Rewrites only the texts of rows 1..n and the scale text. It changes no count, choices or
  // layout.
  const int n = std::clamp(page.bodyCount, 1, kMaxBodies);
  for (int r = 1; r <= n; ++r) {
    for (int c = kColName; c < kGridColumns; ++c) {
      d_->grid->SetCellText(c, r, ToQ(page.grid[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
  d_->edit1->setText(ToQ(page.scaleText));
}

void ParametersPage::ChooseViewReference(int positionItem, int body, int projectionItem) {
  if (QAbstractButton* button = d_->positionItems->button(positionItem)) {
    button->setChecked(true);
  }
  // The reference body is written only when the body item is chosen.
  if (positionItem == 1) {
    d_->spinEdit2->setValue(body);
  }
  d_->RadioGroup2Click();
  if (QAbstractButton* button = d_->projectionItems->button(projectionItem)) {
    button->setChecked(true);
  }
  d_->RadioGroup3Click();
}

void ParametersPage::SetViewDistanceTexts(const QString& distance, const QString& angle) {
  d_->edit5->setText(distance);
  d_->edit6->setText(angle);
}

int ParametersPage::BodyCount() const {
  return d_->spinEdit1->value();
}

int ParametersPage::ParamPageHeight() const {
  // Example: 5 bodies give 3 × kRowPitch + 515.
  return (BodyCount() - kMinBodies) * kRowPitch + kPageHeightAtTwoBodies;
}

void ParametersPage::SetLastSetupPerspective(bool perspective) {
  d_->lastSetupPerspective = perspective;
}

void ParametersPage::SelectGridCell(int column, int row) {
  d_->grid->SelectCell(column, row);
  d_->grid->setFocus(Qt::OtherFocusReason);
}

void ParametersPage::FocusField(const Message& message) {
  QLineEdit* edit = nullptr;
  switch (message.focus) {
    // A grid cell is selected and focused without selecting any text. None leaves the focus where
    // it is.
    case kelvara::FocusField::GridCell:
      SelectGridCell(message.column, message.row);
      return;
    case kelvara::FocusField::ScaleEdit:
      edit = d_->edit1;
      break;
    case kelvara::FocusField::ViewDistanceEdit:
      edit = d_->edit5;
      break;
    case kelvara::FocusField::ViewAngleEdit:
      edit = d_->edit6;
      break;
    case kelvara::FocusField::CmVelXEdit:
      edit = d_->cmVelEdits[0];
      break;
    case kelvara::FocusField::CmVelYEdit:
      edit = d_->cmVelEdits[1];
      break;
    case kelvara::FocusField::CmVelZEdit:
      edit = d_->cmVelEdits[2];
      break;
    case kelvara::FocusField::None:
      return;
  }
  if (edit != nullptr) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void ParametersPage::StringGrid1DragDrop(int x, int y, int tag) {
  const PresetBody* preset = PresetFor(tag);
  if (preset == nullptr) {
    return;
  }
  // The drop must land strictly inside the name column.
  if (x <= kNumberColWidth || x >= kNumberColWidth + kDefaultColWidth) {
    return;
  }
  // Inverts the row position: y = kHeaderRowHeight + 2 + k × (kDefaultRowHeight + 1) gives row k +
  // 1. Rows outside 1..BodyCount are ignored.
  const int row = (y - kHeaderRowHeight - 2) / (kDefaultRowHeight + 1) + 1;
  if (row < 1 || row > BodyCount()) {
    return;
  }
  d_->grid->SetCellText(kColName, row, PresetName(tag));
  for (int c = kColMass; c <= kColVz; ++c) {
    d_->grid->SetCellText(c, row, PresetText(tag, c - kColMass));
  }
  // The preset's colour goes straight into the shared settings, in the slot of the row's body
  // number.
  d_->view.bodyColour[static_cast<size_t>(row)] = preset->colour;
  d_->colours->viewport()->update();
}

QPushButton* ParametersPage::OkButton() const {
  return d_->okBtn;
}

BodyGrid* ParametersPage::StringGrid1() const {
  return d_->grid;
}

}  // namespace kelvara
