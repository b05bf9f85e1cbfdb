// Save As Image and Copy Image of the simulation page: the dialog and its folder memory, the JPEG
// written (size, baseline, quality 90), write failures with their message and the old file
// kept, and the frame on the clipboard.

#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <map>
#include <memory>

#include "MainWindowKit.h"
#include "ScopedFifo.h"
#include "SimFiles.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "output/OutputCommands.h"
#include "resources/CommonStrings.h"
#include "tests/support/SunAndEarthPage.h"
#include "view/Jpeg.h"

using namespace kelvara;

namespace {

/// The user id of `nobody`, for file access without the superuser's rights.
constexpr uid_t kNobody = 65534;

using test::SunAndEarth;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The markers of a JPEG file up to the start of its scan: marker byte -> its segment's payload
/// (the first one of each kind).
std::map<uint8_t, QByteArray> JpegSegments(const QByteArray& bytes) {
  std::map<uint8_t, QByteArray> segments;
  int at = 2;  // after SOI
  while (at + 4 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) {
    const auto marker = static_cast<uint8_t>(bytes[at + 1]);
    const int length =
        (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
    segments.emplace(marker, bytes.mid(at + 4, length - 2));
    if (marker == 0xDA)
      break;
    at += 2 + length;
  }
  return segments;
}

}  // namespace

class ImageOutputTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() {
    QVERIFY(kit_.Open());
    kit_.window->FileNew1Execute();
    form_ = kit_.window->ActiveSimWindow();
    form_->Parameters()->WritePage(SunAndEarth());
    QVERIFY(form_->OKBtnClick());
    QVERIFY(!form_->Page().frameBitmap().isNull());
  }
  void cleanup() {
    kit_.Close();
    form_ = nullptr;
  }

  void saveAsImageWritesABaselineJpegOfQuality90() {
    test::ScratchFolder folder;
    const QString first = QString::fromStdString(folder.File("orbit"));  // no extension typed
    const QString start = kit_.window->ImageDialogFolder();
    kit_.dialogs->AnswerSave(first);
    kit_.window->FileSaveAsImage1()->trigger();

    const AskedQuestion* asked = kit_.dialogs->Last(DialogKind::SaveFile);
    QVERIFY(asked != nullptr);
    QCOMPARE(asked->file.start, start);
    QCOMPARE(asked->file.title, QStringLiteral("Save simulation as image"));
    QCOMPARE(asked->file.filters, QStringList{QStringLiteral("JPEG (*.jpg)")});
    QCOMPARE(asked->file.defaultSuffix, QStringLiteral("jpg"));
    QVERIFY(!asked->file.confirmOverwrite);
    QVERIFY(kit_.recorder->Messages().empty());

    const QString written = first + QStringLiteral(".jpg");
    const QImage frame = form_->Page().frameBitmap();
    const QImage back = DecodeJpeg(written);
    QCOMPARE(back.size(), frame.size());
    // Colour survives (the centre pixel within the loss of the compression).
    const QPoint centre(frame.width() / 2, frame.height() / 2);
    QVERIFY(qAbs(qGray(back.pixel(centre)) - qGray(frame.pixel(centre))) < 40);

    const auto segments = JpegSegments(ReadAll(written));
    QVERIFY(segments.count(0xC0) == 1);                                // baseline frame
    QVERIFY(segments.count(0xC2) == 0);                                // not progressive
    QCOMPARE(static_cast<uint8_t>(segments.at(0xC0)[5]), uint8_t(3));  // three colour components
    // The luminance table is the standard one scaled for quality 90 (to 20 %): its first
    // entries in zigzag order 16, 11, 12, 14 become 3, 2, 2, 3.
    const QByteArray quant = segments.at(0xDB);
    QVERIFY(quant.size() >= 5);
    QCOMPARE(static_cast<uint8_t>(quant[0]) & 0x0F, 0);  // luminance table first
    QCOMPARE(quant.mid(1, 4), QByteArray("\x03\x02\x02\x03", 4));

    // The next dialog starts in that folder, without a trailing separator; a second save there
    // replaces the file without a question.
    const QString folderPath = QDir(QString::fromStdString(folder.File(""))).absolutePath();
    QCOMPARE(kit_.window->ImageDialogFolder(), folderPath);
    QFile::resize(written, 10);
    kit_.dialogs->AnswerSave(written);
    kit_.window->FileSaveAsImage1()->trigger();
    QCOMPARE(kit_.dialogs->Last(DialogKind::SaveFile)->file.start, folderPath);
    QCOMPARE(DecodeJpeg(written).size(), frame.size());

    // Cancelled: the folder stays.
    kit_.dialogs->AnswerSave(QString());
    kit_.window->FileSaveAsImage1()->trigger();
    QCOMPARE(kit_.window->ImageDialogFolder(), folderPath);
    QVERIFY(kit_.recorder->Messages().empty());
  }

  void aNewRunStartsInThePicturesFolderAgain() {
    test::ScratchFolder folder;
    const QString start = kit_.window->ImageDialogFolder();
    kit_.dialogs->AnswerSave(QString::fromStdString(folder.File("a.jpg")));
    QVERIFY(FileSaveAsImage1Execute(*kit_.window));
    QVERIFY(kit_.window->ImageDialogFolder() != start);
    kit_.Close();
    QVERIFY(kit_.Open());
    QCOMPARE(kit_.window->ImageDialogFolder(), start);
  }

