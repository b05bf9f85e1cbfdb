/*
 * Builds and shows a fixed-size modal about box: a raised panel holding the application icon and
 * four labels, with an OK button centred below it. The constructor only creates and places the
 * widgets. Their texts are filled in by FormShow each time the box is shown, and then the box is
 * centred on its screen. Om1Click creates the box on the stack, runs it modally and destroys it
 * when exec returns.
 */
#include "app/OmBoks.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/ProcessValues.h"
#include "resources/AboutStrings.h"

namespace kelvara {
namespace {

// The box's fixed client size. The OK button is centred against its width.
constexpr QSize kClientSize(441, 264);

// Sizes are set in pixels rather than points, so the text matches the widgets' fixed pixel
// geometry.
QFont ArialPixels(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the system buttons, so
// the OK button is the visible way out.
TOmBoks::TOmBoks(QWidget* parent)
    : TPointerDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("OmBoks"));
  setFont(ArialPixels(13));
  setFixedSize(kClientSize);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(8, 8, 425, 209);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);

  programIcon_ = new QLabel(panel);
  programIcon_->setObjectName(QStringLiteral("ProgramIcon"));
  programIcon_->setGeometry(8, 8, 217, 193);
  programIcon_->setScaledContents(true);
  // The icon is scaled to fill the label's 217×193 area.
  programIcon_->setPixmap(QApplication::windowIcon().pixmap(QSize(217, 193)));

  label1_ = new QLabel(panel);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(ArialPixels(21, true));
  label1_->setGeometry(236, 16, 181, 30);

  label2_ = new QLabel(panel);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setFont(ArialPixels(16));
  label2_->setGeometry(236, 52, 181, 22);

  label3_ = new QLabel(panel);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setFont(ArialPixels(16));
  label3_->setGeometry(236, 80, 181, 22);

  label4_ = new QLabel(panel);
  label4_->setObjectName(QStringLiteral("Label4"));
  label4_->setFont(ArialPixels(10));
  label4_->setWordWrap(true);
  label4_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label4_->setGeometry(236, 110, 181, 91);

  okButton_ = new QPushButton(this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  // (441 − 65) / 2 = 188 places the 65 px button in the horizontal middle of the box.
  okButton_->setGeometry((kClientSize.width() - 65) / 2, 228, 65, 27);
  SetDefaultButton(okButton_);
  SetCancelButton(okButton_);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TOmBoks::showEvent(QShowEvent* event) {
  FormShow();
  // Falls back to the primary screen while the widget has no screen of its own yet. frameGeometry
  // includes the title bar, so the whole frame is centred.
  if (const QScreen* screen =
          this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

void TOmBoks::FormShow() {
  setWindowTitle(AboutText(AboutTextId::Caption));
  label1_->setText(AboutText(AboutTextId::ProductName));
  // The version caption with the running process's file version appended.
  label2_->setText(AboutText(AboutTextId::Version) + Process().fileVersion);
  label3_->setText(AboutText(AboutTextId::Maker));
  label4_->setText(AboutText(AboutTextId::Pictures));
  okButton_->setText(AboutText(AboutTextId::Ok));
}

void Om1Click(QWidget* mainWindow) {
  // The box lives on the stack, so it is destroyed as soon as exec returns.
  TOmBoks box(mainWindow);
  box.exec();
}

}  // namespace kelvara
