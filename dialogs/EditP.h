#pragma once
// The edit-parameters dialog: while a simulation window is stopped, the velocity of any body (typed
// as components or speed, or set by a click where its arrow should point), relative to the centre
// of mass's frame or to another body, and the view's central body, plane and 3D parameters.
// Velocity edits act on the window at once; OK applies the view choices, re-centres the
// velocities and redraws the page. Created once at start and shown modally.

#include <QLine>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "core/Physics.h"
#include "resources/ResourceStrings.h"
#include "setup/NumberText.h"
#include "widgets/pointerform.h"

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace kelvara {

class THovedVindu;
class TSimDataForm;

/// A velocity component or speed [m/s] as the velocity edits show it, with the separator
/// `decimal`: no decimals above 999.9999, one down to 1, two down to 0.01, then one significant
/// digit in scientific notation ("5E-3"); "0" for zero.
QString FormatVelocityText(double value, char decimal);

/// A velocity edit's text as the dialog reads it: normalised in place (the edit then shows the
/// normalised text) and parsed; refused with its message when it is not a number or its
/// magnitude exceeds 3·10⁷ m/s.
struct VelocityReading {
  std::optional<double> value;       ///< the accepted value [m/s]
  std::optional<MessageId> refusal;  ///< why it was refused
};
VelocityReading ReadVelocityText(std::string& text, const Separators& sep = ProcessSeparators());

/// Body i's velocity relative to body `reference` (0: as stored, in the frame of the centre of
/// mass's set velocity).
Vec3 RelativeVelocity(const SimulationState& s, int body, int reference);
/// The velocity a body gets for the relative velocity `relative`: relative + v[reference].
Vec3 AbsoluteVelocity(const SimulationState& s, const Vec3& relative, int reference);

/// The two components of a velocity in the plane (1 xy, 2 xz, 3 yz, 4 the 3D view, as xy):
/// horizontal and vertical.
struct InPlane {
  double h = 0.0;
  double k = 0.0;
};
InPlane InPlaneComponents(const Vec3& v, int plane);

/// The arrow of a relative velocity in the arrow box: a quarter of the box's width long, in the
/// velocity's in-plane direction, whatever the speed. `scale` [px per m/s] is 0 (and the arrow
/// empty) when the in-plane speed is 0.01 m/s or less.
struct VelocityArrow {
  int dx = 0;  ///< right
  int dy = 0;  ///< up
  double scale = 0.0;
};
VelocityArrow ComputeArrow(const Vec3& relative, int plane, int halfWidth);

/// The strokes of the arrow box's arrow from `from` to `to` (screen pixels): the shaft and two
/// head strokes of 9 pixels; nothing when the arrow is 4 pixels long or less.
struct VelocityArrowLines {
  QLine shaft;
  QLine head1;
  QLine head2;
};
std::optional<VelocityArrowLines> VelocityArrowGeometry(QPoint from, QPoint to);
/// Draws that arrow with the colour and pen width.
void DrawVelocityArrow(QPainter& painter, QPoint from, QPoint to, const QColor& colour,
                       int penWidth);

/// The relative velocity a click at `click` in the arrow box gives, with the box's centre
/// `centre` and the scale `arrowScale` of the arrow shown before the click: the in-plane
/// components become the click's offset from the centre in m/s (upwards positive), the third
/// stays. Empty when that in-plane speed would exceed 3·10⁷ m/s.
std::optional<Vec3> VelocityFromClick(QPoint click, QPoint centre, double arrowScale,
                                      const Vec3& relative, int plane);

class TEditPForm;

/// The arrow box `PaintBox1`: the body's image, the axis letters and its velocity arrow. A press
/// of the left button sets the velocity.
class VelocityArrowBox : public QWidget {
  Q_OBJECT
 public:
  VelocityArrowBox(TEditPForm& form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TEditPForm& form_;
};

class TEditPForm : public TPointerDialog {
  Q_OBJECT
 public:
  /// The side of the square arrow box [px].
  static constexpr int kArrowBoxSize = 150;

  explicit TEditPForm(THovedVindu& mainWindow);

  /// Prepares the dialog for `window` and shows it modally; nothing while the window runs.
  /// `body` (1..n) is the body whose velocity is shown first; 0 takes the usual first choice.
  int Execute(TSimDataForm& window, int body = 0);
  /// Execute without the showing: the lists, the choices and the 3D fields for `window`.
  /// Returns false (and changes nothing) while the window runs.
  bool Prepare(TSimDataForm& window, int body = 0);

  /// Fills the controls from the window: texts, velocity, 3D fields, reference.
  void FormShow();
  /// The reference list: the centre of mass and every other body; the centre of mass chosen.
  void FillReferenceList();
  /// Another body: its reference list and velocity.
  void ComboBox1Change();
  /// Another reference: the velocity relative to it.
  void ComboBox2Change();
  /// Another plane: the 3D fields are open for "3D" only.
  void ComboBox4Change();
  /// Writes body i's relative velocity into the edits and repaints the arrow box.
  void ShowVelocity(int body);
  /// Reads a velocity edit; a refusal is shown, the edit gets the focus, and nothing is returned.
  std::optional<double> ReadVelocityEdit(QLineEdit* edit);
  /// Entering the speed edit: read-only for a body at rest relative to the reference.
  void EditvEnter();
  /// A press in the arrow box at `at` (box pixels).
  void PaintBox1MouseDown(QPoint at);
  /// Paints the arrow box.
  void PaintBox1Paint(QPainter& painter);
  /// OK: central body, plane and 3D view to the window; a refused 3D field keeps the dialog open.
  void OKBtnClick();

  /// The body whose velocity is shown (1..n) and the reference (0 for the centre of mass).
  int SelectedBody() const;
  int VelocityReference() const { return velocityReference_; }
  /// Pixels per m/s of the arrow now drawn; 0 when there is none.
  double ArrowScale() const { return arrowScale_; }

  VelocityArrowBox* PaintBox1() const { return arrowBox_; }
  QLineEdit* Editv() const { return editV_; }
  QLineEdit* Editvx() const { return editVx_; }
  QLineEdit* Editvy() const { return editVy_; }
  QLineEdit* Editvz() const { return editVz_; }
  QLineEdit* Edit5() const { return edit5_; }
  QLineEdit* Edit6() const { return edit6_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QComboBox* ComboBox2() const { return comboBox2_; }
  QComboBox* ComboBox3() const { return comboBox3_; }
  QComboBox* ComboBox4() const { return comboBox4_; }
  QPushButton* OKBtn() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// The captions, hints and accessible names from the string table.
  void ApplyTexts();
  /// The names of bodies 1..n in the window's grid.
  QStringList BodyNames() const;
  /// Body i's velocity becomes the relative velocity `relative`.
  void StoreRelativeVelocity(int body, const Vec3& relative);
  /// Leaving the velocity edit `edit` after a change; false when its text was refused. A
  /// component edit sets that relative component; the speed edit gives the relative velocity the
  /// typed length, keeping its direction.
  bool LeaveVelocityEdit(QLineEdit* edit);
  /// The arrow of the shown body's relative velocity in the chosen plane, and its hint.
  void RefreshArrow();
  /// The 3D view's labels and edits are open exactly when `open`.
  void Enable3DFields(bool open);

  THovedVindu& main_;
  QPointer<TSimDataForm> window_;
  int velocityReference_ = 0;
  double arrowScale_ = 0.0;
  bool arrowSuppressed_ = false;
  VelocityArrow arrow_;                  ///< the arrow the box shows
  std::optional<QPoint> clickArrowTip_;  ///< while a click is handled, the arrow to the click
  QLineEdit* refused_ = nullptr;         ///< the velocity edit whose text was just refused

  VelocityArrowBox* arrowBox_;
  QComboBox* comboBox1_;
  QComboBox* comboBox2_;
  QComboBox* comboBox3_;
  QComboBox* comboBox4_;
  QLineEdit* editV_;
  QLineEdit* editVx_;
  QLineEdit* editVy_;
  QLineEdit* editVz_;
  QLineEdit* edit5_;
  QLineEdit* edit6_;
  QLabel* labelBody_;
  QLabel* labelReference_;
  QLabel* labelPlane_;
  QLabel* labelCentre_;
  QLabel* labelDistance_;
  QLabel* labelAngle_;
  QLabel* labelV_;
  QLabel* labelVx_;
  QLabel* labelVy_;
  QLabel* labelVz_;
  QPushButton* ok_;
};

}  // namespace kelvara
