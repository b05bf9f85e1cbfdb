// One page set-up: the page kelvara-cli render draws for a file is the window's page, pixel for
// pixel, after the set-up and after painting steps: background, stellar background, coordinate
// system, start and intermediate positions, tracks.

#include <QImage>
#include <QtTest>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FormAccess.h"
#include "MainWindowKit.h"
#include "SimFiles.h"
#include "app/FileCommands.h"
#include "app/SimData.h"
#include "cli/Render.h"
#include "core/RunCommands.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"

using namespace kelvara;

namespace {

constexpr uint32_t kSeed = 4711;

/// Three bodies with every layer of the page on; `plane` 1..4 (4: the 3D view).
SimFileRecord LayeredRecord(int plane, bool blackBackground) {
  SimFileRecord r =
      test::MakeRecord({{"Sun", "1.989E30", "696000", "0", "0", "0", "0", "0", "0"},
                        {"Earth", "5.97E24", "6371", "1.496E8", "0", "0", "0", "29780", "0"},
                        {"Mars", "6.42E23", "3390", "-2.279E8", "0", "1E7", "0", "-24070", "0"}});
  r.projectionPlane = plane;
  r.blackBackground = blackBackground;
  r.showCoordinateSystem = true;
  r.showStellarBackground = true;
  r.showIntermediatePositions = true;
  r.intermediateInterval = 2e6L;  // s: several marks within the run
  r.connectingLines = true;
  r.showIntermediateFor[1] = false;  // none for the Earth
  r.showStartPositions = true;
  r.timeStep = 60.0L;
  return r;
}

/// The image kelvara-cli render writes for `file` after `steps` steps at the given size.
QImage RenderedByTheCli(const std::string& file, const std::string& out, uint64_t steps,
                        QSize size) {
  std::ostringstream printed, errors;
  const std::vector<std::string> args = {"render",   file,
                                         "--steps",  std::to_string(steps),
                                         "--out",    out,
                                         "--width",  std::to_string(size.width()),
                                         "--height", std::to_string(size.height()),
                                         "--seed",   std::to_string(kSeed)};
  const int code = cli::CommandRender(args, printed, errors);
  if (code != 0)
    qWarning("render failed (%d): %s", code, errors.str().c_str());
  return QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
}

/// Runs the window's stepping loop on the main thread with the window's own painting calls, as
/// its worker would (the worker stays parked: it has not been started).
void RunWindowSteps(TSimDataForm& form, uint64_t steps) {
  QVERIFY(BeginRun(TestAccess::State(form)));
  RunControl control;
  SimulationLoop loop(TestAccess::State(form), form, control);
  loop.SetLimits(steps, std::numeric_limits<double>::infinity());
  control.Resume();
  loop.Run();
  EndRun(TestAccess::State(form));
}

}  // namespace

class PageSetupTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  void windowAndRenderDrawTheSamePage_data() {
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("steps");
    QTest::newRow("xy plane, set-up only") << 1 << true << 0;
    QTest::newRow("xy plane, after painting steps") << 1 << true << 40000;
    QTest::newRow("xz plane on white, after painting steps") << 2 << false << 40000;
    QTest::newRow("3D view, after painting steps") << 4 << true << 40000;
  }
  void windowAndRenderDrawTheSamePage() {
    QFETCH(int, plane);
    QFETCH(bool, black);
    QFETCH(int, steps);
    test::ScratchFolder scratch;
    const std::string file = scratch.Write("layers.sim", LayeredRecord(plane, black));

    TSimDataForm* form = OpenSimFile(*kit_.window, QString::fromStdString(file));
    QVERIFY(form != nullptr);
    form->SetStarSeed(kSeed);
    QVERIFY(form->OKBtnClick());
    RunWindowSteps(*form, static_cast<uint64_t>(steps));
    const QImage window = form->Page().frameBitmap().convertToFormat(QImage::Format_RGB32);

    const QImage rendered = RenderedByTheCli(file, scratch.File("page.png"),
                                             static_cast<uint64_t>(steps), window.size());
    QCOMPARE(rendered.size(), window.size());
    // The page holds more than its background: stars, axes, bodies.
    const QRgb background = form->Page().backgroundColour();
    int drawn = 0;
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x)
        drawn += window.pixel(x, y) != background ? 1 : 0;
    QVERIFY(drawn > window.width() * window.height() / 1000);
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x)
        if (window.pixel(x, y) != rendered.pixel(x, y) && differing++ == 0)
          first = QPoint(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
  }

  void theSeedDecidesTheStars() {
    // The same file and seed render the same stars; another seed scatters others.
    test::ScratchFolder scratch;
    const std::string file = scratch.Write("stars.sim", LayeredRecord(1, true));
    const QImage a = RenderedByTheCli(file, scratch.File("a.png"), 0, QSize(300, 200));
    const QImage b = RenderedByTheCli(file, scratch.File("b.png"), 0, QSize(300, 200));
    QVERIFY(!a.isNull());
    QCOMPARE(a, b);
    std::ostringstream printed, errors;
    QCOMPARE(cli::CommandRender({"render", file, "--steps", "0", "--out", scratch.File("c.png"),
                                 "--width", "300", "--height", "200", "--seed", "99"},
                                printed, errors),
             0);
    QVERIFY(QImage(QString::fromStdString(scratch.File("c.png")))
                .convertToFormat(QImage::Format_RGB32) != a);
  }

 private:
  test::MainWindowKit kit_;
};

QTEST_MAIN(PageSetupTest)
#include "test_page_setup.moc"
