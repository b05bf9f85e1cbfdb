/*
 * Builds the grid of bodies and its separate colour column on QTableWidget. BodyGrid maps the
 * grid's 1-based columns and rows onto Qt's header items and 0-based cells: row 0 is the title row
 * and column 0 the number column. It draws titles, numbers and the corner itself through
 * GridTitleHeader and its event filter, while BodyGridDelegate draws and edits the body cells.
 * ColourColumn shows one cell per body, painted from a ViewSettings it holds by reference, so that
 * object must outlive it. Both widgets report clicks, keys, drops and finished edits as signals
 * rather than acting on them.
 */
#include "app/BodyGrid.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <limits>

#include "app/PresetStrip.h"
#include "resources/ParameterPageStrings.h"
#include "view/QtColour.h"

namespace kelvara {
namespace {

constexpr int kFixedGridDpi = 105;  // above this the grid uses its smaller fonts [dpi]
constexpr int kTextInset = 2;       // body cell text from its cell's edge [px]
constexpr int kNumberInset = 6;     // number text from its cell's right edge [px]
// The model leaves out the title row and the number column, which the headers hold, so it has one
// row and one column fewer than the grid.
constexpr int kBodyRows = kGridRows - 1;
constexpr int kBodyColumns = kGridColumns - 1;
const QColor kTitleColour(151, 185, 240);

/// The font of the grid's cells or of its title row on the screen of `widget`.
QFont GridFont(const QWidget* widget, bool header) {
  // Without a widget, 96 dpi is assumed; that is below kFixedGridDpi and gives 8-point text.
  const int dpi = widget != nullptr ? widget->logicalDpiY() : 96;
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(GridFontPointSize(dpi, header));
  return font;
}

/// Grid column of a model column of the body cells.
int GridColumnOf(const QModelIndex& index) {
  // Model column 0 is grid column 1, because grid column 0 is the vertical header.
  return index.column() + 1;
}

/// A body cell: its whole text is its tooltip, since the cell may show only part of it.
class BodyCell : public QTableWidgetItem {
 public:
  explicit BodyCell(Qt::ItemFlags flags) { setFlags(flags); }
  QVariant data(int role) const override {
    if (role == Qt::ToolTipRole) {
      const QString text = QTableWidgetItem::data(Qt::DisplayRole).toString();
      // An empty cell gets no tooltip at all rather than an empty one.
      return text.isEmpty() ? QVariant() : QVariant(text);
    }
    return QTableWidgetItem::data(role);
  }
  // Copies made through clone stay BodyCells and keep the tooltip behaviour.
  QTableWidgetItem* clone() const override { return new BodyCell(*this); }
};

/// A colour cell: named after its body's colour as it is now.
class ColourCell : public QTableWidgetItem {
 public:
  ColourCell(const ViewSettings& view, int body) : view_(view), body_(body) {
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole) {
      // The name is built anew on each request, so it follows colour changes without the cell
      // being told; body_ counts from 1, so row 0 names body 1.
      return ColourCellName(body_, view_.bodyColour[static_cast<size_t>(body_)]);
    }
    return QTableWidgetItem::data(role);
  }
  QTableWidgetItem* clone() const override { return new ColourCell(view_, body_); }

 private:
  // Held by reference: the ViewSettings must outlive this cell and its clones.
  const ViewSettings& view_;
  int body_;
};

/// Fills the colour column's cell r with the colour of body r + 1.
class ColourCellDelegate : public QStyledItemDelegate {
 public:
  ColourCellDelegate(ViewSettings& view, QObject* parent)
      : QStyledItemDelegate(parent), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int body = index.row() + 1;
    // Guards the colour array: a row whose body number reaches kViewSlots is left unpainted.
    if (body >= 1 && body < kViewSlots) {
      painter->fillRect(option.rect, ToQColor(view_.bodyColour[static_cast<size_t>(body)]));
    }
    if (option.state & QStyle::State_HasFocus) {
      // The current colour cell of the focused column: a dotted frame in black and white.
      painter->save();
      painter->setPen(QPen(Qt::white, 1));
      // The frame is drawn twice, white then dotted black, so it shows on light and dark colours
      // alike.
      painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
      painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
      painter->restore();
    }
  }

 private:
  ViewSettings& view_;
};

