/*
 * Runs one fetch whose result goes to a file or to memory, chunk by chunk. A refused address or a
 * file that cannot be opened ends the object inside its constructor without Done, so callers check
 * Finished before they wait. Otherwise Done is emitted once, from Fail or from ReplyFinished, both
 * guarded by `finished_`. FetchAndWait wraps the fetch in a local event loop for callers that need
 * the result at once.
 */
#include "help/Transfer.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "help/ReleaseCheck.h"
#include "resources/HelpStrings.h"

namespace kelvara {
namespace {

// Qt aborts the request after 30 seconds in which no data moves.
constexpr int kTransferTimeoutMs = 30000;

}  // namespace

TTransfer::TTransfer(QNetworkAccessManager& network, const QUrl& url, const QString& filePath,
                     QObject* parent)
    : QObject(parent) {
  if (!AddressAllowed(url)) {
    // Reported once the caller listens.
    error_ = HelpString(HelpText::AddressRefused).arg(url.toDisplayString());
    finished_ = true;
    return;
  }
  if (!filePath.isEmpty()) {
    file_ = std::make_unique<QFile>(filePath);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      error_ = file_->errorString();
      finished_ = true;
      return;
    }
  }
  QNetworkRequest request(url);
  // With this policy Qt waits at each redirect for redirectAllowed, so the handler below can check
  // every hop with AddressAllowed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setTransferTimeout(kTransferTimeoutMs);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kelvara"));
  reply_ = network.get(request);
  connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
    if (AddressAllowed(target))
      Q_EMIT reply_->redirectAllowed();
    else
      Fail(HelpString(HelpText::AddressRefused).arg(target.toDisplayString()));
  });
  connect(reply_, &QNetworkReply::readyRead, this, [this] {
    const QByteArray chunk = reply_->readAll();
    // `received_` counts every byte, including those written to the file; the total is -1 when the
    // reply has no Content-Length.
    received_ += chunk.size();
    if (file_) {
      if (file_->write(chunk) != chunk.size()) {
        Fail(file_->errorString());
        return;
      }
    } else {
      data_ += chunk;
    }
    // Each piece as it comes (the reply's own progress signal is rationed in time).
    const QVariant total = reply_->header(QNetworkRequest::ContentLengthHeader);
    Q_EMIT Progress(received_, total.isValid() ? total.toLongLong() : -1);
  });
  connect(reply_, &QNetworkReply::finished, this, &TTransfer::ReplyFinished);
}

TTransfer::~TTransfer() {
  // The disconnect comes before the abort, so the finished signal the abort can cause never
  // reaches this object as it is destroyed; the reply is deleted later because it may be inside
  // one of its own signals.
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

void TTransfer::Fail(const QString& error) {
  // Only the first end counts, so a late failure neither changes the error nor emits Done twice.
  if (finished_)
    return;
  finished_ = true;
  error_ = error;
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
  if (file_)
    file_->close();
  Q_EMIT Done();
}

void TTransfer::ReplyFinished() {
  if (finished_)
    return;
  QNetworkReply* reply = reply_;
  const QByteArray rest = reply->readAll();
  QString error;
  if (!file_)
    data_ += rest;
  else if (file_->write(rest) != rest.size())
    error = file_->errorString();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (error.isEmpty() && reply->error() != QNetworkReply::NoError)
    error = reply->errorString();
  else if (error.isEmpty() && status != 200)
    error = QStringLiteral("HTTP %1 %2")
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  if (file_) {
    if (!file_->flush() && error.isEmpty())
      error = file_->errorString();
    file_->close();
  }
  reply->disconnect(this);
  reply->deleteLater();
  // Clearing `reply_` keeps the destructor from aborting a reply that has already ended.
  reply_ = nullptr;
  finished_ = true;
  error_ = error;
  Q_EMIT Done();
}

std::unique_ptr<TTransfer> TTransfer::FetchAndWait(QNetworkAccessManager& network,
                                                   const QUrl& url) {
  auto transfer = std::make_unique<TTransfer>(network, url);
  // A transfer that ended in its constructor never emits Done, so the loop is skipped; waiting for
  // it would never end.
  if (!transfer->Finished()) {
    QEventLoop loop;
    connect(transfer.get(), &TTransfer::Done, &loop, &QEventLoop::quit);
    // No command of the program runs meanwhile (a second check, a Start).
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return transfer;
}

}  // namespace kelvara
