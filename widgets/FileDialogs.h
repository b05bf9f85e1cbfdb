#pragma once
// The open and save dialogs of simulation files. The commands reach them through one small
// interface, so that tests answer them instead of a person.

#include <QString>
#include <deque>

class QWidget;

namespace kelvara {

/// Asks the user for a simulation file.
class SimFileDialogs {
 public:
  virtual ~SimFileDialogs() = default;
  /// An existing simulation file to open, starting in `folder`; empty when cancelled.
  virtual QString AskOpenFile(QWidget* parent, const QString& folder) = 0;
  /// The file to save to, starting at `start` (a folder or a file name); empty when cancelled.
  virtual QString AskSaveFile(QWidget* parent, const QString& start) = 0;
};

/// The dialogs in use: the latest FileDialogAnswers alive, else the program's own dialogs
/// ("Open simulation parameters file", filter "Simulation file (*.sim)", default suffix "sim").
SimFileDialogs& FileDialogs();

/// While an object of this class lives, the dialogs answer from its queues (an empty queue or an
/// empty answer cancels) and count the questions asked.
class FileDialogAnswers : public SimFileDialogs {
 public:
  FileDialogAnswers();
  ~FileDialogAnswers() override;
  FileDialogAnswers(const FileDialogAnswers&) = delete;
  FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

  /// Queues the answer of the next open / save question (empty = Cancel).
  void AnswerOpen(const QString& path) { openAnswers_.push_back(path); }
  void AnswerSave(const QString& path) { saveAnswers_.push_back(path); }

  int OpenAsked() const { return openAsked_; }
  int SaveAsked() const { return saveAsked_; }
  /// Where the last save question started (folder or file name).
  const QString& LastSaveStart() const { return lastSaveStart_; }

  QString AskOpenFile(QWidget* parent, const QString& folder) override;
  QString AskSaveFile(QWidget* parent, const QString& start) override;

 private:
  std::deque<QString> openAnswers_;
  std::deque<QString> saveAnswers_;
  int openAsked_ = 0;
  int saveAsked_ = 0;
  QString lastSaveStart_;
  FileDialogAnswers* previous_;
};

}  // namespace kelvara