/// Places the line editor of a cell so that it shows its whole text: at least the cell, wider
/// when the text needs it, growing to the right from a name cell and to the left from a number
/// cell, inside the grid's viewport.
void FitEditor(QLineEdit* editor, const QRect& cell, bool growRight) {
  QWidget* area = editor->parentWidget();
  // Adds 8 px (4 × kTextInset) to the text's width as margin around it.
  const int textWidth = editor->fontMetrics().horizontalAdvance(editor->text()) + 4 * kTextInset;
  const int areaWidth = area != nullptr ? area->width() : cell.right() + 1;
  // Takes the larger of cell and text, capped at the viewport but never below the cell; e.g. cell
  // 80, text 150 and viewport 120 give 120.
  const int width = std::min(std::max(cell.width(), textWidth), std::max(areaWidth, cell.width()));
  int left = growRight ? cell.left() : cell.right() + 1 - width;
  // Keeps the editor inside the viewport: with the example above, a number cell at left 30 would
  // start at 30 + 80 − 120 = −10, which becomes 0.
  left = std::max(0, std::min(left, areaWidth - width));
  editor->setGeometry(left, cell.top(), width, cell.height());
}

}  // namespace

int GridFontPointSize(int dpi, bool header) {
  // Up to 105 dpi all text is 8 points; above it the title row gets 7 and the cells 6, e.g. 96 dpi
  // gives 8 and 120 dpi gives 6 for a cell.
  if (dpi <= kFixedGridDpi) {
    return 8;
  }
  return header ? 7 : 6;
}

QColor GridCellBackground(int column, int row) {
  // The title row and the number column share the title colour; the other columns get a colour by
  // grid column, and any column not listed below shares the last one.
  if (row == 0 || column == kColNumber) {
    return kTitleColour;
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

QString ColourName(Colour colour) {
  // Nearest by the "red mean" weighting of the red, green and blue differences, which follows
  // the eye better than plain distances.
  const QColor c = ToQColor(colour);
  QString best;
  double bestDistance = std::numeric_limits<double>::max();
  for (const NamedColour& named : NamedColours()) {
    const QColor n = ToQColor(named.colour);
    const double redMean = (c.red() + n.red()) / 2.0;
    const double dr = c.red() - n.red();
    const double dg = c.green() - n.green();
    const double db = c.blue() - n.blue();
    // E.g. pure red against pure black: redMean 127.5 and dr 255, so the distance is (2 +
    // 127.5/256) × 255² ≈ 162,400, with dg and db both 0.
    const double distance =
        (2 + redMean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - redMean) / 256) * db * db;
    // Strict less-than keeps the first of equally near names; an empty NamedColours list leaves
    // the name empty.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = named.name;
    }
  }
  return best;
}

QString ColourCellName(int body, Colour colour) {
  // The body number fills the pattern's lowest-numbered placeholder and the colour name the next
  // one.
  return ParamString(ParamText::ColourCellName).arg(body).arg(ColourName(colour));
}

void BodyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const int column = GridColumnOf(index);
  const QFont font = GridFont(option.widget, false);
  const QFontMetrics metrics(font);
  const QRect& cell = option.rect;
  const QString whole = index.data(Qt::DisplayRole).toString();
  // A text wider than its cell is shortened with an ellipsis: in the middle for a number, so
  // that its sign, first digits and exponent stay in sight, at the end for a name.
  const int room = cell.width() - 2 * kTextInset;
  const QString text = metrics.elidedText(
      whole, column == kColName ? Qt::ElideRight : Qt::ElideMiddle, std::max(room, 0));
  const int textWidth = metrics.horizontalAdvance(text);
  // Names start at the left inset; numbers end at the right inset, so their last digits line up.
  const int x = column == kColName ? cell.left() + kTextInset
                                   : cell.left() + cell.width() - textWidth - kTextInset;
  const int y = cell.top() + 2;

  painter->save();
  painter->setClipRect(cell);
  // index.row() + 1 turns the model row into the grid row, so no body row is mistaken for title
  // row 0.
  painter->fillRect(cell, GridCellBackground(column, index.row() + 1));
  painter->setFont(font);
  painter->setPen(column == kColName ? Qt::white : Qt::black);
  painter->drawText(QPoint(x, y + metrics.ascent()), text);
  if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
    // The current cell is drawn as selected: a frame in the highlight colour.
    QPen pen(option.palette.color(QPalette::Highlight));
    pen.setWidth(2);
    painter->setPen(pen);
    // Inset by one pixel so that the 2 px pen stays inside the clip rectangle set above.
    painter->drawRect(cell.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}

