/*
 * Implements the velocity dialog and the calculations behind it. Free functions format and read
 * velocity text, convert between absolute velocities and velocities relative to a reference body,
 * project onto a plane, scale to an arrow, and turn a click back into a velocity. TEditPForm is
 * prepared for a stopped window, fills its lists from the parameter page, and shows the relative
 * velocity in four edits and the arrow box. An event filter commits typed values and clicks store
 * through SetVelocities. OK applies centre, plane and 3D fields through ApplyViewChoice, then
 * redraws.
 */
#include "dialogs/EditP.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "core/GridNumber.h"
#include "resources/CommonStrings.h"
#include "resources/DialogStrings.h"
#include "resources/ParameterPageStrings.h"
#include "setup/InputChecks.h"
#include "view/ArrowHead.h"
#include "view/Pixel.h"
#include "view/QtColour.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

namespace {

// Plane numbers are 1-based combo positions: 1 xy, 2 xz, 3 yz, 4 the 3D view.
constexpr int kPlane3D = 4;
constexpr double kLeastArrowSpeedSquared = 1e-4;  ///< (0.01 m/s)²: slower has no arrow
constexpr double kArrowHeadLength = 9.0;          ///< [px]
constexpr int kAxisLetterInset = 15;              ///< [px] from the right and bottom edges
constexpr int kAxisLetterMargin = 5;              ///< [px] from the left and top edges

/// The velocity with its two in-plane components replaced.
Vec3 WithInPlane(Vec3 v, int plane, double h, double k) {
  // Plane 2 writes x and z, plane 3 writes y and z, and any other number, 3D included, writes x
  // and y, matching InPlaneComponents.
  switch (plane) {
    case 2:
      v.x = h;
      v.z = k;
      break;
    case 3:
      v.y = h;
      v.z = k;
      break;
    default:
      v.x = h;
      v.y = k;
      break;
  }
  return v;
}

double Length(const Vec3& v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

/// One significant digit in scientific notation with the shortest exponent: 0.005 → "5E-3".
QString OneDigitScientific(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0E", value);  // "5E-03": no point, two exponent digits
  // The exponent after E is read back as an integer, which drops its sign and leading zeros where
  // possible: "-03" becomes -3, "+02" becomes 2.
  const char* e = std::strchr(buffer, 'E');
  // A text without E is returned as printed.
  if (e == nullptr)
    return QString::fromLatin1(buffer);
  return QString::fromLatin1(buffer, e - buffer) + QLatin1Char('E') +
         QString::number(std::atoi(e + 1));
}

// Labels are trimmed before use as accessible names, so surrounding spaces do not become part of
// the name.
QString Spoken(const QString& label) {
  return label.trimmed();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the dialog computes

QString FormatVelocityText(double value, char decimal) {
  // Chooses decimals from the magnitude: none above 999.9999, one above about 1, two above about
  // 0.01, and one-digit scientific below that. Example: 12.345 gets one decimal, 0.05 two, and
  // 0.004 becomes "4E-3".
  const double a = std::fabs(value);
  // Infinities and NaN go straight to the general formatter.
  if (!std::isfinite(value))
    return QString::fromStdString(FormatFixedOrScientific(value, 9, 0, decimal));
  // Zero of either sign is shown as a bare 0.
  if (a == 0.0)
    return QStringLiteral("0");
  int decimals = 0;
  if (a > 999.9999)
    decimals = 0;
  else if (a > 0.99999999999)
    decimals = 1;
  else if (a > 0.00999999)
    decimals = 2;
  else
    return OneDigitScientific(value);
  return QString::fromStdString(FormatFixedOrScientific(value, 9, decimals, decimal));
}

// The text is normalised in place, and ReadVelocityEdit writes it back to the edit. An unreadable
// text or a speed whose square exceeds kSpeedLimitSquared is refused; value is set only when the
// number is taken.
VelocityReading ReadVelocityText(std::string& text, const Separators& sep) {
  VelocityReading reading;
  const std::optional<long double> value = NormaliseAndParse(text, sep);
  if (!value) {
    reading.refusal = MessageId::InvalidNumberFormat;
    return reading;
  }
  const auto v = static_cast<double>(*value);
  // Compared as a square, so negative values are held to the same limit without a square root.
  if (v * v > kSpeedLimitSquared) {
    reading.refusal = MessageId::SpeedTooLarge;
    return reading;
  }
  reading.value = v;
  return reading;
}

// Reference 0, or any number outside 1..bodyCount, is the centre-of-mass entry, and the stored
// velocity is returned as it is. body itself is not range-checked here.
Vec3 RelativeVelocity(const SimulationState& s, int body, int reference) {
  const auto i = static_cast<size_t>(body);
  Vec3 u{s.velX[i], s.velY[i], s.velZ[i]};
  if (reference >= 1 && reference <= s.bodyCount) {
    const auto r = static_cast<size_t>(reference);
    u.x = u.x - s.velX[r];
    u.y = u.y - s.velY[r];
    u.z = u.z - s.velZ[r];
  }
  return u;
}

// Inverse of RelativeVelocity for the same reference. Example: relative (1, 0, 0) against a
// reference moving at (2, 3, 0) gives (3, 3, 0).
Vec3 AbsoluteVelocity(const SimulationState& s, const Vec3& relative, int reference) {
  if (reference < 1 || reference > s.bodyCount)
    return relative;
  const auto r = static_cast<size_t>(reference);
  return Vec3{relative.x + s.velX[r], relative.y + s.velY[r], relative.z + s.velZ[r]};
}

InPlane InPlaneComponents(const Vec3& v, int plane) {
  switch (plane) {
    case 2:
      return InPlane{v.x, v.z};
    case 3:
      return InPlane{v.y, v.z};
    default:
      return InPlane{v.x, v.y};
  }
}

// Scales the in-plane velocity so the arrow is half of halfWidth long at any speed. scale is
// pixels per m/s and is kept to turn clicks back into velocities. Example: halfWidth 100 and
// in-plane (3, 4) give scale 50/5 = 10, dx 30 and dy 40.
VelocityArrow ComputeArrow(const Vec3& relative, int plane, int halfWidth) {
  const InPlane p = InPlaneComponents(relative, plane);
  const double q = p.h * p.h + p.k * p.k;
  VelocityArrow arrow;
  // Written as a negated comparison, so a NaN speed also leaves the empty arrow with scale 0,
  // which the dialog treats as having no arrow.
  if (!(q > kLeastArrowSpeedSquared))
    return arrow;
  arrow.scale = (halfWidth * 0.5) / std::sqrt(q);
  arrow.dx = RoundHalfEven(p.h * arrow.scale);
  arrow.dy = RoundHalfEven(p.k * arrow.scale);
  return arrow;
}

// An arrow that ArrowLongEnough judges too short yields nothing, so no head is drawn on a stub.
std::optional<VelocityArrowLines> VelocityArrowGeometry(QPoint from, QPoint to) {
  if (!ArrowLongEnough(from.x(), from.y(), to.x(), to.y()))
    return std::nullopt;
  // Both head lines run from the tip to the two ends that ArrowHead gives for a 9 px head.
  const ArrowHeadEnds head = ArrowHead(from.x(), from.y(), to.x(), to.y(), kArrowHeadLength);
  return VelocityArrowLines{QLine(from, to), QLine(to, QPoint(head.x1, head.y1)),
                            QLine(to, QPoint(head.x2, head.y2))};
}

void DrawVelocityArrow(QPainter& painter, QPoint from, QPoint to, const QColor& colour,
                       int penWidth) {
  const std::optional<VelocityArrowLines> lines = VelocityArrowGeometry(from, to);
  if (!lines)
    return;
  painter.setPen(QPen(colour, penWidth));
  painter.drawLine(lines->shaft);
  painter.drawLine(lines->head1);
  painter.drawLine(lines->head2);
}

// Inverts ComputeArrow's scaling: the click's offset from the centre divided by scale gives the
// in-plane components, with y flipped because screen y grows downward. The third component keeps
// its current relative value. Example: scale 10, centre (100, 100) and click (130, 60) give (3,
// 4).
std::optional<Vec3> VelocityFromClick(QPoint click, QPoint centre, double arrowScale,
                                      const Vec3& relative, int plane) {
  // A zero or NaN scale has no arrow to invert.
  if (!(arrowScale > 0.0))
    return std::nullopt;
  const double a = (click.x() - centre.x()) / arrowScale;
  const double b = (centre.y() - click.y()) / arrowScale;
  // Only the two in-plane components are held to the limit; the unchanged third one is not
  // counted.
  if (a * a + b * b > kSpeedLimitSquared)
    return std::nullopt;
  return WithInPlane(relative, plane, a, b);
}

// ---------------------------------------------------------------------------------------------
// The arrow box

VelocityArrowBox::VelocityArrowBox(TEditPForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("PaintBox1"));
  setFixedSize(TEditPForm::kArrowBoxSize, TEditPForm::kArrowBoxSize);
  // PaintBox1Paint fills the whole box black first, so Qt does not need to clear it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VelocityArrowBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Painting is handed to the form, which holds the state the arrow depends on.
  form_.PaintBox1Paint(painter);
}

void VelocityArrowBox::mousePressEvent(QMouseEvent* event) {
  // Only left presses reach the form, with the position in the box's own coordinates.
  if (event->button() == Qt::LeftButton)
    form_.PaintBox1MouseDown(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The dialog

TEditPForm::TEditPForm(THovedVindu& mainWindow)
    : TPointerDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      main_(mainWindow),
      arrowBox_(new VelocityArrowBox(*this, this)),
      comboBox1_(new QComboBox(this)),
      comboBox2_(new QComboBox(this)),
      comboBox3_(new QComboBox(this)),
      comboBox4_(new QComboBox(this)),
      editV_(new QLineEdit(this)),
      editVx_(new QLineEdit(this)),
      editVy_(new QLineEdit(this)),
      editVz_(new QLineEdit(this)),
      edit5_(new QLineEdit(this)),
      edit6_(new QLineEdit(this)),
      labelBody_(new QLabel(this)),
      labelReference_(new QLabel(this)),
      labelPlane_(new QLabel(this)),
      labelCentre_(new QLabel(this)),
      labelDistance_(new QLabel(this)),
      labelAngle_(new QLabel(this)),
      labelV_(new QLabel(this)),
      labelVx_(new QLabel(this)),
      labelVy_(new QLabel(this)),
      labelVz_(new QLabel(this)),
      ok_(new QPushButton(this)) {
  setObjectName(QStringLiteral("EditPForm"));
  setModal(true);
  const std::pair<QObject*, const char*> names[] = {{comboBox1_, "ComboBox1"},
                                                    {comboBox2_, "ComboBox2"},
                                                    {comboBox3_, "ComboBox3"},
                                                    {comboBox4_, "ComboBox4"},
                                                    {editV_, "Editv"},
                                                    {editVx_, "Editvx"},
                                                    {editVy_, "Editvy"},
                                                    {editVz_, "Editvz"},
                                                    {edit5_, "Edit5"},
                                                    {edit6_, "Edit6"},
                                                    {ok_, "OKBtn"}};
  for (const auto& [object, name] : names)
    object->setObjectName(QString::fromLatin1(name));
  for (QComboBox* box : {comboBox1_, comboBox2_, comboBox3_, comboBox4_})
    box->setEditable(false);
  // Four empty items whose texts ApplyTexts fills in, so the plane indices stay fixed when the
  // texts change.
  for (int item = 0; item < 4; ++item)
    comboBox4_->addItem(QString());
  // Starting texts for the 3D distance and angle; FormShow replaces them from the window's view
  // settings.
  edit5_->setText(QStringLiteral("0.5"));
  edit6_->setText(QStringLiteral("20"));

  // Which velocity, seen from where; the arrow box with the velocity edits beside it; the view.
  auto* choice = new QGridLayout;
  choice->addWidget(labelBody_, 0, 0);
  choice->addWidget(comboBox1_, 0, 1);
  choice->addWidget(labelReference_, 1, 0);
  choice->addWidget(comboBox2_, 1, 1);
  auto* velocity = new QGridLayout;
  const std::pair<QLabel*, QLineEdit*> rows[] = {
      {labelVx_, editVx_}, {labelVy_, editVy_}, {labelVz_, editVz_}, {labelV_, editV_}};
  int row = 0;
  for (const auto& [label, edit] : rows) {
    velocity->addWidget(label, row, 0);
    velocity->addWidget(edit, row, 1);
    label->setBuddy(edit);
    ++row;
  }
  // The stretch below the four rows keeps them at the top, beside the arrow box.
  velocity->setRowStretch(row, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(arrowBox_, 0, Qt::AlignTop);
  middle->addLayout(velocity);
  auto* view = new QGridLayout;
  view->addWidget(labelCentre_, 0, 0);
  view->addWidget(comboBox3_, 0, 1);
  view->addWidget(labelPlane_, 1, 0);
  view->addWidget(comboBox4_, 1, 1);
  view->addWidget(labelDistance_, 2, 0);
  view->addWidget(edit5_, 2, 1);
  view->addWidget(labelAngle_, 3, 0);
  view->addWidget(edit6_, 3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addLayout(middle);
  layout->addLayout(view);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  labelBody_->setBuddy(comboBox1_);
  labelReference_->setBuddy(comboBox2_);
  labelCentre_->setBuddy(comboBox3_);
  labelPlane_->setBuddy(comboBox4_);
  labelDistance_->setBuddy(edit5_);
  labelAngle_->setBuddy(edit6_);

  // The keys walk the controls as they stand, top to bottom; the velocity edits are the
  // keyboard's way to what a click in the arrow box does.
  const QWidget* order[] = {comboBox1_, comboBox2_, editVx_, editVy_, editVz_, editV_,
                            comboBox3_, comboBox4_, edit5_,  edit6_,  ok_};
  // Links each control to the next one in the array's order.
  for (size_t k = 0; k + 1 < std::size(order); ++k)
    setTabOrder(const_cast<QWidget*>(order[k]), const_cast<QWidget*>(order[k + 1]));

  ApplyTexts();
  SetDefaultButton(ok_);
  // The 3D fields start disabled; Prepare and ComboBox4Change open them later.
  Enable3DFields(false);

  // Through the filter, a changed velocity is committed on leaving the edit or on Return.
  for (QLineEdit* edit : {editV_, editVx_, editVy_, editVz_})
    edit->installEventFilter(this);
  // activated fires only on the user's choice, so the setCurrentIndex calls in Prepare and
  // FormShow do not run these handlers.
  connect(comboBox1_, &QComboBox::activated, this, &TEditPForm::ComboBox1Change);
  connect(comboBox2_, &QComboBox::activated, this, &TEditPForm::ComboBox2Change);
  connect(comboBox4_, &QComboBox::activated, this, &TEditPForm::ComboBox4Change);
  connect(ok_, &QPushButton::clicked, this, &TEditPForm::OKBtnClick);
}

// Called from the constructor and again on every show. The plane items are renamed in place, so
// the selected plane is kept.
void TEditPForm::ApplyTexts() {
  setWindowTitle(DialogWindowText(DialogText::EditCaption));
  labelBody_->setText(DialogWindowText(DialogText::EditShowVelocity));
  labelReference_->setText(DialogWindowText(DialogText::EditReference));
  labelPlane_->setText(DialogWindowText(DialogText::EditPlane));
  labelCentre_->setText(DialogWindowText(DialogText::EditCentralBody));
  labelDistance_->setText(DialogWindowText(DialogText::EditViewDistance));
  labelAngle_->setText(DialogWindowText(DialogText::EditViewAngle));
  labelV_->setText(DialogWindowText(DialogText::EditSpeed));
  labelVx_->setText(DialogWindowText(DialogText::EditVx));
  labelVy_->setText(DialogWindowText(DialogText::EditVy));
  labelVz_->setText(DialogWindowText(DialogText::EditVz));
  const ParamText planes[] = {ParamText::ProjectionXy, ParamText::ProjectionXz,
                              ParamText::ProjectionYz, ParamText::Projection3D};
  for (int item = 0; item < 4; ++item)
    comboBox4_->setItemText(item, ParamString(planes[item]));
  ok_->setText(strings::OkCaption());
  // Screen readers name each control after its label.
  const std::pair<QWidget*, QLabel*> labelled[] = {
      {comboBox1_, labelBody_},  {comboBox2_, labelReference_}, {comboBox3_, labelCentre_},
      {comboBox4_, labelPlane_}, {edit5_, labelDistance_},      {edit6_, labelAngle_},
      {editV_, labelV_},         {editVx_, labelVx_},           {editVy_, labelVy_},
      {editVz_, labelVz_}};
  for (const auto& [control, label] : labelled)
    control->setAccessibleName(Spoken(label->text()));
  ok_->setAccessibleName(ok_->text());
  arrowBox_->setAccessibleName(DialogWindowText(DialogText::EditArrowHint));
}

void TEditPForm::Enable3DFields(bool open) {
  for (QWidget* w : std::initializer_list<QWidget*>{labelDistance_, edit5_, labelAngle_, edit6_})
    w->setEnabled(open);
}

// Names come from the parameter page's name column, rows 1..n with n clamped to 0..kMaxBodies, so
// list index i holds body i + 1. Without a window the list is empty.
QStringList TEditPForm::BodyNames() const {
  QStringList names;
  if (window_ == nullptr)
    return names;
  ParameterPage page;
  window_->Parameters()->ReadPage(page);
  const int n = std::clamp(window_->State().bodyCount, 0, kMaxBodies);
  for (int r = 1; r <= n; ++r)
    names << QString::fromStdString(page.grid[static_cast<size_t>(r)][kColName]);
  return names;
}

int TEditPForm::SelectedBody() const {
  // Combo index 0 is body 1. With an empty list currentIndex is -1 and the result 0, which
  // ShowVelocity, RefreshArrow and PaintBox1Paint reject as out of range.
  return comboBox1_->currentIndex() + 1;
}

// A running window is refused: Rejected is returned without showing the dialog.
int TEditPForm::Execute(TSimDataForm& window, int body) {
  if (!Prepare(window, body))
    return QDialog::Rejected;
  return exec();
}

bool TEditPForm::Prepare(TSimDataForm& window, int body) {
  if (window.State().running)
    return false;
  window_ = &window;
  const ViewSettings& view = window.DisplaySettings();
  const QStringList names = BodyNames();
  comboBox1_->clear();
  comboBox3_->clear();
  comboBox1_->addItems(names);
  comboBox3_->addItems(names);
  // With no body asked for, index 0 (body 1) is shown when the view centres on the centre of mass,
  // and index 1 (body 2) otherwise.
  int shown = view.centreOnCentreOfMass ? 0 : 1;
  if (body >= 1 && body <= names.size())
    shown = body - 1;
  // Clamped to the last name, so a one-body window shows body 1. With no names the index is -1 and
  // nothing is selected.
  comboBox1_->setCurrentIndex(std::min<int>(shown, static_cast<int>(names.size()) - 1));
  // The reference list depends on the shown body, so it is filled after the body is set; this also
  // resets the reference to the centre of mass.
  FillReferenceList();
  comboBox4_->setCurrentIndex(std::clamp(view.projectionPlane, 1, 4) - 1);
  // The centre-of-mass entry goes after the body names, so index count − 1 stands for centre body
  // 0.
  comboBox3_->addItem(ParamString(ParamText::CentreOfMass));
  // centreBody is 1-based, and 0 selects that last entry.
  comboBox3_->setCurrentIndex(view.centreBody != 0 ? view.centreBody - 1 : comboBox3_->count() - 1);
  Enable3DFields(view.perspective);
  // Clears the click-drawing state and any refusal left from an earlier use of the dialog.
  arrowSuppressed_ = false;
  clickArrowTip_.reset();
  refused_ = nullptr;
  return true;
}

void TEditPForm::showEvent(QShowEvent* event) {
  FormShow();
  TPointerDialog::showEvent(event);
}

// Runs on every show and refreshes texts, the shown velocity and the 3D fields from the window.
// The reference is then chosen again by name, because FillReferenceList leaves out the shown body,
// so list positions differ from body numbers.
void TEditPForm::FormShow() {
  ApplyTexts();
  if (window_ == nullptr)
    return;
  ShowVelocity(SelectedBody());
  const ViewSettings& view = window_->DisplaySettings();
  const char decimal = ProcessSeparators().decimal;
  edit5_->setText(
      QString::fromStdString(FormatFixedOrScientific(view.viewDistance, 3, 2, decimal)));
  edit6_->setText(QString::fromStdString(FormatFixedOrScientific(view.viewAngle, 2, 0, decimal)));
  if (velocityReference_ == 0) {
    comboBox2_->setCurrentIndex(0);
  } else {
    const QStringList names = BodyNames();
    if (velocityReference_ <= names.size())
      comboBox2_->setCurrentIndex(std::max(0, comboBox2_->findText(names[velocityReference_ - 1])));
  }
}

// The shown body is left out so it cannot be its own reference. Because the match is by name,
// other bodies with the same name are left out too.
void TEditPForm::FillReferenceList() {
  comboBox2_->clear();
  comboBox2_->addItem(ParamString(ParamText::CentreOfMass));
  const QString shown = comboBox1_->currentText();
  for (const QString& name : BodyNames())
    if (name != shown)
      comboBox2_->addItem(name);
  comboBox2_->setCurrentIndex(0);
  velocityReference_ = 0;
}

// A new body refills the reference list, resetting the reference to the centre of mass, before its
// velocity is shown.
void TEditPForm::ComboBox1Change() {
  arrowBox_->update();
  FillReferenceList();
  ShowVelocity(SelectedBody());
}

void TEditPForm::ComboBox2Change() {
  // Matched by name because list positions skip the shown body; an entry that matches no body name
  // leaves 0, the centre of mass.
  velocityReference_ = 0;
  const QStringList names = BodyNames();
  // With equal names the last such body is the reference.
  for (int r = 1; r <= names.size(); ++r)
    if (names[r - 1] == comboBox2_->currentText())
      velocityReference_ = r;
  ShowVelocity(SelectedBody());
}

void TEditPForm::ComboBox4Change() {
  // Only the 3D plane opens the distance and angle fields; the arrow is computed again for the new
  // plane.
  Enable3DFields(comboBox4_->currentIndex() == kPlane3D - 1);
  RefreshArrow();
}

// Shows the velocity relative to the current reference, with the speed as its length. Any refusal
// is cleared, since the edits now hold accepted values.
void TEditPForm::ShowVelocity(int body) {
  if (window_ == nullptr || body < 1 || body > window_->State().bodyCount)
    return;
  const Vec3 u = RelativeVelocity(window_->State(), body, velocityReference_);
  const char decimal = ProcessSeparators().decimal;
  editVx_->setText(FormatVelocityText(u.x, decimal));
  editVy_->setText(FormatVelocityText(u.y, decimal));
  editVz_->setText(FormatVelocityText(u.z, decimal));
  editV_->setText(FormatVelocityText(Length(u), decimal));
  refused_ = nullptr;
  RefreshArrow();
}

void TEditPForm::RefreshArrow() {
  // Reset first, so a missing window or body leaves a zero-scale arrow, which removes the tooltip
  // and makes clicks show a message instead.
  arrow_ = VelocityArrow{};
  const int body = SelectedBody();
  if (window_ != nullptr && body >= 1 && body <= window_->State().bodyCount)
    arrow_ = ComputeArrow(RelativeVelocity(window_->State(), body, velocityReference_),
                          comboBox4_->currentIndex() + 1, arrowBox_->width() / 2);
  // Kept for PaintBox1MouseDown, where 0 means there is no arrow to click against.
  arrowScale_ = arrow_.scale;
  arrowBox_->setToolTip(arrowScale_ != 0.0 ? DialogWindowText(DialogText::EditArrowHint)
                                           : QString());
  arrowBox_->update();
}

std::optional<double> TEditPForm::ReadVelocityEdit(QLineEdit* edit) {
  std::string text = edit->text().toStdString();
  const VelocityReading reading = ReadVelocityText(text);
  // The normalised text is written back even when it is refused.
  edit->setText(QString::fromStdString(text));
  if (reading.refusal) {
    // The text stays to be corrected: leaving the edit again reads it again.
    edit->setModified(true);
    // Remembered so that OK returns focus here instead of closing.
    refused_ = edit;
    ShowMessageBox(strings::Message(*reading.refusal), MsgKind::Error);
    edit->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
  }
  return reading.value;
}

// Converts the edited relative velocity back to an absolute one and hands complete copies of all
// three arrays to SetVelocities, changed only at this body.
void TEditPForm::StoreRelativeVelocity(int body, const Vec3& relative) {
  const SimulationState& s = window_->State();
  const Vec3 before = RelativeVelocity(s, body, velocityReference_);
  const Vec3 now = AbsoluteVelocity(s, relative, velocityReference_);
  std::array<double, kBodySlots> vx = s.velX;
  std::array<double, kBodySlots> vy = s.velY;
  std::array<double, kBodySlots> vz = s.velZ;
  // A component that did not change keeps its stored value exactly.
  const auto i = static_cast<size_t>(body);
  // Example: when only vx is typed, the stored vy is not replaced by vy − ref + ref, which could
  // differ from it by rounding.
  if (relative.x != before.x)
    vx[i] = now.x;
  if (relative.y != before.y)
    vy[i] = now.y;
  if (relative.z != before.z)
    vz[i] = now.z;
  window_->SetVelocities(vx, vy, vz);
}

// Returns false only when the typed value is refused. The other components come from the stored
// state, not from the other edits' texts.
bool TEditPForm::LeaveVelocityEdit(QLineEdit* edit) {
  if (window_ == nullptr)
    return true;
  const std::optional<double> typed = ReadVelocityEdit(edit);
  if (!typed)
    return false;
  refused_ = nullptr;
  const int body = SelectedBody();
  Vec3 u = RelativeVelocity(window_->State(), body, velocityReference_);
  if (edit == editV_) {
    // For the speed edit the vector is rescaled to the typed length in the same direction.
    // Example: (3, 4, 0) with 10 typed becomes (6, 8, 0); a negative speed reverses it.
    const double speed = Length(u);
    // A body at rest has no direction to keep.
    if (speed > 0.0)
      u = Vec3{u.x * *typed / speed, u.y * *typed / speed, u.z * *typed / speed};
  } else if (edit == editVx_) {
    u.x = *typed;
  } else if (edit == editVy_) {
    u.y = *typed;
  } else {
    u.z = *typed;
  }
  StoreRelativeVelocity(body, u);
  // Shown again from the stored state, so all four edits and the arrow match what was kept.
  ShowVelocity(body);
  return true;
}

// On entering the speed edit: a body at rest relative to the reference gets a read-only speed
// edit, and focus moves on to OK. Otherwise the edit is made writable again.
void TEditPForm::EditvEnter() {
  if (window_ == nullptr)
    return;
  const Vec3 u = RelativeVelocity(window_->State(), SelectedBody(), velocityReference_);
  const bool atRest = u.x == 0.0 && u.y == 0.0 && u.z == 0.0;
  editV_->setReadOnly(atRest);
  if (atRest)
    ok_->setFocus(Qt::OtherFocusReason);
}

bool TEditPForm::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  const bool velocityEdit =
      edit != nullptr && (edit == editV_ || edit == editVx_ || edit == editVy_ || edit == editVz_);
  if (!velocityEdit)
    return TPointerDialog::eventFilter(watched, event);
  // A read-only edit never commits, so the at-rest speed edit is never applied.
  const bool changed = edit->isModified() && !edit->isReadOnly();
  switch (event->type()) {
    case QEvent::FocusIn:
      // Entering the speed edit decides whether it may be edited.
      if (edit == editV_)
        EditvEnter();
      break;
    case QEvent::FocusOut: {
      // A message box or the dialog's own closing takes the focus away without leaving the edit.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (changed && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        LeaveVelocityEdit(edit);
      break;
    }
    case QEvent::KeyPress: {
      // Return takes the typed value before it presses OK; a refused value keeps the key.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && changed && !LeaveVelocityEdit(edit))
        return true;
      break;
    }
    default:
      break;
  }
  // Every other event goes on to the base filter; only a refused Return is stopped above.
  return TPointerDialog::eventFilter(watched, event);
}

// Draws on black the body's image, the plane's two axis letters, and the velocity arrow in the
// body's colour.
void TEditPForm::PaintBox1Paint(QPainter& painter) {
  const QRect box = arrowBox_->rect();
  painter.fillRect(box, Qt::black);
  const int body = SelectedBody();
  if (window_ == nullptr || body < 1 || body > window_->State().bodyCount)
    return;
  const QPoint centre(box.width() / 2, box.height() / 2);
  const ViewSettings& view = window_->DisplaySettings();
  const QImage& image = window_->Page().bodyImage(body);
  // The image radius is capped at a quarter of the box width. Example: a 200 px box caps it at 50,
  // so the image is at most 100 px across.
  const int half = std::min(view.screenRadius[static_cast<size_t>(body)], box.width() / 4);
  if (!image.isNull() && half > 0)
    painter.drawImage(QRect(centre.x() - half, centre.y() - half, 2 * half, 2 * half), image);

  const int plane = comboBox4_->currentIndex() + 1;
  painter.setPen(Qt::white);
  // Plane 3 (yz) labels the horizontal axis y and the others x; planes 2 and 3 label the vertical
  // axis z, planes 1 and 4 y.
  const QString horizontal =
      DialogWindowText(plane == 3 ? DialogText::EditAxisY : DialogText::EditAxisX);
  const QString vertical =
      DialogWindowText(plane == 2 || plane == 3 ? DialogText::EditAxisZ : DialogText::EditAxisY);
  const int ascent = painter.fontMetrics().ascent();
  // The horizontal letter sits near the bottom right and the vertical one near the top left;
  // ascent turns the top offset into a text baseline.
  painter.drawText(box.width() - kAxisLetterInset, box.height() - kAxisLetterInset + ascent,
                   horizontal);
  painter.drawText(kAxisLetterMargin, kAxisLetterMargin + ascent, vertical);

  const QColor colour = ToQColor(view.bodyColour[static_cast<size_t>(body)]);
  // dy is negated because screen y grows downward. While a click is being taken, the arrow points
  // at the click instead.
  if (!arrowSuppressed_)
    DrawVelocityArrow(painter, centre, centre + QPoint(arrow_.dx, -arrow_.dy), colour, 1);
  else if (clickArrowTip_)
    DrawVelocityArrow(painter, centre, *clickArrowTip_, colour, 1);
}

void TEditPForm::PaintBox1MouseDown(QPoint at) {
  if (window_ == nullptr)
    return;
  // A zero scale means there is no arrow, so a click cannot give a direction and a message is
  // shown instead.
  if (arrowScale_ == 0.0) {
    ShowMessageBox(DialogWindowText(DialogText::EditZeroVelocity), MsgKind::Information);
    return;
  }
  // The arrow points at the click while the click is taken.
  arrowSuppressed_ = true;
  clickArrowTip_ = at;
  // repaint rather than update, so the click arrow appears at once, before the message box or the
  // store that follows.
  arrowBox_->repaint();
  const int plane = comboBox4_->currentIndex() + 1;
  const QPoint centre(arrowBox_->width() / 2, arrowBox_->height() / 2);
  const int body = SelectedBody();
  const std::optional<Vec3> u = VelocityFromClick(
      at, centre, arrowScale_, RelativeVelocity(window_->State(), body, velocityReference_),
      plane == kPlane3D ? 1 : plane);
  if (!u) {
    ShowMessageBox(DialogWindowText(DialogText::EditClickTooFast), MsgKind::Error);
  } else {
    StoreRelativeVelocity(body, *u);
    ShowVelocity(body);
  }
  // After the click the computed arrow is restored and the box repainted.
  arrowSuppressed_ = false;
  clickArrowTip_.reset();
  arrowBox_->update();
}

void TEditPForm::OKBtnClick() {
  if (window_ == nullptr)
    return;
  // A velocity just refused keeps the dialog open on its edit.
  if (refused_ != nullptr) {
    refused_->setFocus(Qt::OtherFocusReason);
    return;
  }
  ViewChoice choice;
  const int centreItem = comboBox3_->currentIndex();
  // The last centre item is the centre of mass, stored as 0; the others become 1-based body
  // numbers.
  choice.centreBody = centreItem == comboBox3_->count() - 1 ? 0 : centreItem + 1;
  choice.plane = comboBox4_->currentIndex() + 1;
  if (choice.plane == kPlane3D) {
    std::string distance = edit5_->text().toStdString();
    std::string angle = edit6_->text().toStdString();
    // Both texts are normalised and written back to their edits before they are read.
    NormaliseNumberText(distance);
    NormaliseNumberText(angle);
    edit5_->setText(QString::fromStdString(distance));
    edit6_->setText(QString::fromStdString(angle));
    // Both fields are checked before anything is stored.
    if (const std::optional<Message> refusal =
            Read3DViewFields(distance, angle, choice.viewDistance, choice.viewAngle, true)) {
      ShowMessageBox(strings::Message(refusal->id), MsgKind::Error);
      (refusal->focus == FocusField::ViewAngleEdit ? edit6_ : edit5_)
          ->setFocus(Qt::OtherFocusReason);
      return;
    }
    // The edits' texts, now normalised, are passed on with the parsed values.
    choice.distanceText = edit5_->text();
    choice.angleText = edit6_->text();
  }
  TSimDataForm* window = window_;
  // When ApplyViewChoice refuses, the dialog stays open.
  if (!window->ApplyViewChoice(choice))
    return;
  accept();
  // Pending events run after the dialog closes and before the page is redrawn.
  QCoreApplication::processEvents();
  // The page in the new view, through the zoom handler at the same scale.
  if (main_.ActiveSimWindow() == window)
    main_.ZoomOut1Execute(this);
  else
    window->RedrawPage(TSimDataForm::RedrawSender::Other);
}

}  // namespace kelvara
