#pragma once
// The wizard "Update Kelvara": its first page shows the new version and what is new; its second
// downloads the release archive with a progress bar, checks its SHA-256, puts it in place of the
// program folder and asks whether to restart. Every failure is told in a message box and leaves
// the installed program as it was.

#include <QWizard>
#include <functional>
#include <memory>

#include "help/ReleaseCheck.h"

class QLabel;
class QNetworkAccessManager;
class QProgressBar;

namespace kelvara {

class TTransfer;

/// Where the wizard installs, and how the program restarts.
struct UpdateTarget {
  QString programFolder;   ///< the folder the new release replaces
  QString executableName;  ///< the program's file name inside it
  QString runningVersion;
  /// Starts the program at the path given and ends this one; called when the user agrees.
  std::function<void(const QString& executable)> restart;
};

class TUpdateWizard : public QWizard {
  Q_OBJECT
 public:
  enum class Outcome { Open, Cancelled, Failed, Installed };

  TUpdateWizard(QNetworkAccessManager& network, ReleaseInfo release, UpdateTarget target,
                QWidget* parent = nullptr);
  ~TUpdateWizard() override;

  Outcome Result() const { return outcome_; }
  QProgressBar* ProgressBar() const { return progress_; }
  /// The file the archive is downloaded to (beside the program folder).
  QString DownloadPath() const;

 protected:
  void initializePage(int id) override;
  void reject() override;

 private:
  void StartDownload();
  void DownloadDone();
  void Finish(Outcome outcome, const QString& message);

  QNetworkAccessManager& network_;
  ReleaseInfo release_;
  UpdateTarget target_;
  std::unique_ptr<TTransfer> transfer_;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  int downloadPage_ = -1;
  Outcome outcome_ = Outcome::Open;
};

}  // namespace kelvara
