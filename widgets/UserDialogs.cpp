/*
 * Implements UserDialogs with Qt's dialogs and routes Dialogs() through a file-level pointer.
 * detail::InstallDialogs swaps that pointer and returns the previous one, so each installer can
 * put back what it replaced. While the pointer is null, Dialogs() returns a function-local
 * QtDialogs. RunFileDialog serves both file methods, which differ only in accept mode.
 */
#include "widgets/UserDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace kelvara {
namespace {

// This pointer is not owned here; the installed object must stay alive until the previous one is
// installed again.
UserDialogs* installed = nullptr;

/// Qt's file dialog set up from `question`; the chosen file, or empty when cancelled.
QString RunFileDialog(QWidget* parent, const FileQuestion& question, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, question.title, question.start);
  dialog.setObjectName(question.objectName);
  if (!question.filters.isEmpty())
    dialog.setNameFilters(question.filters);
  dialog.setAcceptMode(mode);
  // An open dialog takes only a file that exists in a folder that exists.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(question.defaultSuffix);
  // The flag is inverted: confirmOverwrite true clears DontConfirmOverwrite, so the save dialog
  // asks before replacing a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.confirmOverwrite);
  if (dialog.exec() != QDialog::Accepted)
    return QString();
  const QStringList files = dialog.selectedFiles();
  // ExistingFile and AnyFile allow a single selection, so the first entry is the chosen file.
  return files.isEmpty() ? QString() : files.front();
}

/// The program's own dialogs: Qt's.
class QtDialogs : public UserDialogs {
 public:
  QString AskOpenFileName(QWidget* parent, const FileQuestion& question) override {
    return RunFileDialog(parent, question, QFileDialog::AcceptOpen);
  }

  QString AskSaveFileName(QWidget* parent, const FileQuestion& question) override {
    return RunFileDialog(parent, question, QFileDialog::AcceptSave);
  }

  std::optional<QColor> AskColour(QWidget* parent, ColourQuestion& question) override {
    // Qt's colour dialogs share one set of custom colours.
    const int slots = std::min<int>(QColorDialog::customCount(), question.customColours.size());
    for (int i = 0; i < slots; ++i)
      QColorDialog::setCustomColor(i, question.customColours[i]);
    QColorDialog dialog(question.initial, parent);
    if (!question.title.isEmpty())
      dialog.setWindowTitle(question.title);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The list is rewritten from every shared slot whether the user confirmed or cancelled, so
    // afterwards it holds customCount entries.
    question.customColours.clear();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
      question.customColours.append(QColorDialog::customColor(i));
    // A confirmed but invalid colour is treated like a cancel.
    if (!confirmed || !dialog.selectedColor().isValid())
      return std::nullopt;
    return dialog.selectedColor();
  }

  bool PrinterExists() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

  bool AskPrint(QWidget* parent, QPrinter& printer, const PrintQuestion& question) override {
    QPrintDialog dialog(&printer, parent);
    // With firstPage 1 and lastPage 5 the range option is enabled with those bounds; firstPage 0
    // or lastPage below firstPage leaves the dialog's own range.
    if (question.firstPage > 0 && question.lastPage >= question.firstPage) {
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
      dialog.setMinMax(question.firstPage, question.lastPage);
    }
    return dialog.exec() == QDialog::Accepted;
  }
};

}  // namespace

UserDialogs& Dialogs() {
  // The static object is built on the first call even when other dialogs are installed.
  static QtDialogs dialogs;
  if (installed != nullptr)
    return *installed;
  return dialogs;
}

namespace detail {

UserDialogs* InstallDialogs(UserDialogs* dialogs) {
  UserDialogs* previous = installed;
  installed = dialogs;
  return previous;
}

}  // namespace detail

}  // namespace kelvara
