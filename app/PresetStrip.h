#pragma once
// The strip of the thirteen ready-made bodies on the Parameters page: a black panel with the
// picture strip and one transparent drag handle over each body. Dragging a handle onto a name
// field of the body grid fills that row with the body's data.

#include <QFrame>
#include <QString>
#include <array>

#include "view/ViewSettings.h"

class QLabel;

namespace kelvara {

inline constexpr int kPresetCount = 13;  ///< tags 1..13

/// The data of one ready-made body: the grid texts of columns 2..9 and its colour.
struct PresetBody {
  std::array<const char*, 8> texts;  ///< m (kg), r (km), x, y, z (km), vx, vy, vz (m/s)
  Colour colour;                     ///< 0x00BBGGRR
};

/// The body of tag 1..13 (tag outside: nullptr).
const PresetBody* PresetFor(int tag);

/// The name a drop puts into the name column, derived from a handle's untranslated hint: the
/// hint prefix is cut, then a leading "the " and a leading "a ", the first letter raised, a final
/// period removed.
QString PresetNameFromHint(const QString& hint);

/// The name of the body of tag 1..13 on the grid ("Sun", ..., "Rocket") in every language: it
/// is also the file name of the body's picture.
QString PresetName(int tag);

/// Grid text `k` (0..7, columns 2..9) of the body of tag 1..13, written with the decimal
/// separator of the running locale.
QString PresetText(int tag, int k);

/// The MIME type of a dragged ready-made body; the data is its tag as decimal text.
inline constexpr const char* kPresetMimeType = "application/x-kelvara-preset";

/// One transparent drag handle laid over a body of the strip. From the keyboard, Space or Enter
/// on a focused handle stands for dropping it on the current row's name; its hint says both.
class PresetHandle : public QWidget {
  Q_OBJECT
 public:
  PresetHandle(int tag, QWidget* parent);
  int Tag() const { return tag_; }

 Q_SIGNALS:
  /// Space or Enter on the focused handle.
  void activated(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int tag_;
  QPoint pressPos_;
  bool pressed_ = false;
};

/// The black panel `Panel1` (518 x 52 [px]) with the picture `Image200` and the 13 handles.
class PresetStrip : public QFrame {
  Q_OBJECT
 public:
  explicit PresetStrip(QWidget* parent = nullptr);

  /// The handle of tag 1..13.
  PresetHandle* Handle(int tag) const;

 Q_SIGNALS:
  /// A handle was activated from the keyboard.
  void presetActivated(int tag);

 private:
  QLabel* picture_;
  std::array<PresetHandle*, kPresetCount> handles_{};
};

}  // namespace kelvara
