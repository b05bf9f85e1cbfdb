/*
 * Walks the user through one update: the first page shows the offered and running versions with
 * the release notes, and entering the second page starts a TTransfer of the archive to
 * DownloadPath. When the transfer reports Done, DownloadDone checks its success and the SHA-256
 * and then calls InstallRelease. Every ending, Cancel included, goes through Finish, which records
 * outcome_, drops the transfer and deletes the partial archive unless the release was installed.
 * outcome_ stays Open until then, and the other methods read it to tell whether the work is still
 * under way.
 */
#include "help/UpdateWizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWizardPage>

#include "help/ReleaseInstall.h"
#include "help/Transfer.h"
#include "resources/HelpStrings.h"
#include "widgets/Msgdlg.h"

namespace kelvara {
namespace {

/// The download page: complete only when the wizard has finished its work.
class DownloadPage : public QWizardPage {
 public:
  using QWizardPage::QWizardPage;
  // Always false, so Next and Finish stay disabled on this page and the wizard leaves it only
  // through Finish or Cancel.
  bool isComplete() const override { return false; }
};

}  // namespace

TUpdateWizard::TUpdateWizard(QNetworkAccessManager& network, ReleaseInfo release,
                             UpdateTarget target, QWidget* parent)
    : QWizard(parent), network_(network), release_(std::move(release)), target_(std::move(target)) {
  setObjectName(QStringLiteral("WebUpdateWizard1"));
  setWindowTitle(HelpString(HelpText::WizardCaption));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::NoBackButtonOnLastPage);
  setOption(QWizard::NoBackButtonOnStartPage);
  resize(520, 400);

  auto* intro = new QWizardPage(this);
  intro->setObjectName(QStringLiteral("ReleasePage"));
  intro->setTitle(HelpString(HelpText::WizardIntroTitle));
  auto* newVersion =
      new QLabel(HelpString(HelpText::WizardNewVersion).arg(release_.version), intro);
  newVersion->setObjectName(QStringLiteral("NewVersion"));
  auto* yourVersion =
      new QLabel(HelpString(HelpText::WizardYourVersion).arg(target_.runningVersion), intro);
  auto* notesLabel = new QLabel(HelpString(HelpText::WizardNotes), intro);
  auto* notes = new QPlainTextEdit(release_.notes, intro);
  notes->setObjectName(QStringLiteral("Notes"));
  notes->setReadOnly(true);
  auto* introLayout = new QVBoxLayout(intro);
  introLayout->addWidget(newVersion);
  introLayout->addWidget(yourVersion);
  introLayout->addWidget(notesLabel);
  introLayout->addWidget(notes);
  addPage(intro);

  auto* download = new DownloadPage(this);
  download->setObjectName(QStringLiteral("DownloadPage"));
  download->setTitle(HelpString(HelpText::WizardDownloadTitle));
  status_ = new QLabel(download);
  progress_ = new QProgressBar(download);
  progress_->setObjectName(QStringLiteral("Progress"));
  // With minimum and maximum both 0 the bar shows as busy until the transfer reports a total size.
  progress_->setRange(0, 0);
  auto* downloadLayout = new QVBoxLayout(download);
  downloadLayout->addWidget(status_);
  downloadLayout->addWidget(progress_);
  downloadLayout->addStretch();
  downloadPage_ = addPage(download);
}

TUpdateWizard::~TUpdateWizard() {
  // The transfer is released before its partial archive is deleted, and closing the wizard while
  // no outcome is set also removes that file.
  transfer_.reset();
  if (outcome_ != Outcome::Installed)
    QFile::remove(DownloadPath());
}

QString TUpdateWizard::DownloadPath() const {
  // Example: a program folder "/opt/kelvara/" cleans to "/opt/kelvara", so for version "2.1" the
  // path is "/opt/.kelvara-2.1.tar.gz.part", a hidden file in the folder's parent.
  const QFileInfo folder(QDir::cleanPath(QFileInfo(target_.programFolder).absoluteFilePath()));
  return folder.absolutePath() + QStringLiteral("/.") + folder.fileName() + QStringLiteral("-") +
         release_.version + QStringLiteral(".tar.gz.part");
}

