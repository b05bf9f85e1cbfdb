#include "app/BodyGrid.h"

#include <QColorDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/PresetStrip.h"

namespace kelvara {
namespace {

constexpr int kFixedGridDpi = 105;  // above this the grid uses its smaller fonts [dpi]

BodyColourPicker& CurrentPicker() {
  static BodyColourPicker picker;
  return picker;
}

std::optional<QColor> ColourDialog(const QColor& initial, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(initial, parent);
  if (!chosen.isValid()) {
    return std::nullopt;
  }
  return chosen;
}

QTableWidgetItem* NewCell(Qt::ItemFlags flags) {
  auto* item = new QTableWidgetItem;
  item->setFlags(flags);
  return item;
}

/// Fills the colour column's cell r with the colour of body r + 1.
class ColourCellDelegate : public QStyledItemDelegate {
 public:
  ColourCellDelegate(ViewSettings& view, QObject* parent)
      : QStyledItemDelegate(parent), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int body = index.row() + 1;
    if (body >= 1 && body < kViewSlots) {
      painter->fillRect(option.rect, ToQColor(view_.bodyColour[static_cast<size_t>(body)]));
    }
  }

 private:
  ViewSettings& view_;
};

}  // namespace

int GridFontPointSize(int dpi, bool header) {
  if (dpi <= kFixedGridDpi) {
    return 8;
  }
  return header ? 7 : 6;
}

QColor GridCellBackground(int column, int row) {
  if (row == 0 || column == kColNumber) {
    return {151, 185, 240};
  }
  switch (column) {
    case 1:
      return Qt::black;
    case 2:
      return {253, 200, 193};
    case 3:
      return {198, 255, 198};
    case 4:
    case 5:
    case 6:
      return {255, 255, 213};
    default:
      return {206, 255, 255};
  }
}

QColor ToQColor(Colour colour) {
  return {static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
          static_cast<int>((colour >> 16) & 0xFFu)};
}

Colour FromQColor(const QColor& colour) {
  return RgbColour(colour.red(), colour.green(), colour.blue());
}

std::optional<QColor> PickBodyColour(const QColor& initial, QWidget* parent) {
  if (CurrentPicker()) {
    return CurrentPicker()(initial, parent);
  }
  return ColourDialog(initial, parent);
}

BodyColourPicker SetBodyColourPicker(BodyColourPicker picker) {
  BodyColourPicker previous = std::move(CurrentPicker());
  CurrentPicker() = std::move(picker);
  return previous;
}

void BodyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const int row = index.row();
  const int column = index.column();
  const bool header = row == 0;
  const int dpi = option.widget != nullptr ? option.widget->logicalDpiY() : 96;
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(GridFontPointSize(dpi, header));
  const QFontMetrics metrics(font);
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect& cell = option.rect;
  const int textWidth = metrics.horizontalAdvance(text);

  int x = 0;
  if (header) {
    x = cell.left() + (cell.width() - textWidth) / 2;
  } else if (column == 0) {
    x = cell.left() + kNumberColWidth - textWidth - 6;
  } else if (column == 1) {
    x = cell.left() + 2;
  } else {
    x = cell.left() + cell.width() - textWidth - 2;
  }
  const int y = cell.top() + 2;

  painter->save();
  painter->fillRect(cell, GridCellBackground(column, row));
  painter->setFont(font);
  painter->setPen(!header && column == 1 ? Qt::white : Qt::black);
  painter->drawText(QPoint(x, y + metrics.ascent()), text);
  if (option.state & QStyle::State_Selected) {
    // The current cell is drawn as selected: a frame in the highlight colour.
    QPen pen(option.palette.color(QPalette::Highlight));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->drawRect(cell.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}

BodyGrid::BodyGrid(QWidget* parent) : QTableWidget(kGridRows, kGridColumns, parent) {
  setObjectName(QStringLiteral("StringGrid1"));
  setItemDelegate(new BodyGridDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setShowGrid(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  setAutoScroll(false);
  setWordWrap(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);

  // Sections include the grid line drawn at their right and bottom edges.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setColumnWidth(0, kNumberColWidth + kGridLineWidth);
  for (int c = 1; c < kGridColumns; ++c) {
    setColumnWidth(c, kDefaultColWidth + kGridLineWidth);
  }
  setRowHeight(0, kHeaderRowHeight + kGridLineWidth);
  for (int r = 1; r < kGridRows; ++r) {
    setRowHeight(r, kDefaultRowHeight + kGridLineWidth);
  }

  const Qt::ItemFlags fixed = Qt::NoItemFlags;
  const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      // Column 10 lies under the colour column and is never edited on screen.
      const bool isFixed = r == 0 || c == 0 || c == kGridColumns - 1;
      setItem(r, c, NewCell(isFixed ? fixed : editable));
    }
  }
  for (int r = 1; r < kGridRows; ++r) {
    item(r, 0)->setText(QString::number(r));
  }
}

QString BodyGrid::CellText(int column, int row) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell != nullptr ? cell->text() : QString();
}

