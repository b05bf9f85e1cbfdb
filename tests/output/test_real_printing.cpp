// Printing on a real printer: the body grid and the simulation page go through the system's
// default printer, a cups-pdf queue (tools/cups-print-setup.sh makes one), with the print dialog
// answered through the dialog interface; the PDF the queue writes is read back with poppler's
// tools. The printer test is checked against that scheduler and against one with no printer.
//
// Without a CUPS scheduler, a cups-pdf default printer or poppler's tools every case is skipped
// with the reason; with KELVARA_REQUIRE_PRINTER set (CI) that is a failure instead.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "FormAccess.h"
#include "MainWindowKit.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "output/OutputCommands.h"
#include "output/PrintPicture.h"
#include "tests/support/SunAndEarthPage.h"

using namespace kelvara;

namespace {

/// Output of a program run to its end (at most `seconds`); empty with `ok` false on failure.
QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            int seconds = 30) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  const bool finished = process.waitForFinished(seconds * 1000);
  if (!finished)
    process.kill();
  const bool succeeded =
      finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (ok != nullptr)
    *ok = succeeded;
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool HasProgram(const QString& name) {
  return !QStandardPaths::findExecutable(name).isEmpty() ||
         !QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin")}).isEmpty();
}

using test::SunAndEarth;

/// The folder a cups-pdf queue writes into, from the queue's configuration file (or the
/// driver's common one); empty when it depends on the user who prints.
QString CupsPdfFolder(const QString& queueSuffix) {
  QFile conf(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queueSuffix));
  if (queueSuffix.isEmpty() || !conf.exists())
    conf.setFileName(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (!conf.open(QIODevice::ReadOnly | QIODevice::Text))
    return QString();
  QString folder;
  static const QRegularExpression out(QStringLiteral("^\\s*Out\\s+(\\S.*)$"));
  for (const QString& line : QString::fromLocal8Bit(conf.readAll()).split(QLatin1Char('\n'))) {
    const auto match = out.match(line);
    if (match.hasMatch())
      folder = match.captured(1).trimmed();
  }
  return folder.contains(QLatin1Char('$')) ? QString() : folder;
}

/// The PDF files in `folder`.
QStringList PdfFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

/// A page of a PDF rendered by pdftoppm at `dpi`.
QImage RenderPage(const QString& pdf, int dpi, const QString& scratch) {
  const QString stem = QDir(scratch).filePath(QStringLiteral("page"));
  bool ok = false;
  Run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
       QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
       QStringLiteral("-png"), pdf, stem},
      &ok);
  return ok ? QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32)
            : QImage();
}

/// The smallest rectangle holding every pixel that is not (nearly) white.
QRect InkBounds(const QImage& page) {
  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      if (qRed(line[x]) < 245 || qGreen(line[x]) < 245 || qBlue(line[x]) < 245) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// The correlation of the grey values of two images of one size: 1 for the same picture.
double GreyCorrelation(const QImage& a, const QImage& b) {
  double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
  const double n = static_cast<double>(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const double ga = qGray(a.pixel(x, y));
      const double gb = qGray(b.pixel(x, y));
      sumA += ga;
      sumB += gb;
      sumAA += ga * ga;
      sumBB += gb * gb;
      sumAB += ga * gb;
    }
  }
  const double cov = sumAB - sumA * sumB / n;
  const double varA = sumAA - sumA * sumA / n;
  const double varB = sumBB - sumB * sumB / n;
  return varA > 0 && varB > 0 ? cov / std::sqrt(varA * varB) : 0.0;
}

}  // namespace

class RealPrintingTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() {
    test::UseTestSettings();
    const QString why = WhyNoPrinting();
    if (!why.isEmpty()) {
      if (qEnvironmentVariableIsSet("KELVARA_REQUIRE_PRINTER"))
        QFAIL(qPrintable(why));
      QSKIP(qPrintable(why));
    }
  }

  void init() {
    QVERIFY(kit_.Open());
    kit_.window->FileNew1Execute();
    form_ = kit_.window->ActiveSimWindow();
    form_->Parameters()->WritePage(SunAndEarth());
  }
  void cleanup() {
    kit_.Close();
    form_ = nullptr;
  }

  void bodyGridOnPaper() {
    kit_.dialogs->AnswerPrintOnPrinter();
    const QStringList before = PdfFiles(outFolder_);
    QVERIFY(FilePrintGrid1Execute(*kit_.window));
    const QString pdf = WaitForPdf(before);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF file");

    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    QSizeF paper;
    const QString sizeProblem = PageSizeProblem(info, &paper);
    QVERIFY2(sizeProblem.isEmpty(), qPrintable(sizeProblem));

    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QString heading = QStringLiteral("Body parameters of ") + form_->windowTitle();
    QVERIFY2(text.contains(heading),
             qPrintable(QStringLiteral("pdftotext read \"%1\"; fonts turned into Type 3 glyphs "
                                       "cannot be read (tools/cups-print-setup.sh sets the queue "
                                       "up so that they stay fonts)")
                            .arg(text)));
    QVERIFY2(text.contains(QStringLiteral("Print date ")), qPrintable(text));
    for (const char* name : {"Sun", "Earth", "Name", "m (kg)"})
      QVERIFY2(text.contains(QLatin1String(name)), name);
  }

  void simulationPageOnPaper() {
    QVERIFY(form_->OKBtnClick());
    // A frame whose likeness can be measured: blocks of many greys and colours over the page.
    QImage& shown = TestAccess::Page(*form_).mutableFrameBitmap();
    {
      QPainter painter(&shown);
      constexpr int kBlock = 64;
      for (int y = 0; y < shown.height(); y += kBlock) {
        for (int x = 0; x < shown.width(); x += kBlock) {
          const int n = x / kBlock * 7 + y / kBlock * 3;
          painter.fillRect(x, y, kBlock, kBlock,
                           QColor::fromHsv(n * 37 % 360, 200, 40 + n * 53 % 200));
        }
      }
    }
    form_->PaintBox()->update();
    // The read-outs over the picture are widgets of their own: compared below them.
    int below = 0;
    for (const QWidget* child : form_->PaintBox()->findChildren<QWidget*>()) {
      if (child->isVisible())
        below = std::max(below, child->geometry().bottom() + 1);
    }
    const QImage capture = CapturePrintScreen(*kit_.window, PrintScreenSource::Window);
    const QPoint paintBoxAt = form_->PaintBox()->mapTo(form_, QPoint(0, 0));
    kit_.dialogs->AnswerPrintOnPrinter();
    const QStringList before = PdfFiles(outFolder_);
    QVERIFY(FilePrintScreen1Execute(*kit_.window));
    const QString pdf = WaitForPdf(before);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF file");
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    QSizeF paper;
    const QString sizeProblem = PageSizeProblem(info, &paper);
    QVERIFY2(sizeProblem.isEmpty(), qPrintable(sizeProblem));
    QVERIFY(paper.height() > paper.width());  // a window prints on a portrait page

    // The picture fills the width or the height of the area inside 1-inch margins, starts at the
    // top margin and is centred across.
    constexpr int kDpi = 100;
    QTemporaryDir scratch;
    const QImage page = RenderPage(pdf, kDpi, scratch.path());
    QVERIFY(!page.isNull());
    const QRect ink = InkBounds(page);
    const QRect area = page.rect().adjusted(kDpi, kDpi, -kDpi, -kDpi);
    constexpr int kSlack = 3;  // [px] the picture's edges after resampling
    QVERIFY2(area.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink),
             qPrintable(QStringLiteral("picture at %1,%2 %3x%4, page %5x%6")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(page.width())
                            .arg(page.height())));
    QVERIFY(std::abs(ink.top() - area.top()) <= kSlack);
    const bool fillsWidth = std::abs(ink.width() - area.width()) <= kSlack;
    const bool fillsHeight = std::abs(ink.height() - area.height()) <= kSlack;
    QVERIFY(fillsWidth || fillsHeight);
    QVERIFY(std::abs((ink.left() - area.left()) - (area.right() - ink.right())) <= kSlack);
    // The proportions of the capture are kept.
    const double aspect = static_cast<double>(capture.width()) / capture.height();
    QVERIFY(std::abs(static_cast<double>(ink.width()) / ink.height() - aspect) < 0.02);

    // Where the window showed its simulation page, the paper shows the frame bitmap.
    const double scale = static_cast<double>(ink.width()) / capture.width();
    const QImage frame =
        form_->Page().frameBitmap().copy(QRect(0, below, form_->Page().frameBitmap().width(),
                                               form_->Page().frameBitmap().height() - below));
    const QRect printed(ink.left() + qRound(paintBoxAt.x() * scale),
                        ink.top() + qRound((paintBoxAt.y() + below) * scale),
                        qRound(frame.width() * scale), qRound(frame.height() * scale));
    const QImage expected =
        frame.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const double likeness = GreyCorrelation(page.copy(printed), expected);
    QVERIFY2(likeness > 0.9, qPrintable(QString::number(likeness)));
  }

  void anUnansweredPrintQuestionPrintsNothing() {
    // With a default printer at hand, an empty file name alone would print on it.
    QPrinter printer(QPrinter::HighResolution);
    QVERIFY(!kit_.dialogs->AskPrint(nullptr, printer, PrintQuestion{}));
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QVERIFY(printer.outputFileName().isEmpty());
  }

  void printerTestFollowsTheScheduler() {
    kit_.Close();  // the program's own dialogs, not the recorder
    QVERIFY(Dialogs().PrinterExists());
    QCOMPARE(ProbePrinter(QProcessEnvironment::systemEnvironment()).trimmed(), QStringLiteral("1"));

    // A scheduler of this test's own, with no printer at all.
    QTemporaryDir root(QStringLiteral("/tmp/kelvara-cups-XXXXXX"));
    QVERIFY(root.isValid());
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    const QString socket = root.filePath(QStringLiteral("cups.sock"));
    for (const char* folder : {"spool", "tmp", "state", "cache", "log"})
      QVERIFY(QDir(root.path()).mkpath(QLatin1String(folder)));
    WriteText(root.filePath(QStringLiteral("cupsd.conf")),
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                  .arg(socket));
    WriteText(root.filePath(QStringLiteral("cups-files.conf")),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                             "StateDir %1/state\nCacheDir %1/cache\nErrorLog %1/log/error_log\n"
                             "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n")
                  .arg(root.path()));
    QProcess cupsd;
    cupsd.start(Cupsd(), {QStringLiteral("-f"), QStringLiteral("-c"),
                          root.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                          root.filePath(QStringLiteral("cups-files.conf"))});
    QVERIFY(cupsd.waitForStarted());
    QProcessEnvironment empty = QProcessEnvironment::systemEnvironment();
    empty.insert(QStringLiteral("CUPS_SERVER"), socket);
    QElapsedTimer waited;
    waited.start();
    bool running = false;
    while (!running && waited.elapsed() < 10000) {
      running = Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, nullptr, empty)
                    .startsWith(QStringLiteral("scheduler is running"));
      if (!running)
        QTest::qWait(100);
    }
    const QString answer = running ? ProbePrinter(empty).trimmed() : QString();
    cupsd.terminate();
    cupsd.waitForFinished(5000);
    QVERIFY2(running, "a scheduler with no printer could not be started");
    QCOMPARE(answer, QStringLiteral("0"));
  }

 private:
  /// Empty when printing can be tested here, otherwise why not; finds the queue's folder.
  QString WhyNoPrinting() {
    for (const char* tool : {"lpstat", "pdfinfo", "pdftotext", "pdftoppm"}) {
      if (!HasProgram(QLatin1String(tool)))
        return QStringLiteral("%1 is not installed (packages cups-client, poppler-utils)")
            .arg(QLatin1String(tool));
    }
    if (Cupsd().isEmpty())
      return QStringLiteral("cupsd is not installed (package cups)");
    if (!Run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
             .startsWith(QStringLiteral("scheduler is running")))
      return QStringLiteral("no CUPS scheduler runs; start one with tools/cups-print-setup.sh");
    const QString printer = QPrinter().printerName();
    if (printer.isEmpty())
      return QStringLiteral(
          "the CUPS scheduler has no default printer; run "
          "tools/cups-print-setup.sh");
    const QString device = Run(QStringLiteral("lpstat"), {QStringLiteral("-v"), printer});
    const auto match = QRegularExpression(QStringLiteral("cups-pdf:/(\\S*)")).match(device);
    if (!match.hasMatch())
      return QStringLiteral(
                 "the default printer %1 is not a cups-pdf queue; run "
                 "tools/cups-print-setup.sh")
          .arg(printer);
    outFolder_ = CupsPdfFolder(match.captured(1));
    if (outFolder_.isEmpty() || !QFileInfo(outFolder_).isDir())
      return QStringLiteral(
                 "the cups-pdf queue %1 writes into a folder of each user; run "
                 "tools/cups-print-setup.sh")
          .arg(printer);
    return QString();
  }

  static QString Cupsd() {
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
  }

  static QString ProbePrinter(const QProcessEnvironment& environment) {
    QProcessEnvironment probe = environment;
    probe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Run(QCoreApplication::applicationDirPath() + QStringLiteral("/kelvara_printer_probe"),
               {}, nullptr, probe);
  }

  static void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(text.toLocal8Bit());
  }

  /// The PDF file the queue writes for the job just printed: a new file in its folder, once the
  /// queue has no job left; empty after a minute.
  QString WaitForPdf(const QStringList& before) const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
      const bool idle = Run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty();
      if (idle) {
        for (const QString& name : PdfFiles(outFolder_)) {
          if (!before.contains(name))
            return QDir(outFolder_).filePath(name);
        }
      }
      QTest::qWait(200);
    }
    return QString();
  }

  /// What is wrong with pdfinfo's page size, compared with the paper of the default printer
  /// (either way round); empty when it matches. `size` receives it [pt].
  static QString PageSizeProblem(const QString& info, QSizeF* size) {
    const auto match =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!match.hasMatch())
      return QStringLiteral("pdfinfo gave no page size: ") + info;
    *size = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    QPrinter printer(QPrinter::HighResolution);
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Point);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    if ((near(size->width(), paper.width()) && near(size->height(), paper.height())) ||
        (near(size->width(), paper.height()) && near(size->height(), paper.width())))
      return QString();
    return QStringLiteral("page %1 x %2 pt, paper %3 x %4 pt")
        .arg(size->width())
        .arg(size->height())
        .arg(paper.width())
        .arg(paper.height());
  }

  test::MainWindowKit kit_;
  TSimDataForm* form_ = nullptr;
  QString outFolder_;
};

QTEST_MAIN(RealPrintingTest)
#include "test_real_printing.moc"
