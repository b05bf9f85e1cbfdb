#pragma once
// One fetch over the network for the release check: the release description into memory, or the
// release archive into a file. Only addresses that AddressAllowed accepts are fetched, also when
// the server redirects.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace kelvara {

class TTransfer : public QObject {
  Q_OBJECT
 public:
  /// Starts fetching `url` at once: into `filePath` when it is not empty, else into memory.
  TTransfer(QNetworkAccessManager& network, const QUrl& url, const QString& filePath = {},
            QObject* parent = nullptr);
  ~TTransfer() override;

  bool Finished() const { return finished_; }
  /// Whether the whole content arrived.
  bool Succeeded() const { return finished_ && error_.isEmpty(); }
  /// The network's account of a failure; empty after success.
  const QString& Error() const { return error_; }
  /// The content fetched into memory.
  const QByteArray& Data() const { return data_; }

  /// Fetches `url` into memory and waits for the end (the event loop runs meanwhile, without
  /// the user's input).
  static std::unique_ptr<TTransfer> FetchAndWait(QNetworkAccessManager& network, const QUrl& url);

 Q_SIGNALS:
  /// Bytes received so far, of `total` (-1 when the server does not say).
  void Progress(qint64 received, qint64 total);
  void Done();

 private:
  /// Ends the transfer as failed with `error` (not empty).
  void Fail(const QString& error);
  void ReplyFinished();

  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QFile> file_;
  QByteArray data_;
  qint64 received_ = 0;
  QString error_;
  bool finished_ = false;
};

}  // namespace kelvara
