#pragma once
// The body grid `StringGrid1` of the Parameters page and the colour column `StringGrid2` laid
// over its last column. The title row and the number column are the grid's real header
// sections (a screen reader announces them as column and row titles), drawn like fixed cells;
// the body cells are drawn in the colours of their column, each text clipped to its cell.
//
// Grid coordinates: (column, row) as on the page, column 0 the numbers, row 0 the titles, body i
// in row i. The item model behind the view holds only the body cells, one row and one column
// fewer.

#include <QColor>
#include <QHeaderView>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "setup/ParameterPage.h"
#include "view/ViewSettings.h"

namespace kelvara {

inline constexpr int kDefaultColWidth = 48;   ///< body grid column width without the line [px]
inline constexpr int kDefaultRowHeight = 17;  ///< body row height without the line [px]
inline constexpr int kHeaderRowHeight = 21;   ///< header row height without the line [px]
inline constexpr int kNumberColWidth = 20;    ///< column 0 width without the line [px]
inline constexpr int kGridLineWidth = 1;      ///< [px]

/// Font size of the grid's cells (header false) or header row (true) [pt] for a screen of `dpi`.
int GridFontPointSize(int dpi, bool header);

/// Background of a body grid cell (row 0 is the header).
QColor GridCellBackground(int column, int row);

/// The name of a colour for screen readers: the nearest of the string table's named colours.
QString ColourName(Colour colour);

/// The spoken name of body `body`'s colour cell: "Body 1 colour: yellow".
QString ColourCellName(int body, Colour colour);

/// Draws the body cells in the colours of their column, each text clipped to its cell (a text
/// too long for its cell is shortened with an ellipsis), and gives the cell editor room for the
/// whole text.
class BodyGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
};

/// The title row (horizontal) or the number column (vertical) of the body grid: header sections
/// drawn as the grid's fixed cells.
class GridTitleHeader : public QHeaderView {
  Q_OBJECT
 public:
  GridTitleHeader(Qt::Orientation orientation, QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

/// `StringGrid1`: 11 columns, the header row and rows 1..10; rows beyond the body count are
/// hidden and keep their texts. The grid is one stop of the tab chain: Tab enters it at the
/// current cell (row 1, Name, at first) and leaves it, also from an open editor; the arrow keys
/// move between the body cells and typing starts editing.
class BodyGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit BodyGrid(QWidget* parent = nullptr);

  /// Text of a cell (empty when the cell was never written); row 0 and column 0 are the titles.
  QString CellText(int column, int row) const;
  void SetCellText(int column, int row, const QString& text);
  /// The item of body cell (column, row), column >= 1 and row >= 1; nullptr elsewhere.
  QTableWidgetItem* Cell(int column, int row) const;
  /// Makes body cell (column, row) the current and only selected cell.
  void SelectCell(int column, int row);
  /// The current cell's row 1..10 and column 1..10, or 0 when there is none.
  int CurrentBodyRow() const;
  int CurrentGridColumn() const;
  /// The point of the grid's cell area (the title row and number column included, as the
  /// drop arithmetic counts) at point `viewportPoint` of the view's viewport [px].
  QPoint CellAreaPoint(QPoint viewportPoint) const;

  /// Shows rows 1..n and hides the others.
  void ShowBodyRows(int n);
  /// Whether the grid shows the editor as soon as a cell becomes current.
  void SetAlwaysShowEditor(bool on) { alwaysShowEditor_ = on; }
  bool AlwaysShowEditor() const { return alwaysShowEditor_; }
  /// Whether a cell editor is open.
  bool InEditorMode() const { return state() == QAbstractItemView::EditingState; }
  /// Handles dropped data at point `at` of the viewport [px]: a ready-made body is reported by
  /// presetDropped; returns whether the data was one.
  bool DropPresetData(const QMimeData* mime, QPoint at);

 Q_SIGNALS:
  /// The user left an edited cell (the editor is closed).
  void cellEditFinished(int column, int row);
  /// A mouse click into the grid.
  void gridClicked();
  /// A ready-made body was dropped at (x, y) of the grid's cell area [px].
  void presetDropped(int x, int y, int tag);
  /// The right arrow on the last velocity cell of `row`: on to the colour cell.
  void rightFromLastColumn(int row);

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// The item that holds the text of cell (column, row): a title section's for row 0 or
  /// column 0, the body cell's otherwise; nullptr for the corner (cornerText_ holds its text).
  QTableWidgetItem* TextItem(int column, int row) const;

  bool alwaysShowEditor_ = false;
  QString cornerText_;  ///< the title of the number column ("No")
};

/// `StringGrid2`: one colour cell per body, filled with the body's colour and named for screen
/// readers after it. A mouse click on a cell, or Space or Enter on the current cell, asks for a
/// new colour; moving between the cells (arrows, Tab) never does.
class ColourColumn : public QTableWidget {
  Q_OBJECT
 public:
  ColourColumn(ViewSettings& view, QWidget* parent = nullptr);
  void ShowBodyRows(int n);

 Q_SIGNALS:
  /// The column was clicked or got the focus (`StringGrid2Click`).
  void armed();
  /// Cell r (0-based) was clicked (`StringGrid2SelectCell`).
  void cellSelected(int r);
  /// Space or Enter on cell r (0-based).
  void cellActivated(int r);
  /// The left arrow on cell r (0-based): back to the grid's last velocity cell.
  void leftToGrid(int r);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace kelvara
