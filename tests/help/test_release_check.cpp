// Check for New Release: the decisions as plain functions, unpacking and swapping a release, and
// the whole command against an HTTP server on 127.0.0.1 that the test starts itself (newer, same
// and older releases, a bad checksum, a server that is down, a download that breaks off). No test
// reaches beyond the loopback address.

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "MainWindowKit.h"
#include "help/HelpCommands.h"
#include "help/ReleaseCheck.h"
#include "help/ReleaseInstall.h"
#include "help/UpdateWizard.h"
#include "resources/HelpStrings.h"
#include "widgets/Msgdlg.h"

using namespace kelvara;

namespace {

/// A small HTTP server on 127.0.0.1: it answers GET requests from a table of paths; a body may be
/// cut short (the announced length stays that of the whole body).
class LocalServer : public QObject {
 public:
  // The defaults describe a full 200 reply with no redirection, so an Answer built from just a
  // body serves that body whole.
  struct Answer {
    Answer(QByteArray b = {}, int s = 200, qsizetype only = -1, QByteArray to = {})
        : body(std::move(b)), status(s), sendOnly(only), location(std::move(to)) {}
    QByteArray body;
    int status;
    qsizetype sendOnly;   ///< bytes sent before the connection is closed; -1: all
    QByteArray location;  ///< for a redirection (status 302)
    bool hold = false;    ///< after the bytes sent, keep the connection open without sending more
  };

  LocalServer() {
    // Each new connection is handled by Accept. Passing this as the context object ties the
    // connection to the server object's lifetime.
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
  }
  // Listening with no port given lets the system choose a free one, which Port then reports.
  bool Start() { return server_.listen(QHostAddress::LocalHost); }
  void Stop() { server_.close(); }
  quint16 Port() const { return server_.serverPort(); }
  QUrl Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path));
  }
  // A later Set for the same path replaces the earlier answer.
  void Set(const QString& path, Answer answer) { answers_[path] = std::move(answer); }
  const QStringList& Requests() const { return requests_; }

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // Each socket keeps its own buffer, shared with its readyRead handler. So a request split
      // over several reads is gathered before it is answered, and the buffer lives as long as that
      // handler.
      auto buffer = std::make_shared<QByteArray>();
      // The socket deletes itself once either side closes the connection.
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        *buffer += socket->readAll();
        // The blank line ends the request head. Until it arrives, the bytes wait in the buffer.
        if (!buffer->contains("\r\n\r\n"))
          return;
        // A request line reads like "GET /kv.json HTTP/1.1", so the second space-separated word is
        // the path. The method is not checked.
        const QString path = QString::fromLatin1(buffer->split(' ').value(1));
        // The buffer is cleared so that a further request on the same connection starts afresh.
        buffer->clear();
        requests_ << path;
        // A path with no answer set gets a 404 with a short body.
        Reply(socket, answers_.value(path, Answer{"not here", 404, -1}));
      });
    }
  }
  static void Reply(QTcpSocket* socket, const Answer& answer) {
    // Only 200 and 302 get their own reason phrase. Any other status is sent as Not Found.
    const QByteArray reason =
        answer.status == 200 ? " OK" : (answer.status == 302 ? " Found" : " Not Found");
    // Content-Length always states the size of the whole body, so a body that is cut short reaches
    // the client as an incomplete download.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + reason +
                      (answer.location.isEmpty() ? "" : "\r\nLocation: " + answer.location) +
                      "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    socket->write(answer.sendOnly < 0 ? answer.body : answer.body.left(answer.sendOnly));
    socket->flush();
    // Without hold, the server closes the connection after writing. With hold, the client keeps
    // waiting for bytes that never come.
    if (!answer.hold)
      socket->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QString, Answer> answers_;
  QStringList requests_;
};

