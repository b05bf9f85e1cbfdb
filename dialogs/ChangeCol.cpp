/*
 * Lays out and drives the track-colour dialog. ColourStrip paints each body's picture and colour
 * bar from the owning window's state, keeps a keyboard-marked slot, and emits slotChosen on a
 * click or on Space. TChangeColForm sizes the strip and OK from the body count each time it is
 * shown. It answers slotChosen by asking the window's parameters page for a colour, starting from
 * the current one, and storing the choice through SetTrackColour. The free geometry functions
 * share kColourCellWidth, so painting, hit testing and sizing agree on cell boundaries.
 */
#include "dialogs/ChangeCol.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/BodyGrid.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "resources/CommonStrings.h"
#include "resources/DialogStrings.h"
#include "resources/ParameterPageStrings.h"
#include "view/QtColour.h"

namespace kelvara {

namespace {

constexpr int kStripLeft = 25;
constexpr int kStripTop = 24;
constexpr int kStripHeight = 55;
constexpr int kOkTop = 100;
constexpr int kOkWidth = 65;
constexpr int kOkHeight = 27;
constexpr int kDialogHeight = 140;
constexpr int kSmallestDialogWidth = 240;

}  // namespace

// Example: 3 bodies give 37·3 + 7 = 118 px; the last 7 px, x 111 to 117, fall in slot 4, the
// centre of mass.
int ColourStripWidth(int bodyCount) {
  return kColourCellWidth * bodyCount + 7;
}

int ChangeColDialogWidth(int bodyCount) {
  // Example: 3 bodies give max(168, 240) = 240 px; 8 bodies give 303 + 50 = 353 px.
  return std::max(ColourStripWidth(bodyCount) + 50, kSmallestDialogWidth);
}

// Integer division: x 0..36 is slot 1 and x 37..73 is slot 2. The result is not clamped;
// PaintBox1Click drops slots outside 1..n + 1.
int ColourSlotAt(int x) {
  return x / kColourCellWidth + 1;
}

QRect ColourPictureArea(int body) {
  return QRect(kColourCellWidth * (body - 1) + 7, 7, 30, 30);
}

QLine ColourBarLine(int body) {
  const int left = kColourCellWidth * (body - 1);
  return QLine(left + 10, 46, left + 35, 46);
}

ColourStrip::ColourStrip(TSimDataForm& window, QWidget* parent)
    : QWidget(parent), window_(&window) {
  setObjectName(QStringLiteral("PaintBox1"));
  setFocusPolicy(Qt::StrongFocus);
  MarkSlot(1);
}

// Clamped to 1..n + 1 so the arrow keys stop at the ends, with n + 1 the centre of mass. Without a
// window n is 0, only slot 1 remains, and it takes the centre-of-mass text, so orbitNames is not
// read.
void ColourStrip::MarkSlot(int slot) {
  const int n = window_ != nullptr ? window_->State().bodyCount : 0;
  marked_ = std::clamp(slot, 1, n + 1);
  setAccessibleDescription(
      marked_ > n ? ParamString(ParamText::CentreOfMass)
                  : QString::fromStdString(window_->orbitNames[static_cast<size_t>(marked_)]));
  // Tells assistive tools that the description changed, so the newly marked body is announced.
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  update();
}

void ColourStrip::paintEvent(QPaintEvent* /*event*/) {
  if (window_ == nullptr)
    return;
  const int n = window_->State().bodyCount;
  // The pictures are composed on a black off-screen image first; the bars and the focus mark are
  // then drawn over it on the widget.
  QImage frame(size(), QImage::Format_RGB32);
  frame.fill(Qt::black);
  {
    QPainter pictures(&frame);
    for (int i = 1; i <= n; ++i)
      pictures.drawImage(ColourPictureArea(i), window_->Page().bodyPicture(i));
  }
  QPainter painter(this);
  painter.drawImage(0, 0, frame);
  for (int i = 1; i <= n; ++i) {
    painter.setPen(
        QPen(ToQColor(window_->DisplaySettings().bodyColour[static_cast<size_t>(i)]), 2));
    painter.drawLine(ColourBarLine(i));
  }
  if (hasFocus()) {
    // The slot the keys would choose.
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    // One full cell wide from x 37·(marked − 1); for slot n + 1 it starts in the gap right of the
    // last cell and is cut off at the strip's edge.
    painter.drawRect(kColourCellWidth * (marked_ - 1), 1, kColourCellWidth, height() - 3);
  }
}

void ColourStrip::mousePressEvent(QMouseEvent* event) {
  // Only the press's x is kept, so the slot is fixed where the button went down, not where it came
  // up.
  if (event->button() == Qt::LeftButton)
    pressX_ = event->position().toPoint().x();
  QWidget::mousePressEvent(event);
}

void ColourStrip::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left release inside the strip. pressX_ starts at -1, so a release before any
  // left press on this strip chooses nothing.
  const bool click = event->button() == Qt::LeftButton && pressX_ >= 0 &&
                     rect().contains(event->position().toPoint());
  if (click)
    Q_EMIT slotChosen(ColourSlotAt(pressX_));
  QWidget::mouseReleaseEvent(event);
}