QWidget* BodyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setFont(GridFont(option.widget, false));
  const bool name = GridColumnOf(index) == kColName;
  editor->setAlignment(name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
  // The editor follows its text: the whole text stays in sight while it is typed.
  connect(editor, &QLineEdit::textChanged, editor,
          [editor, name] { FitEditor(editor, editor->property("cellRect").toRect(), name); });
  // The textChanged handler reads the cell rectangle that updateEditorGeometry stores on the
  // editor.
  return editor;
}

void BodyGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line == nullptr) {
    // Any other kind of editor keeps Qt's default placement.
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    return;
  }
  // Stored on the editor so the textChanged handler from createEditor can refit it to the same
  // cell without the delegate or its index.
  line->setProperty("cellRect", option.rect);
  FitEditor(line, option.rect, GridColumnOf(index) == kColName);
}

GridTitleHeader::GridTitleHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
  // Sections can be neither clicked nor resized, so the titles never select cells and the fixed
  // sizes set by BodyGrid hold.
  setSectionsClickable(false);
  setHighlightSections(false);
  setMinimumSectionSize(1);
  setSectionResizeMode(QHeaderView::Fixed);
  setDefaultAlignment(Qt::AlignCenter);
}

void GridTitleHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const bool titles = orientation() == Qt::Horizontal;
  const QString text =
      model() != nullptr ? model()->headerData(logicalIndex, orientation()).toString() : QString();
  // The section holds its cell and the grid line at its right and bottom edges.
  const QRect cell = rect.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
  const QFont font = GridFont(this, titles);
  const QFontMetrics metrics(font);
  const int textWidth = metrics.horizontalAdvance(text);
  // Titles are centred; row numbers end kNumberInset px left of the number column's right edge, so
  // their last digits line up.
  const int x = titles ? cell.left() + (cell.width() - textWidth) / 2
                       : cell.left() + kNumberColWidth - textWidth - kNumberInset;
  painter->save();
  painter->setClipRect(rect);
  painter->fillRect(cell, kTitleColour);
  const QWidget* table = parentWidget() != nullptr ? parentWidget() : this;
  QStyleOptionViewItem gridOption;
  gridOption.initFrom(table);  // the grid's own lines take their colour from its palette
  const QColor line = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &gridOption, table)));
  painter->setPen(line);
  // Each section draws only its own right and bottom line, so neighbouring sections never draw the
  // same line twice.
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->setFont(font);
  painter->setPen(Qt::black);
  painter->drawText(QPoint(x, cell.top() + 2 + metrics.ascent()), text);
  painter->restore();
}

