/*
 * Defines the table of ready-made bodies and the strip that offers them for placing in the body
 * grid. PresetFor, PresetText and PresetName read the table by tag, counting from 1. PresetStrip
 * lays one PresetHandle per tag over its picture. Each handle either emits activated with its tag
 * on Space, Return or Enter, or starts a copy drag carrying the tag under kPresetMimeType. The
 * strip re-emits activated as presetActivated.
 */
#include "app/PresetStrip.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "resources/ParameterPageStrings.h"
#include "setup/NumberText.h"

namespace kelvara {
namespace {

// The grid texts are written with a comma; the set-up's normalisation accepts them anywhere.
const std::array<PresetBody, kPresetCount> kPresets = {{
    {{"1,99E30", "7E5", "0", "0", "0", "0", "0", "0"}, RgbColour(255, 255, 0)},
    {{"3,3E23", "2430", "5,79E7", "0", "0", "0", "47870", "0"}, RgbColour(255, 128, 0)},
    {{"4,87E24", "6050", "1,082E8", "0", "0", "0", "35020", "0"}, RgbColour(255, 255, 255)},
    {{"5,98E24", "6378", "1,495E8", "0", "0", "0", "29790", "0"}, RgbColour(0, 0, 255)},
    {{"7,35E22", "1738", "3,84E5", "0", "0", "0", "1020", "0"}, RgbColour(255, 255, 187)},
    {{"6,6E23", "3394", "2,28E8", "0", "0", "0", "24130", "0"}, RgbColour(255, 0, 0)},
    {{"1,90E27", "68700", "7,78E8", "0", "0", "0", "13060", "0"}, RgbColour(255, 186, 117)},
    {{"5,69E26", "57600", "1,43E9", "0", "0", "0", "9660", "0"}, RgbColour(245, 239, 158)},
    {{"8,7E25", "25000", "2,87E9", "0", "0", "0", "6800", "0"}, RgbColour(120, 239, 252)},
    {{"1,03E26", "24700", "4,50E9", "0", "0", "0", "5440", "0"}, RgbColour(12, 243, 163)},
    {{"6,6E23", "2000", "5,90E9", "0", "0", "0", "4740", "0"}, RgbColour(239, 239, 241)},
    {{"1000", "0,01", "8000", "0", "0", "0", "7800", "0"}, RgbColour(255, 255, 0)},
    {{"1E6", "0,1", "0", "6378,15", "0", "0", "8000", "0"}, RgbColour(128, 128, 128)},
}};

constexpr int kPanelWidth = 518;  // [px]
constexpr int kPanelHeight = 52;  // [px]
constexpr int kStripWidth = 500;  // [px]
constexpr int kStripHeight = 44;  // [px]
constexpr int kCellPitch = 38;    // one body's cell in the strip [px]
constexpr int kCellOrigin = 3;    // left and top edge of the first cell in the strip [px]

/// The handle's rectangle in strip coordinates, centred on its body's cell.
QRect HandleRect(int tag) {
  int width = 30;
  int height = 30;
  // Cells are 38 px apart from x = 3, so tag 1 gets a 30×30 box at (7, 7) and tag 12 a 36×27 box
  // at (422, 8).
  if (tag == 12) {  // the satellite
    width = 36;
    height = 27;
  } else if (tag == 13) {  // the rocket
    height = 38;
  }
  // Integer halving centres the box in its cell.
  const int cellLeft = kCellOrigin + kCellPitch * (tag - 1);
  return {cellLeft + (kCellPitch - width) / 2, kCellOrigin + (kCellPitch - height) / 2, width,
          height};
}

QString HandleObjectName(int tag) {
  // Tags 1..11 map to Image30..Image130; tags 12 and 13 map to Image1 and Image2.
  if (tag <= 11) {
    return QStringLiteral("Image%1").arg(20 + 10 * tag);
  }
  return QStringLiteral("Image%1").arg(tag - 11);
}

}  // namespace

const PresetBody* PresetFor(int tag) {
  if (tag < 1 || tag > kPresetCount) {
    return nullptr;
  }
  return &kPresets[static_cast<size_t>(tag - 1)];
}

QString PresetNameFromHint(const QString& hint) {
  // Drops as many leading characters as the prefix string has, without checking that they match
  // it.
  QString name = hint.mid(ParamSourceString(ParamText::PresetHintPrefix).size());
  const QString the = ParamSourceString(ParamText::PresetArticleThe);
  // After an article match, a fixed four or two characters are removed.
  if (name.startsWith(the, Qt::CaseSensitive)) {
    name.remove(0, 4);
  }
  if (name.startsWith(ParamSourceString(ParamText::PresetArticleA), Qt::CaseSensitive)) {
    name.remove(0, 2);
  }
  if (!name.isEmpty()) {
    // Only the first character is upper-cased; the rest of the hint keeps its case.
    name[0] = name[0].toUpper();
  }
  if (name.endsWith(QLatin1Char('.'))) {
    name.chop(1);
  }
  return name;
}

QString PresetName(int tag) {
  return PresetNameFromHint(PresetSourceHint(tag));
}

QString PresetText(int tag, int k) {
  const PresetBody* preset = PresetFor(tag);
  // A tag or column out of range gives an empty text rather than failing.
  if (preset == nullptr || k < 0 || k >= static_cast<int>(preset->texts.size())) {
    return {};
  }
  // The table writes its numbers with a decimal comma.
  QString text = QString::fromLatin1(preset->texts[static_cast<size_t>(k)]);
  // With '.' as the process's decimal separator, "1,99E30" becomes "1.99E30".
  text.replace(QLatin1Char(','), QLatin1Char(ProcessSeparators().decimal));
  return text;
}

PresetHandle::PresetHandle(int tag, QWidget* parent) : QWidget(parent), tag_(tag) {
  setObjectName(HandleObjectName(tag));
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  setCursor(Qt::OpenHandCursor);
  // Tab focus lets keyboard users reach the handle and use keyPressEvent.
  setFocusPolicy(Qt::TabFocus);
  // The hint tells both ways of placing the body: dragging it, and Space from the keyboard.
  const QString hint =
      PresetHint(tag) + QLatin1Char('\n') + ParamString(ParamText::PresetKeyboardHint);
  setToolTip(hint);
  // The accessible name is the bare body name, while the tooltip and description carry the full
  // hint.
  setAccessibleName(PresetName(tag));
  setAccessibleDescription(hint);
}

void PresetHandle::paintEvent(QPaintEvent* /*event*/) {
  if (!hasFocus()) {
    return;  // transparent: the strip's picture shows through
  }
  QPainter painter(this);
  QPen pen(Qt::white);
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  // Shrinking the rectangle by one keeps the right and bottom edges of the dotted frame inside the
  // widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PresetHandle::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Q_EMIT activated(tag_);
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void PresetHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    // The press point is kept so mouseMoveEvent can measure how far the pointer travelled before
    // starting a drag.
    pressPos_ = event->position().toPoint();
  }
  QWidget::mousePressEvent(event);
}