void BodyGrid::SetCellText(int column, int row, const QString& text) {
  if (QTableWidgetItem* cell = item(row, column)) {
    cell->setText(text);
  }
}

void BodyGrid::ShowBodyRows(int n) {
  for (int r = 1; r < kGridRows; ++r) {
    setRowHidden(r, r > n);
  }
}

void BodyGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QModelIndex edited = currentIndex();
  QTableWidget::closeEditor(editor, hint);
  if (edited.isValid()) {
    Q_EMIT cellEditFinished(edited.column(), edited.row());
  }
}

void BodyGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  if (alwaysShowEditor_ && current.isValid() && (current.flags() & Qt::ItemIsEditable)) {
    QTimer::singleShot(0, this, [this, index = QPersistentModelIndex(current)] {
      if (alwaysShowEditor_ && index.isValid() && index == currentIndex() &&
          state() != QAbstractItemView::EditingState) {
        edit(index);
      }
    });
  }
}

void BodyGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) {
    Q_EMIT gridClicked();
  }
}

void BodyGrid::dragEnterEvent(QDragEnterEvent* event) {
  event->acceptProposedAction();
}

void BodyGrid::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
}

void BodyGrid::dropEvent(QDropEvent* event) {
  if (DropPresetData(event->mimeData(), event->position().toPoint())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

bool BodyGrid::DropPresetData(const QMimeData* mime, QPoint at) {
  if (mime == nullptr || !mime->hasFormat(kPresetMimeType)) {
    return false;
  }
  bool ok = false;
  const int tag = mime->data(kPresetMimeType).toInt(&ok);
  if (!ok) {
    return false;
  }
  Q_EMIT presetDropped(at.x(), at.y(), tag);
  return true;
}

ColourColumn::ColourColumn(ViewSettings& view, QWidget* parent)
    : QTableWidget(kGridRows - 1, 1, parent) {
  setObjectName(QStringLiteral("StringGrid2"));
  setItemDelegate(new ColourCellDelegate(view, this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setShowGrid(true);
  setFrameStyle(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAutoScroll(false);
  setColumnWidth(0, kDefaultColWidth + kGridLineWidth);
  setRowHeight(0, kDefaultRowHeight - 1 + kGridLineWidth);
  for (int r = 1; r < rowCount(); ++r) {
    setRowHeight(r, kDefaultRowHeight + kGridLineWidth);
  }
  for (int r = 0; r < rowCount(); ++r) {
    setItem(r, 0, NewCell(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
}

void ColourColumn::ShowBodyRows(int n) {
  for (int r = 0; r < rowCount(); ++r) {
    setRowHidden(r, r >= n);
  }
}

void ColourColumn::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  Q_EMIT armed();
}

void ColourColumn::mousePressEvent(QMouseEvent* event) {
  inMousePress_ = true;
  QTableWidget::mousePressEvent(event);
  inMousePress_ = false;
  const int r = rowAt(event->position().toPoint().y());
  if (event->button() == Qt::LeftButton && r >= 0) {
    Q_EMIT cellSelected(r);
  }
}

void ColourColumn::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  Q_EMIT armed();
}

void ColourColumn::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  if (!inMousePress_ && current.isValid()) {
    Q_EMIT cellSelected(current.row());
  }
}

}  // namespace kelvara