// Left and Right stop at the ends through MarkSlot's clamp; every other key is passed on to
// QWidget.
void ColourStrip::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      MarkSlot(marked_ - 1);
      return;
    case Qt::Key_Right:
      MarkSlot(marked_ + 1);
      return;
    case Qt::Key_Space:
      Q_EMIT slotChosen(marked_);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

TChangeColForm::TChangeColForm(TSimDataForm& window)
    : TPointerDialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowStaysOnTopHint),
      window_(&window),
      strip_(new ColourStrip(window, this)),
      ok_(new QPushButton(this)) {
  setObjectName(QStringLiteral("ChangeColForm"));
  setModal(true);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  ok_->setText(strings::OkCaption());
  ok_->setAccessibleName(ok_->text());
  strip_->setToolTip(DialogWindowText(DialogText::ColoursStripHint));
  strip_->setAccessibleName(strip_->toolTip());
  setTabOrder(strip_, ok_);
  SetDefaultButton(ok_);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // Key and mouse choices both arrive here as slot numbers.
  connect(strip_, &ColourStrip::slotChosen, this, &TChangeColForm::PaintBox1Click);
}

void TChangeColForm::showEvent(QShowEvent* event) {
  FormShow();
  TPointerDialog::showEvent(event);
}

// Runs on each show, so the layout follows the current body count. Example: 3 bodies give a 240 px
// dialog with the 118 px strip at x (240 − 118)/2 = 61 and OK at (240 − 65)/2 = 87.
void TChangeColForm::FormShow() {
  const int n = window_ != nullptr ? window_->State().bodyCount : 0;
  const int stripWidth = ColourStripWidth(n);
  const int width = ChangeColDialogWidth(n);
  setFixedSize(width, kDialogHeight);
  strip_->setGeometry((width - stripWidth) / 2, kStripTop, stripWidth, kStripHeight);
  ok_->setGeometry((width - kOkWidth) / 2, kOkTop, kOkWidth, kOkHeight);
  setWindowTitle(DialogWindowText(DialogText::ColoursCaption));
  strip_->update();
}

void TChangeColForm::PaintBox1Click(int slot) {
  // Slots outside 1..n + 1 are ignored; slot n + 1 is the centre of mass.
  if (window_ == nullptr || slot < 1 || slot > window_->State().bodyCount + 1)
    return;
  const Colour current = window_->DisplaySettings().bodyColour[static_cast<size_t>(slot)];
  // An empty result means the colour dialog was cancelled, and nothing is stored.
  if (const std::optional<Colour> chosen = window_->Parameters()->AskColour(this, current))
    window_->SetTrackColour(slot, *chosen);
  // Repainted in either case so the bar shows the colour now stored.
  strip_->update();
}

}  // namespace kelvara
