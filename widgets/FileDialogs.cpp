/*
 * Hands the commands either the innermost FileDialogAnswers that is alive or a static
 * implementation built on QFileDialog. Each answerer saves the one it replaced in the global head
 * pointer and puts it back when it is destroyed, so nested answerers must end in reverse order.
 * The Qt dialogs run modally and return the first selected path, or an empty string on cancel.
 */
#include "widgets/FileDialogs.h"

#include <QFileDialog>

#include "resources/MainWindowStrings.h"

namespace kelvara {
namespace {

constexpr const char* kDefaultSuffix = "sim";

// Head of the chain of answerers; null means the real dialogs are used.
FileDialogAnswers* installedAnswers = nullptr;

/// The dialogs of the program: Qt's file dialog set up as the simulation files want it.
class QtFileDialogs : public SimFileDialogs {
 public:
  QString AskOpenFile(QWidget* parent, const QString& folder) override {
    QFileDialog dialog(parent, MainWindowText(MainText::OpenTitle), folder,
                       MainWindowText(MainText::OpenFilter));
    dialog.setObjectName(QStringLiteral("AapneDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);  // path and file must exist
    dialog.setDefaultSuffix(QString::fromLatin1(kDefaultSuffix));
    return Run(dialog);
  }

  QString AskSaveFile(QWidget* parent, const QString& start) override {
    QFileDialog dialog(parent, QString(), start, MainWindowText(MainText::OpenFilter));
    dialog.setObjectName(QStringLiteral("LagreDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(kDefaultSuffix));
    return Run(dialog);
  }

 private:
  static QString Run(QFileDialog& dialog) {
    // Cancel or closing the window gives an empty path, the same result as an empty test answer.
    if (dialog.exec() != QDialog::Accepted)
      return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
  }
};

}  // namespace

SimFileDialogs& FileDialogs() {
  // This static is built on the first call, even when an answerer is installed at that moment.
  static QtFileDialogs dialogs;
  if (installedAnswers != nullptr)
    return *installedAnswers;
  return dialogs;
}

FileDialogAnswers::FileDialogAnswers() : previous_(installedAnswers) {
  installedAnswers = this;
}

FileDialogAnswers::~FileDialogAnswers() {
  installedAnswers = previous_;
}

QString FileDialogAnswers::AskOpenFile(QWidget*, const QString&) {
  // The question is counted before the queue is checked, so a cancel from an empty queue still
  // counts.
  ++openAsked_;
  if (openAnswers_.empty())
    return QString();
  QString answer = openAnswers_.front();
  openAnswers_.pop_front();
  return answer;
}

QString FileDialogAnswers::AskSaveFile(QWidget*, const QString& start) {
  ++saveAsked_;
  // The start is recorded before answering, so tests see it even when the queue is empty.
  lastSaveStart_ = start;
  if (saveAnswers_.empty())
    return QString();
  QString answer = saveAnswers_.front();
  saveAnswers_.pop_front();
  return answer;
}

}  // namespace kelvara