  // A new user may have no pictures folder yet: the dialog then starts at home, not at a
  // folder that does not exist (whose name the dialog would offer as the file name).
  void theFirstDialogStartsInAFolderThatExists_data() {
    QTest::addColumn<bool>("picturesExist");
    QTest::newRow("no pictures folder") << false;
    QTest::newRow("pictures folder") << true;
  }
  void theFirstDialogStartsInAFolderThatExists() {
    QFETCH(bool, picturesExist);
    if (QDir::homePath() != QDir(QStringLiteral(KELVARA_TEST_HOME)).absolutePath())
      QSKIP("makes a pictures folder, so it runs only in the tests' own home (ctest)");
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(!QFileInfo::exists(pictures));  // the tests' own home has none
    if (picturesExist)
      QVERIFY(QDir().mkpath(pictures));
    kit_.Close();
    QVERIFY(kit_.Open());
    const QString start = kit_.window->ImageDialogFolder();
    if (picturesExist)
      QVERIFY(QDir(pictures).removeRecursively());
    QCOMPARE(start, picturesExist ? pictures : QDir::homePath());
    kit_.window->FileNew1Execute();
    kit_.dialogs->AnswerSave(QString());
    QVERIFY(!FileSaveAsImage1Execute(*kit_.window));
    QCOMPARE(kit_.dialogs->Last(DialogKind::SaveFile)->file.start, start);
  }

  void failedWritesKeepTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("message");
    QTest::newRow("read-only folder")
        << QStringLiteral("read-only folder") << static_cast<int>(MessageId::NoWriteAccess);
    QTest::newRow("missing folder")
        << QStringLiteral("missing folder") << static_cast<int>(MessageId::InvalidFilename);
    QTest::newRow("FIFO") << QStringLiteral("fifo") << static_cast<int>(MessageId::NoWriteAccess);
    // The file could be opened but the picture did not fit: the encoder reports no cause, so
    // the message is the general one.
    QTest::newRow("full disk") << QStringLiteral("full disk")
                               << static_cast<int>(MessageId::UnknownWriteError);
  }

  void failedWritesKeepTheOldFile() {
    QFETCH(QString, target);
    QFETCH(int, message);
    namespace fs = std::filesystem;
    test::ScratchFolder folder;
    const QString before = kit_.window->ImageDialogFolder();
    std::string path;
    std::unique_ptr<test::ScopedFifo> fifo;
    if (target == QStringLiteral("read-only folder")) {
      fs::create_directory(folder.File("locked"));
      path = folder.WriteBytes("locked/old.jpg", "old picture");
      fs::permissions(folder.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    } else if (target == QStringLiteral("missing folder")) {
      path = folder.File("missing/new.jpg");
    } else if (target == QStringLiteral("full disk")) {
      path = folder.WriteBytes("old.jpg", "old picture");
    } else {
      path = folder.File("pipe.jpg");
      fifo = std::make_unique<test::ScopedFifo>(path, true);
      QVERIFY(fifo->Made());
    }

    kit_.dialogs->AnswerSave(QString::fromStdString(path));
    if (target == QStringLiteral("full disk")) {
      // Files of this process may grow to 1000 bytes only, far less than the page's JPEG.
      struct sigaction ignore {
      }, previous{};
      ignore.sa_handler = SIG_IGN;
      QCOMPARE(::sigaction(SIGXFSZ, &ignore, &previous), 0);
      rlimit saved{};
      QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
      rlimit small = saved;
      small.rlim_cur = 1000;
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
      const bool written = FileSaveAsImage1Execute(*kit_.window);
      ::setrlimit(RLIMIT_FSIZE, &saved);
      ::sigaction(SIGXFSZ, &previous, nullptr);
      QVERIFY(!written);
    } else if (target == QStringLiteral("read-only folder") && ::geteuid() == 0) {
      // The superuser writes into read-only folders: the save runs with the file access of an
      // ordinary user (this thread only).
      ::setfsuid(kNobody);
      const bool asNobody = static_cast<uid_t>(::setfsuid(kNobody)) == kNobody;
      const bool written = FileSaveAsImage1Execute(*kit_.window);
      ::setfsuid(0);
      QVERIFY(asNobody);
      QVERIFY(!written);
    } else {
      QVERIFY(!FileSaveAsImage1Execute(*kit_.window));
    }
    QCOMPARE(kit_.recorder->Messages().size(), size_t(1));
    QCOMPARE(kit_.recorder->Messages()[0].text, strings::Message(static_cast<MessageId>(message)));
    QCOMPARE(kit_.recorder->Messages()[0].kind, MsgKind::Error);
    QCOMPARE(kit_.window->ImageDialogFolder(), before);

    if (target == QStringLiteral("read-only folder")) {
      QCOMPARE(ReadAll(QString::fromStdString(path)), QByteArray("old picture"));
      QCOMPARE(std::distance(fs::directory_iterator(folder.File("locked")), {}), 1);
      fs::permissions(folder.File("locked"), fs::perms::owner_all);
    } else if (target == QStringLiteral("full disk")) {
      QCOMPARE(ReadAll(QString::fromStdString(path)), QByteArray("old picture"));
      QCOMPARE(std::distance(fs::directory_iterator(folder.File("")), {}), 1);
    } else if (fifo) {
      struct stat info {};
      QCOMPARE(::stat(path.c_str(), &info), 0);
      QVERIFY(S_ISFIFO(info.st_mode));
      QVERIFY(!fifo->Rescued());
      QCOMPARE(std::distance(fs::directory_iterator(folder.File("")), {}), 1);
    } else {
      QVERIFY(!fs::exists(folder.File("missing")));
    }
  }

  void copyImagePutsTheFrameOnTheClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    kit_.window->FileCopyImage1()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage frame = form_->Page().frameBitmap();
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             frame.convertToFormat(QImage::Format_RGB32));
  }

 private:
  test::MainWindowKit kit_;
  TSimDataForm* form_ = nullptr;
};

QTEST_MAIN(ImageOutputTest)
#include "test_image_output.moc"
