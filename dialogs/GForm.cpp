/*
 * Shows and changes the gravitational constant of a simulation window. Execute remembers the
 * window and runs the dialog modally; each showing refreshes the texts and fills the edit with the
 * window's G in the locale's notation. "Default" only rewrites the edit. OK parses the text and
 * hands the result, possibly empty, to the window, which either takes it or names a refusal; only
 * a taken value closes the dialog.
 */
#include "dialogs/GForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <string>

#include "app/SimData.h"
#include "resources/CommonStrings.h"
#include "resources/DialogStrings.h"
#include "setup/NumberText.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

namespace {

/// G's real value as "Default" writes it, before the separator is the locale's.
constexpr char kRealGravConstText[] = "6.674E-11";

/// The locale's separator in place of the point.
QString WithDecimal(QString text, char decimal) {
  return text.replace(QLatin1Char('.'), QLatin1Char(decimal));
}

}  // namespace

QString GravConstText(double g, char decimal) {
  char buffer[40];
  // "%.3E" gives one digit, three decimals and the exponent, so 6.674e-11 becomes "6.674E-11", or
  // "6,674E-11" with a comma separator; 40 bytes hold any double in this form.
  std::snprintf(buffer, sizeof buffer, "%.3E", g);
  return WithDecimal(QString::fromLatin1(buffer), decimal);
}

TChangeGForm::TChangeGForm(QWidget* parent)
    : TPointerDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      edit_(new QLineEdit(this)),
      label_(new QLabel(this)),
      ok_(new QPushButton(this)),
      default_(new QPushButton(this)) {
  setObjectName(QStringLiteral("ChangeGForm"));
  setModal(true);
  edit_->setObjectName(QStringLiteral("Edit1"));
  label_->setObjectName(QStringLiteral("StaticText1"));
  ok_->setObjectName(QStringLiteral("BitBtn1"));
  default_->setObjectName(QStringLiteral("BitBtn3"));

  auto* editRow = new QHBoxLayout;
  editRow->addWidget(label_);
  editRow->addWidget(edit_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(default_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(editRow);
  layout->addLayout(buttons);
  label_->setBuddy(edit_);
  setTabOrder(edit_, ok_);
  setTabOrder(ok_, default_);

  ApplyTexts();
  SetDefaultButton(ok_);
  connect(ok_, &QPushButton::clicked, this, &TChangeGForm::BitBtn1Click);
  connect(default_, &QPushButton::clicked, this, &TChangeGForm::BitBtn3Click);
}

int TChangeGForm::Execute(TSimDataForm& window) {
  window_ = &window;
  return exec();
}

void TChangeGForm::showEvent(QShowEvent* event) {
  // Filled before the base class shows the dialog, so every showing starts from the window's
  // current G.
  FormShow();
  TPointerDialog::showEvent(event);
}

void TChangeGForm::ApplyTexts() {
  setWindowTitle(DialogWindowText(DialogText::GCaption));
  label_->setText(DialogWindowText(DialogText::GLabel));
  edit_->setToolTip(DialogWindowText(DialogText::GEditHint));
  ok_->setText(strings::OkCaption());
  ok_->setToolTip(DialogWindowText(DialogText::GOkHint));
  default_->setText(DialogWindowText(DialogText::GDefault));
  default_->setToolTip(DialogWindowText(DialogText::GDefaultHint));
  // Screen readers name each control after its caption or its label.
  edit_->setAccessibleName(label_->text().trimmed());
  ok_->setAccessibleName(ok_->text());
  default_->setAccessibleName(default_->text());
}

void TChangeGForm::FormShow() {
  ApplyTexts();
  // window_ is a QPointer and is null once the window is gone; the edit then keeps its old text.
  if (window_ != nullptr)
    edit_->setText(GravConstText(window_->State().gravConst, ProcessSeparators().decimal));
}

void TChangeGForm::BitBtn3Click() {
  // Only the edit changes; the window's G stays as it was until OK.
  edit_->setText(WithDecimal(QString::fromLatin1(kRealGravConstText), ProcessSeparators().decimal));
}

void TChangeGForm::BitBtn1Click() {
  if (window_ == nullptr)
    return;
  std::string text = edit_->text().toStdString();
  const std::optional<long double> value = NormaliseAndParse(text);
  // The normalised text goes back into the edit, also when it is refused, so the user sees what
  // was parsed.
  edit_->setText(QString::fromStdString(text));
  // value is empty when the text is not a number; the window decides on every refusal, and an
  // empty result means it took the value.
  if (const std::optional<MessageId> refusal = window_->ChangeGravConst(value)) {
    ShowMessageBox(strings::Message(*refusal), MsgKind::Error);
    edit_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // reject does nothing in this class, so this accept is what closes the dialog.
  accept();
}

}  // namespace kelvara