void TUpdateWizard::initializePage(int id) {
  QWizard::initializePage(id);
  if (id == downloadPage_)
    StartDownload();
}

void TUpdateWizard::StartDownload() {
  status_->setText(HelpString(HelpText::WizardDownloading));
  progress_->setRange(0, 0);
  transfer_ = std::make_unique<TTransfer>(network_, release_.download, DownloadPath());
  // A transfer that has already finished when it is constructed would have emitted Done before the
  // connections below existed, so it is handled at once.
  if (transfer_->Finished()) {
    DownloadDone();
    return;
  }
  connect(transfer_.get(), &TTransfer::Progress, this, [this](qint64 received, qint64 total) {
    if (total > 0) {
      // The bar counts kilobytes, so that large archives stay within its range.
      progress_->setRange(0, static_cast<int>(total / 1024) + 1);
      progress_->setValue(static_cast<int>(received / 1024));
    }
  });
  // Queued, so DownloadDone, whose Finish resets transfer_, runs from the event loop rather than
  // inside the transfer's own emission.
  connect(transfer_.get(), &TTransfer::Done, this, &TUpdateWizard::DownloadDone,
          Qt::QueuedConnection);
}

void TUpdateWizard::DownloadDone() {
  // Ignores any call once an outcome is set; by then Finish has already reset transfer_.
  if (outcome_ != Outcome::Open)
    return;
  const QString path = DownloadPath();
  if (!transfer_->Succeeded()) {
    Finish(Outcome::Failed, HelpString(HelpText::DownloadFailed).arg(transfer_->Error()));
    return;
  }
  progress_->setRange(0, 1);
  progress_->setValue(1);
  status_->setText(HelpString(HelpText::WizardInstalling));
  // Never unpack what is not the release the description names.
  if (!ChecksumMatches(path, release_.sha256)) {
    Finish(Outcome::Failed, HelpString(HelpText::ChecksumMismatch));
    return;
  }
  switch (InstallRelease(path, target_.programFolder, target_.executableName)) {
    case InstallResult::UnpackFailed:
      Finish(Outcome::Failed, HelpString(HelpText::UnpackFailed));
      return;
    case InstallResult::SwapFailed:
      Finish(Outcome::Failed, HelpString(HelpText::SwapFailed));
      return;
    case InstallResult::Installed:
      break;
  }
  QFile::remove(path);
  Finish(Outcome::Installed, QString());
}

void TUpdateWizard::Finish(Outcome outcome, const QString& message) {
  outcome_ = outcome;
  transfer_.reset();
  if (outcome != Outcome::Installed)
    QFile::remove(DownloadPath());
  if (outcome == Outcome::Failed) {
    ShowMessageBox(message, MsgKind::Error, MsgOk, 0, this);
    QWizard::reject();
    return;
  }
  if (outcome == Outcome::Installed) {
    const bool restart = ShowMessageBox(HelpString(HelpText::RestartNow).arg(release_.version),
                                        MsgKind::Confirmation, MsgYes | MsgNo, 0, this) == MsgYes;
    // The wizard is accepted before the restart callback runs; that callback is given the
    // executable inside the program folder.
    QWizard::accept();
    if (restart && target_.restart)
      target_.restart(QDir(target_.programFolder).filePath(target_.executableName));
    return;
  }
  QWizard::reject();
}

void TUpdateWizard::reject() {
  // Cancel stops a download that is under way; nothing is installed.
  if (outcome_ == Outcome::Open) {
    Finish(Outcome::Cancelled, QString());
    return;
  }
  // Once an outcome is set, this is a plain close with no further cleanup.
  QWizard::reject();
}

}  // namespace kelvara
