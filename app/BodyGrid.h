#pragma once
// The body grid `StringGrid1` of the Parameters page and the colour column `StringGrid2` laid
// over its last column. Row 0 and column 0 are the fixed header cells; the grid draws every cell
// itself, in the colours of its column.

#include <QColor>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <optional>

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

/// Colour 0x00BBGGRR as a QColor, and back.
QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

/// The routine that asks the user for a colour: returns the chosen colour, or nothing when the
/// user cancels. By default the platform's colour dialog.
using BodyColourPicker =
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;
/// Asks through the current picker.
std::optional<QColor> PickBodyColour(const QColor& initial, QWidget* parent);
/// Replaces the picker (an empty function restores the dialog); returns the previous one.
BodyColourPicker SetBodyColourPicker(BodyColourPicker picker);

/// Draws the body grid's cells: header row, number column and the coloured body columns.
class BodyGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

/// `StringGrid1`: 11 columns, the header row and rows 1..10; rows beyond the body count are
/// hidden and keep their texts.
class BodyGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit BodyGrid(QWidget* parent = nullptr);

  /// Text of a cell (empty when the cell was never written).
  QString CellText(int column, int row) const;
  void SetCellText(int column, int row, const QString& text);
  /// Shows rows 1..n and hides the others.
  void ShowBodyRows(int n);
  /// Whether the grid shows the editor as soon as a cell becomes current.
  void SetAlwaysShowEditor(bool on) { alwaysShowEditor_ = on; }
  bool AlwaysShowEditor() const { return alwaysShowEditor_; }
  /// Whether a cell editor is open.
  bool InEditorMode() const { return state() == QAbstractItemView::EditingState; }
  /// Handles dropped data at (x, y) of the cell area [px]: a ready-made body is reported by
  /// presetDropped; returns whether the data was one.
  bool DropPresetData(const QMimeData* mime, QPoint at);

 Q_SIGNALS:
  /// The user left an edited cell (the editor is closed).
  void cellEditFinished(int column, int row);
  /// A mouse click into the grid.
  void gridClicked();
  /// A ready-made body was dropped at (x, y) of the grid's cell area [px].
  void presetDropped(int x, int y, int tag);

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool alwaysShowEditor_ = false;
};

/// `StringGrid2`: one colour cell per body, filled with the body's colour.
class ColourColumn : public QTableWidget {
  Q_OBJECT
 public:
  ColourColumn(ViewSettings& view, QWidget* parent = nullptr);
  void ShowBodyRows(int n);

 Q_SIGNALS:
  /// The column was clicked or got the focus (`StringGrid2Click`).
  void armed();
  /// Cell r (0-based) was selected (`StringGrid2SelectCell`).
  void cellSelected(int r);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  bool inMousePress_ = false;
};

}  // namespace kelvara