void PresetHandle::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
    return;
  }
  // Small jitter under the platform's drag distance, as a Manhattan length, leaves the press as a
  // plain click.
  if ((event->position().toPoint() - pressPos_).manhattanLength() <
      QApplication::startDragDistance()) {
    return;
  }
  // Clearing the flag means one press starts at most one drag.
  pressed_ = false;
  auto* mime = new QMimeData;
  // The tag travels as decimal digits, which the drop side reads back to choose the preset.
  mime->setData(kPresetMimeType, QByteArray::number(tag_));
  // Plain text is set as well, so a text drop target receives the hint.
  mime->setText(PresetHint(tag_));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  // exec blocks until the drop finishes or is cancelled; the drag takes ownership of the mime
  // data.
  drag->exec(Qt::CopyAction);
}

PresetStrip::PresetStrip(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setAccessibleName(ParamString(ParamText::PresetStrip));
  setFixedSize(kPanelWidth, kPanelHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Image200"));
  // Centres the 500×44 picture in the 518×52 panel, at (9, 4).
  picture_->setGeometry((kPanelWidth - kStripWidth) / 2, (kPanelHeight - kStripHeight) / 2,
                        kStripWidth, kStripHeight);
  picture_->setPixmap(QPixmap(QStringLiteral(":/kelvara/preset-strip.jpg")));

  for (int tag = 1; tag <= kPresetCount; ++tag) {
    // Handles are children of the picture, so HandleRect's strip coordinates apply to them
    // directly.
    auto* handle = new PresetHandle(tag, picture_);
    handle->setGeometry(HandleRect(tag));
    // Signal-to-signal connection: the strip forwards the tag without handling it.
    connect(handle, &PresetHandle::activated, this, &PresetStrip::presetActivated);
    handles_[static_cast<size_t>(tag - 1)] = handle;
  }
}

PresetHandle* PresetStrip::Handle(int tag) const {
  // Out-of-range tags give null, matching PresetFor.
  if (tag < 1 || tag > kPresetCount) {
    return nullptr;
  }
  return handles_[static_cast<size_t>(tag - 1)];
}

}  // namespace kelvara