// The table is one row and one column smaller than the grid; the two headers stand in for the
// title row and the number column.
BodyGrid::BodyGrid(QWidget* parent) : QTableWidget(kBodyRows, kBodyColumns, parent) {
  setObjectName(QStringLiteral("StringGrid1"));
  setItemDelegate(new BodyGridDelegate(this));
  setHorizontalHeader(new GridTitleHeader(Qt::Horizontal, this));
  setVerticalHeader(new GridTitleHeader(Qt::Vertical, this));
  // With the corner button disabled, a click on the corner does not select the whole table;
  // eventFilter paints it instead.
  setCornerButtonEnabled(false);
  setShowGrid(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Typing in the current cell opens its editor, as do a double click, the edit key and a click on
  // the already selected cell.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move inside it
  // With the scroll bars and auto-scroll off, the view does not shift when the current cell
  // reaches an edge.
  setAutoScroll(false);
  setWordWrap(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  // The grid takes presets dropped onto it but never starts a drag of its own.
  setDragDropMode(QAbstractItemView::DropOnly);

  // Sections include the grid line drawn at their right and bottom edges.
  horizontalHeader()->setFixedHeight(kHeaderRowHeight + kGridLineWidth);
  verticalHeader()->setFixedWidth(kNumberColWidth + kGridLineWidth);
  for (int c = 0; c < kBodyColumns; ++c) {
    setColumnWidth(c, kDefaultColWidth + kGridLineWidth);
  }
  for (int r = 0; r < kBodyRows; ++r) {
    setRowHeight(r, kDefaultRowHeight + kGridLineWidth);
  }

  const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  for (int r = 0; r < kBodyRows; ++r) {
    for (int c = 0; c < kBodyColumns; ++c) {
      // Column 10 lies under the colour column and is never edited on screen.
      const bool underColours = c + 1 == kColColour;
      setItem(r, c, new BodyCell(underColours ? Qt::NoItemFlags : editable));
    }
    // Row headers carry the body numbers 1, 2, and so on; column titles start empty and are filled
    // through SetCellText with row 0.
    setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
  }
  for (int c = 0; c < kBodyColumns; ++c) {
    setHorizontalHeaderItem(c, new QTableWidgetItem);
  }
  // The corner above the numbers shows their title.
  if (auto* corner = findChild<QAbstractButton*>()) {
    // The filter lets eventFilter paint the corner with cornerText_.
    corner->installEventFilter(this);
  }
}

QTableWidgetItem* BodyGrid::Cell(int column, int row) const {
  // Row 0 and column 0 belong to the headers and have no body item.
  if (column < 1 || row < 1) {
    return nullptr;
  }
  // Grid (column, row) becomes Qt's (row − 1, column − 1); a position past the last row or column
  // gets null from item().
  return item(row - 1, column - 1);
}

QTableWidgetItem* BodyGrid::TextItem(int column, int row) const {
  // The corner has no item; its text lives in cornerText_.
  if (row == 0 && column == 0) {
    return nullptr;
  }
  if (row == 0) {
    return horizontalHeaderItem(column - 1);
  }
  if (column == 0) {
    return verticalHeaderItem(row - 1);
  }
  return Cell(column, row);
}

QString BodyGrid::CellText(int column, int row) const {
  if (row == 0 && column == 0) {
    return cornerText_;
  }
  const QTableWidgetItem* cell = TextItem(column, row);
  return cell != nullptr ? cell->text() : QString();
}

void BodyGrid::SetCellText(int column, int row, const QString& text) {
  if (row == 0 && column == 0) {
    cornerText_ = text;
    // Besides storing the text, this makes the corner's accessible name follow it and repaints the
    // button to show it.
    if (auto* corner = findChild<QAbstractButton*>()) {
      corner->setAccessibleName(text);
      corner->update();
    }
    return;
  }
  if (QTableWidgetItem* cell = TextItem(column, row)) {
    cell->setText(text);
  }
}

void BodyGrid::SelectCell(int column, int row) {
  // Converts 1-based grid coordinates to 0-based model ones and makes that cell the only selected
  // one.
  setCurrentCell(row - 1, column - 1, QItemSelectionModel::ClearAndSelect);
}

int BodyGrid::CurrentBodyRow() const {
  const QModelIndex current = currentIndex();
  // 0 means there is no current cell, since body rows count from 1.
  return current.isValid() ? current.row() + 1 : 0;
}

int BodyGrid::CurrentGridColumn() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.column() + 1 : 0;
}

QPoint BodyGrid::CellAreaPoint(QPoint viewportPoint) const {
  // Adds the header sizes, so the point is measured from the grid's top-left corner; e.g. viewport
  // (10, 5), with a 40 px number column and a 20 px title row, gives (50, 25).
  return viewportPoint + QPoint(verticalHeader()->width(), horizontalHeader()->height());
}

void BodyGrid::ShowBodyRows(int n) {
  for (int r = 0; r < kBodyRows; ++r) {
    // Rows 1 to n stay visible; e.g. n = 3 hides model rows 3 and up, which are grid rows 4 and
    // up.
    setRowHidden(r, r + 1 > n);
  }
}

void BodyGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QModelIndex edited = currentIndex();
  const bool tab = hint == QAbstractItemDelegate::EditNextItem;
  const bool backtab = hint == QAbstractItemDelegate::EditPreviousItem;
  // Tab in an open editor keeps its meaning outside the editor: it leaves the grid.
  QTableWidget::closeEditor(editor, tab || backtab ? QAbstractItemDelegate::NoHint : hint);
  // After the editor is closed, focus moves out of the grid, forward for Tab and backward for
  // Backtab.
  if (tab || backtab) {
    focusNextPrevChild(tab);
  }
  if (edited.isValid()) {
    // Sent whichever way the edit ends, Tab and Escape included, with the 1-based grid coordinates
    // of the cell that was current when closing began.
    Q_EMIT cellEditFinished(edited.column() + 1, edited.row() + 1);
  }
}

void BodyGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  // When alwaysShowEditor_ is set, moving to an editable cell opens its editor.
  if (alwaysShowEditor_ && current.isValid() && (current.flags() & Qt::ItemIsEditable)) {
    // Deferred until control returns to the event loop. The checks run again then, since the flag,
    // the current cell or the editing state may have changed, and the persistent index becomes
    // invalid if its cell is removed.
    QTimer::singleShot(0, this, [this, index = QPersistentModelIndex(current)] {
      if (alwaysShowEditor_ && index.isValid() && index == currentIndex() &&
          state() != QAbstractItemView::EditingState) {
        edit(index);
      }
    });
  }
}

