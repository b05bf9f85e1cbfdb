/*
 * Implements the paint box. The constructor builds the time read-out and the four run buttons, all
 * hidden until the window shows them. Painting copies the page's frame image into the damaged
 * rectangle and fills whatever the frame does not cover with the background colour; ShowFrame only
 * schedules that repaint. The buttons sit at fixed offsets from the window's right edge, and
 * tooltip events are swallowed while hints are off.
 */
#include "app/SimulationView.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>

#include "resources/MainWindowStrings.h"
#include "resources/RunStrings.h"
#include "resources/ViewStrings.h"
#include "view/SimulationPage.h"

namespace kelvara {

namespace {

constexpr int kButtonWidth = 62;       // Start/Stop and ReStart [px]
constexpr int kSpeedButtonWidth = 21;  // [px]
constexpr int kButtonHeight = 19;      // [px]
constexpr int kButtonTop = 3;          // [px]

// The accessible name falls back to the object name when the caption is empty; callers whose
// caption is a symbol set a spoken name afterwards.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int width) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->resize(width, kButtonHeight);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAccessibleName(text.isEmpty() ? button->objectName() : text);
  return button;
}

}  // namespace

SimulationView::SimulationView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox1"));
  // With an opaque paint event Qt does not clear the area first, so paintEvent must cover every
  // pixel it is given, which its background fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetBackground(true);

  timeBox_ = new QLabel(this);
  timeBox_->setObjectName(QStringLiteral("StaticText3"));
  timeBox_->setAccessibleName(RunWindowText(RunText::TimeBoxName));
  timeBox_->setGeometry(5, 10, 80, 20);
  timeBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
  timeBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  timeBox_->setFont(font);
  timeBox_->setAutoFillBackground(true);
  QPalette pal = timeBox_->palette();
  pal.setColor(QPalette::Window, QColor(0xE3, 0xF7, 0xFF));
  pal.setColor(QPalette::WindowText, Qt::black);
  timeBox_->setPalette(pal);
  timeBox_->hide();

  stoppBtn_ = MakeButton(this, "StoppBtn", MainWindowText(MainText::Start), kButtonWidth);
  stoppBtn_->setToolTip(RunWindowText(RunText::StoppBtnHint));
  stoppBtn_->setIcon(RunGlyph(false));
  reStartBtn_ = MakeButton(this, "ReStartBtn", RunWindowText(RunText::ReStart), kButtonWidth);
  reStartBtn_->setToolTip(RunWindowText(RunText::ReStartBtnHint));
  // The captions « and » say nothing to a screen reader, so the accessible names that MakeButton
  // set are replaced with the Slower and Faster texts.
  minkFartBtn_ = MakeButton(this, "MinkFartBtn", QStringLiteral("\u00AB"), kSpeedButtonWidth);
  minkFartBtn_->setAccessibleName(RunWindowText(RunText::Slower));
  minkFartBtn_->setToolTip(ViewWindowText(ViewText::SlowerHint));
  okFartBtn_ = MakeButton(this, "OkFartBtn", QStringLiteral("\u00BB"), kSpeedButtonWidth);
  okFartBtn_->setAccessibleName(RunWindowText(RunText::Faster));
  okFartBtn_->setToolTip(ViewWindowText(ViewText::FasterHint));
  for (QPushButton* b : {stoppBtn_, reStartBtn_, minkFartBtn_, okFartBtn_})
    b->hide();
}

void SimulationView::SetBackground(bool black) {
  blackBackground_ = black;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, black ? Qt::black : Qt::white);
  pal.setColor(QPalette::WindowText, black ? Qt::white : Qt::black);
  setPalette(pal);
  update();
}

void SimulationView::ShowFrame(const QRect& changed) {
  if (!changed.isEmpty())
    update(changed);
}

void SimulationView::PlaceButtons(int windowWidth) {
  // For a width of 800, Start/Stop sits at x 660, the slower button at 726, the faster one at 747
  // (right after it), and ReStart at 660 − 62 − 15 = 583.
  const int stopLeft = windowWidth - 140;
  stoppBtn_->move(stopLeft, kButtonTop);
  minkFartBtn_->move(stopLeft + 66, kButtonTop);
  okFartBtn_->move(stopLeft + 66 + kSpeedButtonWidth, kButtonTop);
  reStartBtn_->move(stopLeft - reStartBtn_->width() - 15, kButtonTop);
}

void SimulationView::ShowButtons(bool shown) {
  for (QPushButton* b : {stoppBtn_, reStartBtn_, minkFartBtn_, okFartBtn_})
    b->setVisible(shown);
}

void SimulationView::mousePressEvent(QMouseEvent* event) {
  // The position is rounded to whole pixels, and the signal goes out before the base handler runs.
  Q_EMIT mouseDown(event->button(), event->position().toPoint());
  QWidget::mousePressEvent(event);
}

void SimulationView::ShowRunState(bool running) {
  stoppBtn_->setText(MainWindowText(running ? MainText::Stop : MainText::Start));
  // The accessible name is kept equal to the caption, because MakeButton set it only once, from
  // the first caption.
  stoppBtn_->setAccessibleName(stoppBtn_->text());
  stoppBtn_->setIcon(RunGlyph(running));
}

namespace {

/// Paints the glyph of Start (a triangle) or Stop (a square).
QIcon PaintRunGlyph(bool stop) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  if (stop) {
    p.setBrush(QColor(200, 0, 0));
    p.drawRect(3, 3, 10, 10);
  } else {
    p.setBrush(QColor(0, 160, 0));
    p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)}));
  }
  p.end();
  return QIcon(pixmap);
}

}  // namespace

const QIcon& SimulationView::RunGlyph(bool stop) {
  // Painted once, at first use: every Start and Stop shows these same two icons, so Qt's pixmap
  // cache holds their renderings once instead of a new entry per change. They are never freed,
  // so that nothing of Qt's is destroyed after the application object at exit.
  static const QIcon* const startGlyph = new QIcon(PaintRunGlyph(false));
  static const QIcon* const stopGlyph = new QIcon(PaintRunGlyph(true));
  return stop ? *stopGlyph : *startGlyph;
}

bool SimulationView::event(QEvent* event) {
  // While hints are off, a tooltip event that reaches the paint box is consumed unanswered, so no
  // tooltip appears.
  if (event->type() == QEvent::ToolTip && !hintsShown_) {
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

void SimulationView::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect();
  lastPainted_ = area;
  QPainter p(this);
  const QImage* frame = page_ != nullptr ? &page_->frameBitmap() : nullptr;
  // Only the part of the damaged area that lies on the frame is copied. For area (1100, 700, 200,
  // 200) and a 1200 × 800 frame, shown is (1100, 700, 100, 100); because that differs from area,
  // the whole area is filled first and the frame is drawn over it. Without a page, or with a null
  // frame, shown is empty and only the fill happens.
  const QRect shown = frame != nullptr && !frame->isNull() ? area & frame->rect() : QRect();
  if (shown != area)
    p.fillRect(area, blackBackground_ ? Qt::black : Qt::white);
  if (!shown.isEmpty())
    p.drawImage(shown.topLeft(), *frame, shown);
}

}  // namespace kelvara
