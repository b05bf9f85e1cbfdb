// Print Activities end to end: a lesson page printed on the default CUPS queue (a cups-pdf
// printer in CI), and the PDF it wrote read back. Skips, saying why, when no scheduler runs, or
// when there is no default queue or it is no cups-pdf printer (a test never prints on paper).

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "activities/ActivityPage.h"

using namespace kelvara;

namespace {

/// The standard output of a command; empty when it cannot run.
QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000))
    return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

/// The folder named by the "Out" line of a cups-pdf configuration file; empty when the file
/// names none, or only one in the printing user's home (none of the tests' business).
QString OutFolderOf(const QString& confPath) {
  QFile conf(confPath);
  if (!conf.open(QIODevice::ReadOnly))
    return {};
  static const QRegularExpression out(QStringLiteral("^\\s*Out\\s+(\\S+)\\s*$"),
                                      QRegularExpression::MultilineOption);
  const auto match = out.match(QString::fromLocal8Bit(conf.readAll()));
  if (!match.hasMatch() || match.captured(1).contains(QLatin1Char('$')))
    return {};
  return match.captured(1);
}

/// Where cups-pdf puts the files of `queue`: $KELVARA_CUPS_PDF_DIR, else the folder of the
/// queue's own configuration, else that of the common one; empty when none is known.
QString PdfFolder(const QString& queue) {
  const QString fromEnvironment = qEnvironmentVariable("KELVARA_CUPS_PDF_DIR");
  if (!fromEnvironment.isEmpty())
    return fromEnvironment;
  const QString own = OutFolderOf(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue));
  return !own.isEmpty() ? own : OutFolderOf(QStringLiteral("/etc/cups/cups-pdf.conf"));
}

}  // namespace

class CupsPrintTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void printsALessonPageOnTheDefaultQueue() {
    if (!Output(QStringLiteral("lpstat"), {QStringLiteral("-r")})
             .contains(QStringLiteral("scheduler is running")))
      QSKIP("No CUPS scheduler runs: Print Activities through a queue is not tried.");
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull())
      QSKIP("CUPS has no default queue: Print Activities through a queue is not tried.");
    // Never paper: only a queue that writes PDF files is used.
    if (!Output(QStringLiteral("lpstat"), {QStringLiteral("-v"), queue.printerName()})
             .contains(QStringLiteral(": cups-pdf:/")))
      QSKIP("The default CUPS queue is no cups-pdf printer: nothing is printed on paper.");

    ActivityViewer viewer;
    QVERIFY(viewer.LoadPage(QStringLiteral(KELVARA_ACTIVITY_FIXTURE "/Orbit.htm")));
    const QString title =
        QStringLiteral("kelvara-activity-%1").arg(QDateTime::currentMSecsSinceEpoch());
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    QPrinter printer(queue, QPrinter::HighResolution);
    printer.setDocName(title);
    PrintActivityPage(*viewer.document(), printer);

    // The queue takes the job and finishes it.
    QElapsedTimer waited;
    waited.start();
    while (!Output(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue.printerName()})
                .trimmed()
                .isEmpty()) {
      QVERIFY2(waited.elapsed() < 60000, "the print job did not finish within a minute");
      QTest::qWait(250);
    }

    const QString folder = PdfFolder(queue.printerName());
    if (folder.isEmpty())
      QSKIP("The job was printed; set KELVARA_CUPS_PDF_DIR to cups-pdf's folder to read it back.");
    QString printed;
    while (printed.isEmpty() && waited.elapsed() < 60000) {
      for (const QFileInfo& file :
           QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)) {
        if (file.fileName().contains(title) && file.lastModified() >= started) {
          printed = file.absoluteFilePath();
          break;
        }
      }
      if (printed.isEmpty())
        QTest::qWait(250);
    }
    QVERIFY2(!printed.isEmpty(),
             qPrintable(QStringLiteral("no PDF named after %1 in %2").arg(title, folder)));
    QFile file(printed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(printed);
    QVERIFY(bytes.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
  }
};

QTEST_MAIN(CupsPrintTest)
#include "test_print_cups.moc"
