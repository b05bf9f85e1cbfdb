#pragma once
// The Parameters page of a simulation window: the body grid with its colour column, the strip of
// ready-made bodies, the number of bodies and the page's options. The page keeps the user's texts;
// ReadPage hands them to the set-up as plain data and WritePage fills the page from a file.

#include <QWidget>
#include <optional>

#include "setup/InputChecks.h"
#include "setup/ParameterPage.h"
#include "view/ViewSettings.h"

class QPushButton;

namespace kelvara {

class BodyGrid;

class ParametersPage : public QWidget {
  Q_OBJECT
 public:
  /// `view` is the window's view: the page writes the body colours and the switches of
  /// "Scaled Size: ", "Coordinate System:" and "Stellar Background:" into it at once.
  explicit ParametersPage(ViewSettings& view, QWidget* parent = nullptr);
  ~ParametersPage() override;

  /// The page's texts and choices as plain data.
  void ReadPage(ParameterPage& page) const;
  /// Fills the page (grid, body count, options) from plain data, running the change handlers.
  void WritePage(const ParameterPage& page);
  /// Writes back what the set-up's input stage changed (normalised cells, the scale text).
  void WriteBackTexts(const ParameterPage& page);

  /// The edit-parameters dialog's view choice: "Position in window" (0 the centre of mass, 1 a
  /// body, whose number then goes into the body-number spin box) and "Projection plane" (items
  /// 0..3), each followed by its click handler.
  void ChooseViewReference(int positionItem, int body, int projectionItem);
  /// The 3D view's distance and angle edits.
  void SetViewDistanceTexts(const QString& distance, const QString& angle);

  int BodyCount() const;
  /// The window height this page wants: (n − 2) × (row height + 1) + 515 [px].
  int ParamPageHeight() const;
  /// Whether the window's last set-up used the 3D view (read by the projection handler).
  void SetLastSetupPerspective(bool perspective);

  /// Makes the one cell the grid's selection and gives the grid the keyboard focus.
  void SelectGridCell(int column, int row);
  /// Puts the focus where a check's message points (a grid cell or one of the page's fields).
  void FocusField(const Message& message);

  QPushButton* OkButton() const;
  /// The body grid.
  BodyGrid* StringGrid1() const;

  /// Asks for a colour through the window's colour dialog, which starts at `initial` and keeps
  /// its custom colours from one use to the next; nothing when cancelled.
  std::optional<Colour> AskColour(QWidget* parent, Colour initial);
  /// Repaints the colour column, after a body's colour changed elsewhere.
  void RepaintColours();

  /// A ready-made body of tag 1..13 dropped at (x, y) of the grid's cell area [px]: fills the
  /// row's name, columns 2..9 and colour when the point lies on the name of a shown body row.
  void StringGrid1DragDrop(int x, int y, int tag);

 Q_SIGNALS:
  /// "OK": the window runs the set-up.
  void okClicked();
  /// "Close": the window asks to close.
  void closeClicked();
  /// The page's height changed with the number of bodies [px].
  void paramPageHeightChanged(int height);
  /// The projection handler's effect on the main window's "Orbit Projection" action.
  void orbitProjectionAllowed(bool enabled);

 private:
  struct Impl;
  Impl* d_;
};

}  // namespace kelvara