void BodyGrid::keyPressEvent(QKeyEvent* event) {
  // Right in column kColVz while InEditorMode() is false is passed on as rightFromLastColumn with
  // the body row, instead of being handled by the table.
  if (event->key() == Qt::Key_Right && event->modifiers() == Qt::NoModifier &&
      CurrentGridColumn() == kColVz && !InEditorMode()) {
    Q_EMIT rightFromLastColumn(CurrentBodyRow());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void BodyGrid::mouseReleaseEvent(QMouseEvent* event) {
  // The base handler runs first, so the selection and current cell are already updated when
  // gridClicked is sent.
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) {
    Q_EMIT gridClicked();
  }
}

void BodyGrid::dragEnterEvent(QDragEnterEvent* event) {
  // Every drag is accepted on entry and while it moves; the payload is checked only on drop.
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
  // The payload is the preset's number as text; anything that does not parse as an int is refused.
  const int tag = mime->data(kPresetMimeType).toInt(&ok);
  if (!ok) {
    return false;
  }
  const QPoint cellArea = CellAreaPoint(at);
  // Sent in cell-area coordinates (see CellAreaPoint) together with the tag; the receiver decides
  // which cell gets the preset.
  Q_EMIT presetDropped(cellArea.x(), cellArea.y(), tag);
  return true;
}

bool BodyGrid::eventFilter(QObject* watched, QEvent* event) {
  auto* corner = qobject_cast<QWidget*>(watched);
  // Only paint events of this grid's direct child widgets are handled, and the constructor
  // installs the filter on the corner button alone.
  if (corner != nullptr && corner->parentWidget() == this && event->type() == QEvent::Paint) {
    // The corner is the title cell of the number column.
    QPainter painter(corner);
    const QRect rect = corner->rect();
    const QRect cell = rect.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
    // The whole corner is first filled with the palette's Mid colour, which stays visible as a
    // kGridLineWidth line to the right of and below the title cell.
    painter.fillRect(rect, palette().color(QPalette::Mid));
    painter.fillRect(cell, kTitleColour);
    const QFont font = GridFont(this, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const int x = cell.left() + (cell.width() - metrics.horizontalAdvance(cornerText_)) / 2;
    painter.drawText(QPoint(x, cell.top() + 2 + metrics.ascent()), cornerText_);
    // Returning true ends the paint event, so the button's own look never shows.
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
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
  setTabKeyNavigation(false);  // Tab leaves the column; Up and Down move in it
  setAutoScroll(false);
  setColumnWidth(0, kDefaultColWidth + kGridLineWidth);
  setRowHeight(0, kDefaultRowHeight - 1 + kGridLineWidth);
  for (int r = 1; r < rowCount(); ++r) {
    setRowHeight(r, kDefaultRowHeight + kGridLineWidth);
  }
  for (int r = 0; r < rowCount(); ++r) {
    setItem(r, 0, new ColourCell(view, r + 1));
  }
}

void ColourColumn::ShowBodyRows(int n) {
  for (int r = 0; r < rowCount(); ++r) {
    // Same range as BodyGrid::ShowBodyRows: rows 0 to n − 1, the first n bodies, stay visible.
    setRowHidden(r, r >= n);
  }
}

void ColourColumn::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // armed is sent on each focus gain and on each mouse release.
  Q_EMIT armed();
}

void ColourColumn::keyPressEvent(QKeyEvent* event) {
  const int r = currentRow();
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (r >= 0) {
        // Space and Enter activate the current colour cell, and the key is consumed even when
        // there is no current row.
        Q_EMIT cellActivated(r);
      }
      event->accept();
      return;
    case Qt::Key_Left:
      if (r >= 0) {
        // Left goes back to the grid with the current row, and the key never reaches the table.
        Q_EMIT leftToGrid(r);
      }
      event->accept();
      return;
    default:
      QTableWidget::keyPressEvent(event);
  }
}

void ColourColumn::mousePressEvent(QMouseEvent* event) {
  QTableWidget::mousePressEvent(event);
  // rowAt gives −1 for a point below the last row, and then no cellSelected is sent; the base
  // handler has already updated the current cell.
  const int r = rowAt(event->position().toPoint().y());
  if (event->button() == Qt::LeftButton && r >= 0) {
    Q_EMIT cellSelected(r);
  }
}

void ColourColumn::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  Q_EMIT armed();
}

}  // namespace kelvara
