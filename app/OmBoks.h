#pragma once
// The about box: the program's picture, name and version, its maker and the credit for the
// pictures it ships, with an OK button.

#include "widgets/pointerform.h"

class QLabel;
class QPushButton;

namespace kelvara {

class TOmBoks : public TPointerDialog {
  Q_OBJECT
 public:
  /// The box, owned by the main window (or by `parent` when given), centred on the screen.
  explicit TOmBoks(QWidget* parent = nullptr);

  QLabel* ProgramIcon() const { return programIcon_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  /// The credit line of the pictures.
  QLabel* Label4() const { return label4_; }
  QPushButton* OKButton() const { return okButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  /// Puts the texts on the box.
  void FormShow();

  QLabel* programIcon_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

/// Help | About: shows the about box modally and destroys it when it closes.
void Om1Click(QWidget* mainWindow);

}  // namespace kelvara