QByteArray Sha256(const QByteArray& data) {
  // toHex writes the digits in lower case.
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool WriteFile(const QString& path, const QByteArray& data, bool executable = false) {
  QFile file(path);
  // Writing fails when the file can't be opened or when not every byte was written.
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
    return false;
  file.close();
  // The owner's execute bit is added after closing, on top of the permissions the file was created
  // with.
  if (executable)
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  return true;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A release archive "release.tar.gz" in `work`: a top folder `top` (none when empty) holding
/// "kelvara" (unless `withProgram` is false) and "VERSION" with `version`.
QByteArray MakeArchive(const QString& work, const QString& version, bool withProgram = true,
                       const QString& top = QStringLiteral("kelvara-release")) {
  const QString source = work + QStringLiteral("/archive-source");
  // The source of a previous archive is removed first, so files from an earlier call don't end up
  // in this one.
  QDir(source).removeRecursively();
  const QString root = top.isEmpty() ? source : source + QLatin1Char('/') + top;
  // mkpath also creates work itself, so a caller may name a folder that does not exist yet, such
  // as "make" below.
  QDir().mkpath(root);
  if (withProgram)
    WriteFile(root + QStringLiteral("/kelvara"), "#!/bin/sh\necho " + version.toUtf8() + "\n",
              true);
  WriteFile(root + QStringLiteral("/VERSION"), version.toUtf8());
  const QString archive = work + QStringLiteral("/release.tar.gz");
  QFile::remove(archive);
  QStringList arguments{QStringLiteral("-czf"), archive, QStringLiteral("-C"), source};
  // Without a top folder, the two files are archived at the root. With one, only the folder is
  // named, and tar takes in its contents.
  arguments += top.isEmpty() ? QStringList{QStringLiteral("kelvara"), QStringLiteral("VERSION")}
                             : QStringList{top};
  // The file list names the program even when it was not written, so it is taken out again here.
  if (!withProgram && top.isEmpty())
    arguments.removeAll(QStringLiteral("kelvara"));
  // Any nonzero result from tar, including a failure to start it, gives an empty archive, which
  // the callers check for.
  if (QProcess::execute(QStringLiteral("tar"), arguments) != 0)
    return {};
  return ReadFile(archive);
}

QByteArray Description(const QString& version, const QString& url, const QByteArray& sha) {
  // The notes carry an escaped \n in the JSON text, which parsing turns into a real line break.
  return "{\"version\": \"" + version.toUtf8() + "\", \"url\": \"" + url.toUtf8() +
         "\", \"sha256\": \"" + sha + "\", \"notes\": \"Faster graphs.\\nNew lessons.\"}";
}

/// An installed program: a folder "kelvara" with the program and its version in `work`.
QString MakeProgramFolder(const QString& work) {
  const QString folder = work + QStringLiteral("/kelvara");
  QDir().mkpath(folder);
  // Version 1.0.0 matches runningVersion in Environment, so a 1.1.0 release counts as newer.
  WriteFile(folder + QStringLiteral("/kelvara"), "#!/bin/sh\necho old\n", true);
  WriteFile(folder + QStringLiteral("/VERSION"), "1.0.0");
  return folder;
}

/// Every entry of `work`'s folder, to show that a failure left nothing behind.
QStringList Entries(const QString& work) {
  // Hidden entries are included and the list is sorted by name. Tests compare it with exact lists,
  // so any leftover temporary file shows up.
  return QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class ReleaseCheckTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> work_;
  // The server is made afresh in init for each test function and destroyed in cleanup.
  std::unique_ptr<LocalServer> server_;
  std::unique_ptr<MessageRecorder> recorder_;
  // This records the program that the check would restart, instead of starting it.
  QString restartedWith_;
  // This counts wizard runs, which tests compare with the stage at which a check stops.
  int wizards_ = 0;

  // The environment gets the program's folder and name, the running version 1.0.0, the description
  // address and the right to replace. Its wizard callback presses Next and then waits up to 20 s
  // for the wizard to reach an outcome and close. restart only records the path.
  UpdateEnvironment Environment(const QString& folder, const QUrl& address) {
    UpdateEnvironment environment;
    environment.programFolder = folder;
    environment.executableName = QStringLiteral("kelvara");
    environment.runningVersion = QStringLiteral("1.0.0");
    environment.address = address;
    environment.mayReplace = true;
    environment.runWizard = [this](TUpdateWizard& wizard) {
      ++wizards_;
      QCOMPARE(wizard.windowTitle(), QStringLiteral("Update Kelvara"));
      wizard.show();
      wizard.next();
      // The download runs in the event loop, so the outcome is polled until it leaves Open.
      QTRY_VERIFY_WITH_TIMEOUT(wizard.Result() != TUpdateWizard::Outcome::Open, 20000);
      QVERIFY(!wizard.isVisible());
    };
    environment.restart = [this](const QString& program) { restartedWith_ = program; };
    return environment;
  }

  QStringList MessageTexts() const {
    QStringList texts;
    for (const RecordedMessage& message : recorder_->Messages())
      texts << message.text;
    return texts;
  }

 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() {
    work_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<LocalServer>();
    // The server must be listening before any test builds a URL from its port.
    QVERIFY(server_->Start());
    recorder_ = std::make_unique<MessageRecorder>();
    restartedWith_.clear();
    wizards_ = 0;
  }
  void cleanup() {
    // Objects are destroyed in the reverse order of init, with the temporary folder last.
    recorder_.reset();
    server_.reset();
    work_.reset();
  }

  void addressPolicy_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://example.org/kv.json" << true;
    QTest::newRow("http elsewhere") << "http://example.org/kv.json" << false;
    QTest::newRow("http to a LAN address") << "http://192.168.1.2/kv.json" << false;
    // Plain http is accepted only for loopback hosts: the 127 addresses, ::1 and localhost.
    QTest::newRow("http loopback") << "http://127.0.0.1:8080/kv.json" << true;
    QTest::newRow("http loopback range") << "http://127.3.4.5/kv.json" << true;
    QTest::newRow("http loopback v6") << "http://[::1]:8080/kv.json" << true;
    QTest::newRow("http localhost") << "http://localhost/kv.json" << true;
    QTest::newRow("loopback name as a prefix") << "http://127.0.0.1.example.org/kv.json" << false;
    QTest::newRow("ftp") << "ftp://example.org/kv.json" << false;
    QTest::newRow("file") << "file:///tmp/kv.json" << false;
    QTest::newRow("no host") << "https:///kv.json" << false;
  }
  void addressPolicy() {
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(AddressAllowed(QUrl(url)), allowed);
  }

  void releaseDescription_data() {
    const QByteArray sha(64, 'a');
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("download");
    QTest::newRow("complete") << Description("2.0.1", "https://h/r.tar.gz", sha) << true
                              << "https://h/r.tar.gz";
    QTest::newRow("relative address") << Description("2.0", "r.tar.gz", sha) << true
                                      << "https://updates.example/kelvara/r.tar.gz";
    // Upper-case hex digits are accepted in the checksum.
    QTest::newRow("upper-case checksum") << Description("2.0", "r.tar.gz", QByteArray(64, 'F'))
                                         << true << "https://updates.example/kelvara/r.tar.gz";
    // The checksum must be exactly 64 hex digits. The 63 digits here, and the non-hex letter in
    // the next row, make the description invalid.
    QTest::newRow("short checksum") << Description("2.0", "r", QByteArray(63, 'a')) << false << "";
    QTest::newRow("checksum not hex")
        << Description("2.0", "r", QByteArray(64, 'g')) << false << "";
    // A version with anything after its numbers is refused.
    QTest::newRow("version with a tail") << Description("2.0-beta", "r", sha) << false << "";
    QTest::newRow("no version") << Description("", "r", sha) << false << "";
    QTest::newRow("no address") << Description("2.0", "", sha) << false << "";
    QTest::newRow("not JSON") << QByteArray("version=2.0") << false << "";
    // Valid JSON that is not an object is also refused.
    QTest::newRow("an array") << QByteArray("[1, 2]") << false << "";
  }
  void releaseDescription() {
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    QFETCH(QString, download);
    const auto info =
        ParseReleaseInfo(json, QUrl(QStringLiteral("https://updates.example/kelvara/kv.json")));
    QCOMPARE(info.has_value(), valid);
    if (valid) {
      QCOMPARE(info->download.toString(), download);
      // The stored checksum is in lower case, even when the description gave it in upper case.
      QCOMPARE(info->sha256, info->sha256.toLower());
      QCOMPARE(info->notes, QStringLiteral("Faster graphs.\nNew lessons."));
    }
  }

  void versionsAndDecisions() {
    // Versions compare as numbers, part by part. So 1.2 equals 1.2.0, and 1.10.0 is newer than
    // 1.9.9 because 10 > 9.
    QCOMPARE(CompareVersions("1.2", "1.2.0"), 0);
    QCOMPARE(CompareVersions("1.10.0", "1.9.9"), 1);
    QCOMPARE(CompareVersions("0.9", "1.0"), -1);

    using S = UpdateStart;
    // In the cases shown, a first argument of true gives StopFirst whatever the others are.
    // Otherwise, the second argument alone gives TellOnly, the third alone gives CheckInstall, and
    // neither gives NeedRights.
    QCOMPARE(DecideUpdateStart(true, false, true), S::StopFirst);
    QCOMPARE(DecideUpdateStart(true, true, false), S::StopFirst);
    QCOMPARE(DecideUpdateStart(false, false, false), S::NeedRights);
    QCOMPARE(DecideUpdateStart(false, true, false), S::TellOnly);
    QCOMPARE(DecideUpdateStart(false, false, true), S::CheckInstall);

    ReleaseInfo release;
    release.version = QStringLiteral("1.1");
    // Only a newer release is offered: through the wizard when installing is allowed, and as a
    // notice when the check may only tell. An equal or older release counts as the latest under
    // either start.
    QCOMPARE(DecideUpdateOffer(S::CheckInstall, "1.0.5", release), UpdateOffer::OfferWizard);
    QCOMPARE(DecideUpdateOffer(S::TellOnly, "1.0.5", release), UpdateOffer::TellNewer);
    QCOMPARE(DecideUpdateOffer(S::CheckInstall, "1.1.0", release), UpdateOffer::Latest);
    QCOMPARE(DecideUpdateOffer(S::TellOnly, "2.0", release), UpdateOffer::Latest);

    QVERIFY(InstalledByPackageManager("/usr/bin"));
    // Paths are judged after resolving "..". /usr/lib/kelvara/../../bin is /usr/bin, while the
    // last case resolves out of /usr altogether, and /usrlocal does not count as being under /usr.
    QVERIFY(InstalledByPackageManager("/usr/lib/kelvara/../../bin"));
    QVERIFY(!InstalledByPackageManager("/usrlocal/bin"));
    QVERIFY(!InstalledByPackageManager("/opt/kelvara"));
    QVERIFY(!InstalledByPackageManager("/usr/../home/ann/kelvara"));
  }

  void settingsNameTheAddress() {
    QSettings settings;
    // Removing the key first brings out the default address, which uses https.
    settings.remove(QString::fromLatin1(kUpdateAddressKey));
    QCOMPARE(ReleaseDescriptionAddress().scheme(), QStringLiteral("https"));
    settings.setValue(QString::fromLatin1(kUpdateAddressKey), "http://127.0.0.1:9/kv.json");
    // sync writes the value to storage before ReleaseDescriptionAddress reads the settings.
    settings.sync();
    QCOMPARE(ReleaseDescriptionAddress(), QUrl("http://127.0.0.1:9/kv.json"));
    // The key is removed again so that later tests see the default.
    settings.remove(QString::fromLatin1(kUpdateAddressKey));
  }

  void checksum() {
    const QString path = work_->filePath("data");
    QVERIFY(WriteFile(path, "abc"));
    // This is the SHA-256 digest of the three bytes "abc".
    const QByteArray sha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    QVERIFY(ChecksumMatches(path, sha));
    // Upper-case hex is accepted as the same digest.
    QVERIFY(ChecksumMatches(path, sha.toUpper()));
    QVERIFY(!ChecksumMatches(path, QByteArray(64, '0')));
    // A missing file never matches.
    QVERIFY(!ChecksumMatches(work_->filePath("missing"), sha));
  }

  void installSwapsOnlyACompleteRelease_data() {
    QTest::addColumn<bool>("withProgram");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("escapes");
    QTest::addColumn<bool>("installed");
    QTest::newRow("in a top folder") << true << "kelvara-2.0" << false << true;
    QTest::newRow("without a top folder") << true << "" << false << true;
    QTest::newRow("without the program") << false << "kelvara-2.0" << false << false;
    QTest::newRow("an entry outside") << true << "kelvara-2.0" << true << false;
  }
  void installSwapsOnlyACompleteRelease() {
    QFETCH(bool, withProgram);
    QFETCH(QString, top);
    QFETCH(bool, escapes);
    QFETCH(bool, installed);
    // The program folder sits two levels below base, so the checks at the end can see whether
    // anything was written beside it or beside its parent.
    const QString base = work_->filePath("install");
    QDir().mkpath(base + "/sub");
    const QString folder = MakeProgramFolder(base + "/sub");
    QVERIFY(!MakeArchive(work_->path(), "2.0.0", withProgram, top).isEmpty());
    const QString archivePath = work_->filePath("release.tar.gz");
    if (escapes) {
      // The same release, but its entries climb out of the folder they are unpacked into.
      const QString inner = work_->filePath("archive-source/x");
      QDir().mkpath(inner);
      // With -P, tar keeps the leading "../" in entry names, so unpacking them would write outside
      // the target folder. inner sits beside the top folder, so ../top names the same files as
      // before.
      QCOMPARE(QProcess::execute("tar", {"-czPf", archivePath, "-C", inner, "../" + top}), 0);
    }
    // Only a release that has the program and no entry outside its folder replaces the installed
    // copy. In every other row the old version stays.
    const InstallResult result = InstallRelease(archivePath, folder, "kelvara");
    QCOMPARE(result == InstallResult::Installed, installed);
    QCOMPARE(ReadFile(folder + "/VERSION"), installed ? QByteArray("2.0.0") : QByteArray("1.0.0"));
    // The program stays executable whether the release was swapped in or refused.
    QVERIFY(QFileInfo(folder + "/kelvara").isExecutable());
    // Nothing is left beside the program folder, whatever happened.
    QCOMPARE(Entries(base + "/sub"), QStringList({"kelvara"}));
    QCOMPARE(Entries(base), QStringList({"sub"}));
  }

  void newerReleaseIsInstalledAndRestartOffered() {
    const QString folder = MakeProgramFolder(work_->path());
    // The archive is built under "make", apart from the program folder, so Entries later shows
    // only these two.
    const QByteArray archive = MakeArchive(work_->filePath("make"), "1.1.0");
    QVERIFY(!archive.isEmpty());
    server_->Set("/release.tar.gz", {archive});
    // The description names the archive by a relative address, so it resolves to the same server,
    // and it carries the archive's true checksum.
    server_->Set("/kv.json", {Description("1.1.0", "release.tar.gz", Sha256(archive))});
    // Answering Yes to the restart question lets the check call restart.
    recorder_->SetAnswer(MsgYes);

    CheckForNewRelease(false, Environment(folder, server_->Url("/kv.json")));

    QCOMPARE(wizards_, 1);
    // The description is fetched first, then the archive it names.
    QCOMPARE(server_->Requests(), QStringList({"/kv.json", "/release.tar.gz"}));
    QCOMPARE(ReadFile(folder + "/VERSION"), QByteArray("1.1.0"));
    QCOMPARE(MessageTexts(), QStringList{HelpString(HelpText::RestartNow).arg("1.1.0")});
    // The restart question offers Yes and No.
    QCOMPARE(recorder_->Messages().front().buttons, unsigned(MsgYes | MsgNo));
    QCOMPARE(restartedWith_, folder + "/kelvara");
    // Downloaded and unpacked files were cleared away after the install.
    QCOMPARE(Entries(work_->path()), QStringList({"kelvara", "make"}));
  }

  void noNewerRelease_data() {
    QTest::addColumn<QString>("version");
    QTest::newRow("same") << "1.0.0";
    QTest::newRow("same, shorter") << "1.0";
    QTest::newRow("older") << "0.9.7";
  }
  void noNewerRelease() {
    QFETCH(QString, version);
    const QString folder = MakeProgramFolder(work_->path());
    // The checksum is never used here, because no archive is fetched.
    server_->Set("/kv.json", {Description(version, "release.tar.gz", QByteArray(64, 'a'))});
    CheckForNewRelease(false, Environment(folder, server_->Url("/kv.json")));
    QCOMPARE(MessageTexts(), QStringList{"You are using the latest release."});
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Information);
    QCOMPARE(wizards_, 0);
    // With no newer release, the archive is never asked for.
    QCOMPARE(server_->Requests(), QStringList{"/kv.json"});
  }

  void failuresLeaveTheProgramAlone_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("wizards");
    QTest::newRow("bad checksum") << "checksum" << int(HelpText::ChecksumMismatch) << 1;
    QTest::newRow("truncated download") << "truncated" << int(HelpText::DownloadFailed) << 1;
    QTest::newRow("archive missing") << "missing" << int(HelpText::DownloadFailed) << 1;
    // Failures while fetching or reading the description stop before the wizard, so no wizard
    // runs. Download failures happen inside the wizard, so one wizard runs.
    QTest::newRow("server down") << "down" << int(HelpText::ServerUnreachable) << 0;
    QTest::newRow("description unreadable") << "garbled" << int(HelpText::ControlFileInvalid) << 0;
    QTest::newRow("download over plain http elsewhere")
        << "unsafe" << int(HelpText::DownloadFailed) << 1;
    QTest::newRow("redirected to plain http elsewhere")
        << "redirected" << int(HelpText::DownloadFailed) << 1;
  }
  void failuresLeaveTheProgramAlone() {
    QFETCH(QString, failure);
    QFETCH(int, message);
    QFETCH(int, wizards);
    const QString folder = MakeProgramFolder(work_->path());
    const QByteArray archive = MakeArchive(work_->filePath("make"), "1.1.0");
    QVERIFY(!archive.isEmpty());
    QByteArray sha = Sha256(archive);
    QString download = QStringLiteral("release.tar.gz");
    LocalServer::Answer archiveAnswer{archive};
    if (failure == "checksum")
      sha = Sha256(archive + "x");
    if (failure == "truncated")
      archiveAnswer.sendOnly = archive.size() / 2;
    if (failure == "redirected")
      archiveAnswer = {"", 302, -1, "http://192.0.2.1/release.tar.gz"};
    // With no answer set for the archive, the server replies 404.
    if (failure != "missing")
      server_->Set("/release.tar.gz", archiveAnswer);
    if (failure == "unsafe")
      download = QStringLiteral("http://192.0.2.1/release.tar.gz");
    server_->Set("/kv.json", {failure == "garbled" ? QByteArray("<html>moved</html>")
                                                   : Description("1.1.0", download, sha)});
    const QUrl address = server_->Url("/kv.json");
    // The address is taken before the server stops, so it names a port that no longer listens.
    if (failure == "down")
      server_->Stop();

    CheckForNewRelease(false, Environment(folder, address));

    QCOMPARE(wizards_, wizards);
    QCOMPARE(recorder_->Messages().size(), size_t(1));
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Error);
    const QString expected = HelpString(HelpText(message));
    // The messages carry % placeholders filled with varying values, so only the text before the
    // first placeholder is compared.
    const QString head = expected.section(QLatin1Char('%'), 0, 0);
    QVERIFY2(MessageTexts().front().startsWith(head), qPrintable(MessageTexts().front()));
    if (failure == "unsafe" || failure == "redirected")
      QVERIFY(MessageTexts().front().contains("http://192.0.2.1/release.tar.gz"));
    QCOMPARE(ReadFile(folder + "/VERSION"), QByteArray("1.0.0"));
    QCOMPARE(ReadFile(folder + "/kelvara"), QByteArray("#!/bin/sh\necho old\n"));
    // No download or unpacked file is left beside the program folder.
    QCOMPARE(Entries(work_->path()), QStringList({"kelvara", "make"}));
    QVERIFY(restartedWith_.isEmpty());
  }

  void cancelStopsTheDownload() {
    const QString folder = MakeProgramFolder(work_->path());
    const QByteArray archive = MakeArchive(work_->filePath("make"), "1.1.0");
    // A large download, of which half arrives before the server stalls.
    const QByteArray large = archive + QByteArray(1 << 20, 'k');
    LocalServer::Answer stalled(large, 200, large.size() / 2);
    // hold keeps the connection open after the first half, so the download neither finishes nor
    // fails until it is cancelled.
    stalled.hold = true;
    server_->Set("/release.tar.gz", stalled);
    server_->Set("/kv.json", {Description("1.1.0", "release.tar.gz", Sha256(large))});
    UpdateEnvironment environment = Environment(folder, server_->Url("/kv.json"));
    TUpdateWizard::Outcome outcome = TUpdateWizard::Outcome::Open;
    environment.runWizard = [&outcome](TUpdateWizard& wizard) {
      wizard.show();
      wizard.next();
      // Half of the archive has arrived when the user cancels.
      const QProgressBar* bar = wizard.ProgressBar();
      QTRY_VERIFY(bar->value() > 0);
      // The bar stands at half its maximum, give or take one, because exactly half of the
      // announced bytes were sent.
      QVERIFY(std::abs(bar->value() - bar->maximum() / 2) <= 1);
      // The partial download is on disk before cancelling and gone afterwards.
      QVERIFY(QFileInfo::exists(wizard.DownloadPath()));
      wizard.button(QWizard::CancelButton)->click();
      outcome = wizard.Result();
      QVERIFY(!wizard.isVisible());
      QVERIFY(!QFileInfo::exists(wizard.DownloadPath()));
    };
    CheckForNewRelease(false, environment);
    QCOMPARE(outcome, TUpdateWizard::Outcome::Cancelled);
    // Cancelling shows no message at all.
    QVERIFY(recorder_->Messages().empty());
    QCOMPARE(ReadFile(folder + "/VERSION"), QByteArray("1.0.0"));
    QCOMPARE(Entries(work_->path()), QStringList({"kelvara", "make"}));
  }

  void refusedBeforeAnyNetwork_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("mayReplace");
    QTest::addColumn<QString>("message");
    QTest::newRow("a simulation runs")
        << true << true << "You must stop all simulations before updating the program.";
    QTest::newRow("no right to replace")
        << false << false << "You must have Administrator rights to update the program";
  }
  void refusedBeforeAnyNetwork() {
    QFETCH(bool, running);
    QFETCH(bool, mayReplace);
    QFETCH(QString, message);
    UpdateEnvironment environment =
        Environment(MakeProgramFolder(work_->path()), server_->Url("/kv.json"));
    environment.mayReplace = mayReplace;
    // Both refusals come before any request reaches the server.
    CheckForNewRelease(running, environment);
    QCOMPARE(MessageTexts(), QStringList{message});
    QCOMPARE(recorder_->Messages().front().kind, MsgKind::Information);
    QVERIFY(server_->Requests().isEmpty());
  }

  void packageManagerInstallsItsOwnCopy() {
    server_->Set("/kv.json", {Description("1.1.0", "release.tar.gz", QByteArray(64, 'a'))});
    UpdateEnvironment environment =
        Environment(QStringLiteral("/usr/bin"), server_->Url("/kv.json"));
    // /usr/bin counts as a package manager's folder. Without the right to replace, the check only
    // tells of the newer release, naming the new version and the running version.
    environment.mayReplace = false;
    CheckForNewRelease(false, environment);
    QCOMPARE(MessageTexts(),
             QStringList{HelpString(HelpText::PackageManaged).arg("1.1.0", "1.0.0")});
    QCOMPARE(wizards_, 0);
    // The description is read, but no archive is fetched and no wizard runs.
    QCOMPARE(server_->Requests(), QStringList{"/kv.json"});
  }

  void restartLeavesAsExitThenStartsTheNewProgram() {
    const QString marker = work_->filePath("started");
    const QString program = work_->filePath("kelvara");
    // The program only creates the marker file, which shows that it was started.
    QVERIFY(WriteFile(program, "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n", true));
    test::MainWindowKit kit;
    QVERIFY(kit.Open());
    // restart is expected to close the main window and then start the given program.
    RunningProgramEnvironment(*kit.window).restart(program);
    // The program runs as a separate process, so the test waits up to 10 s for the marker.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 10000);
    QVERIFY(!kit.window->isVisible());
    kit.Close();
  }

  void menuCommandAsksTheConfiguredServer() {
    // The menu item runs the check with the program's own environment; with the settings naming
    // the test's server, a release as old as the running one is "the latest".
    server_->Set("/kv.json", {Description("0.0.1", "release.tar.gz", QByteArray(64, 'a'))});
    // The settings key points the program's own environment at the test server.
    QSettings().setValue(QString::fromLatin1(kUpdateAddressKey), server_->Url("/kv.json"));
    test::MainWindowKit kit;
    QVERIFY(kit.Open());
    QCOMPARE(kit.window->Checkforupdates1()->text(), QStringLiteral("&Check for New Release..."));
    kit.window->Checkforupdates1()->trigger();
    // The key is removed right after the trigger, so no later test reaches this server.
    QSettings().remove(QString::fromLatin1(kUpdateAddressKey));
    // The messages are copied out before Close.
    const std::vector<RecordedMessage> messages = kit.recorder->Messages();
    kit.Close();
    QCOMPARE(messages.size(), size_t(1));
    // Without the right to replace the test program's folder the check stops before the network.
    if (MayReplaceProgram(QCoreApplication::applicationDirPath())) {
      QCOMPARE(messages.front().text, QStringLiteral("You are using the latest release."));
      QCOMPARE(server_->Requests(), QStringList{"/kv.json"});
    } else {
      QCOMPARE(messages.front().text,
               QStringLiteral("You must have Administrator rights to update the program"));
    }
  }
};

QTEST_MAIN(ReleaseCheckTest)
#include "test_release_check.moc"
