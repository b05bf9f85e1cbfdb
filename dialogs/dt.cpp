/*
 * The time-step dialog: the constructor builds and lays out the radio group, the edit and OK once,
 * and each showing refills them from the bound window through showEvent and FormShow. Execute
 * binds the window before running the modal loop, so the window must be set before the dialog
 * appears. A radio click only opens or closes the edit. OK either asks the window to compute the
 * step or hands it the parsed text, and the window's answer decides whether the dialog closes. The
 * QPointer members let a closed window or a deleted action read as null instead of dangling.
 */
#include "dialogs/dt.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "app/SimData.h"
#include "core/GridNumber.h"
#include "resources/CommonStrings.h"
#include "resources/DialogStrings.h"
#include "setup/NumberText.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

QString TimeStepText(double seconds, char decimal) {
  const int decimals = seconds >= 10 ? 0 : 4;
  return QString::fromStdString(FormatFixedOrScientific(seconds, 7, decimals, decimal));
}

TdtForm::TdtForm(QAction* variableTimeStep, QWidget* parent)
    : TPointerDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      variableTimeStep_(variableTimeStep),
      group_(new QGroupBox(this)),
      automatically_(new QRadioButton(group_)),
      manually_(new QRadioButton(group_)),
      edit_(new QLineEdit(this)),
      label_(new QLabel(this)),
      ok_(new QPushButton(this)) {
  setObjectName(QStringLiteral("dtForm"));
  setModal(true);
  group_->setObjectName(QStringLiteral("RadioGroup1"));
  automatically_->setObjectName(QStringLiteral("Automatically"));
  manually_->setObjectName(QStringLiteral("Manually"));
  edit_->setObjectName(QStringLiteral("Edit1"));
  label_->setObjectName(QStringLiteral("StaticText1"));
  ok_->setObjectName(QStringLiteral("BitBtn1"));

  auto* items = new QVBoxLayout(group_);
  items->addWidget(automatically_);
  items->addWidget(manually_);
  auto* editRow = new QHBoxLayout;
  editRow->addWidget(label_);
  editRow->addWidget(edit_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group_);
  layout->addLayout(editRow);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  label_->setBuddy(edit_);
  setTabOrder(automatically_, manually_);
  setTabOrder(manually_, edit_);
  setTabOrder(edit_, ok_);

  // FormShow calls ApplyTexts again at every showing, so these captions are also refreshed there.
  ApplyTexts();
  SetDefaultButton(ok_);

  // Both buttons share one slot, and it reads only manually_'s state, so it does not matter which
  // button sent the click.
  connect(automatically_, &QRadioButton::clicked, this, &TdtForm::RadioGroup1Click);
  connect(manually_, &QRadioButton::clicked, this, &TdtForm::RadioGroup1Click);
  connect(ok_, &QPushButton::clicked, this, &TdtForm::BitBtn1Click);
}

int TdtForm::Execute(TSimDataForm& window) {
  // Binding first matters: exec triggers showEvent, and FormShow reads window_ there.
  window_ = &window;
  return exec();
}

void TdtForm::showEvent(QShowEvent* event) {
  // The controls are filled before the base class shows the dialog, so it never appears with the
  // previous window's values.
  FormShow();
  TPointerDialog::showEvent(event);
}

void TdtForm::ApplyTexts() {
  setWindowTitle(DialogWindowText(DialogText::DtCaption));
  group_->setTitle(DialogWindowText(DialogText::DtGroup));
  automatically_->setText(DialogWindowText(DialogText::DtAutomatically));
  manually_->setText(DialogWindowText(DialogText::DtManually));
  label_->setText(DialogWindowText(DialogText::DtLabel));
  edit_->setToolTip(DialogWindowText(DialogText::DtEditHint));
  ok_->setText(strings::OkCaption());
  // Screen readers name each control after its caption or its label.
  group_->setAccessibleName(group_->title());
  edit_->setAccessibleName(label_->text().trimmed());
  ok_->setAccessibleName(ok_->text());
}

void TdtForm::FormShow() {
  ApplyTexts();
  // With no window bound, only the texts are refreshed; the choice and the edit keep whatever they
  // held before.
  if (window_ == nullptr)
    return;
  const SimulationState& state = window_->State();
  (state.dtAutomatic ? automatically_ : manually_)->setChecked(true);
  edit_->setText(TimeStepText(state.timeStep, ProcessSeparators().decimal));
  // The edit must follow the loaded choice here, because setChecked does not emit clicked and
  // RadioGroup1Click does not run.
  edit_->setEnabled(manually_->isChecked());
}

void TdtForm::RadioGroup1Click() {
  const bool manual = manually_->isChecked();
  edit_->setEnabled(manual);
  if (manual)
    edit_->setFocus(Qt::OtherFocusReason);
  else
    ok_->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
}

void TdtForm::BitBtn1Click() {
  // With no window, OK does nothing, and since reject is empty the dialog cannot be left.
  if (window_ == nullptr)
    return;
  // The automatic choice always closes the dialog; a refusal is only a warning and leaves the
  // window's step unchanged.
  if (automatically_->isChecked()) {
    // Where the step cannot be computed the window keeps its step; the user is told what to do.
    if (const std::optional<MessageId> refusal = window_->ChooseAutomaticTimeStep())
      ShowMessageBox(strings::Message(*refusal), MsgKind::Warning);
    QCoreApplication::processEvents();
    accept();
    return;
  }
  std::string text = edit_->text().toStdString();
  // NormaliseAndParse rewrites text in place. Writing it back shows the user the normalised form,
  // even when the value is then refused.
  const std::optional<long double> value = NormaliseAndParse(text);
  edit_->setText(QString::fromStdString(text));
  // Text that does not parse reaches the window as an empty optional, and the window's refusal
  // keeps the dialog open with focus in the edit.
  if (const std::optional<MessageId> refusal = window_->ChooseManualTimeStep(value)) {
    ShowMessageBox(strings::Message(*refusal), MsgKind::Error);
    edit_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A typed step excludes the variable one until the enabling rules run again.
  if (variableTimeStep_ != nullptr) {
    variableTimeStep_->setEnabled(false);
    variableTimeStep_->setChecked(false);
  }
  QCoreApplication::processEvents();
  accept();
}

}  // namespace kelvara
