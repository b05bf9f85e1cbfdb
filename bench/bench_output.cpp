// Output at the size a teacher uses: Save As Image of a 1200 × 800 simulation page, and one page
// of the body grid laid out and painted.
//
//   build/bench/bench_output
//
// SaveAsImage: the JPEG (quality 90, baseline) of a page with a starry background, tracks and
// bodies, written to a file. GridPageLayout: the layout step alone for ten bodies on an A4 page
// at 1200 dpi. GridPagePrinted: a whole one-page print job of that grid into a PDF file.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "output/GridLayout.h"
#include "output/PrintGrid.h"
#include "view/Jpeg.h"

namespace {

constexpr int kWidth = 1200;  ///< [px]
constexpr int kHeight = 800;  ///< [px]
constexpr int kBodies = 10;

std::string ScratchFile(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("kelvara-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

/// A page like a run's: black, stars, ten elliptic tracks and their bodies.
QImage MakePage() {
  QImage page(kWidth, kHeight, QImage::Format_RGB32);
  page.fill(Qt::black);
  QRandomGenerator random(4711);
  for (int i = 0; i < 3000; ++i) {
    const int grey = 80 + random.bounded(176);
    page.setPixel(random.bounded(kWidth), random.bounded(kHeight), qRgb(grey, grey, grey));
  }
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 1; i <= kBodies; ++i) {
    const QColor colour = QColor::fromHsv(i * 36 % 360, 255, 255);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(kWidth / 2, kHeight / 2), 40 * i, 28 * i);
    painter.setBrush(colour);
    painter.drawEllipse(QPoint(kWidth / 2 + 40 * i, kHeight / 2), 6, 6);
  }
  return page;
}

kelvara::StringGrid MakeGrid() {
  kelvara::StringGrid grid;
  grid.columnWidths = {21, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49};
  for (int width : grid.columnWidths)
    grid.totalWidth += width;
  grid.cells.push_back({"No", "Name", "m (kg)", "r (km)", "x (km)", "y (km)", "z (km)", "vx (m/s)",
                        "vy (m/s)", "vz (m/s)", "Color"});
  for (int row = 1; row <= kBodies; ++row)
    grid.cells.push_back({QString::number(row), QStringLiteral("Body %1").arg(row), "5.97E24",
                          "6371", "1.496E8", "0", "0", "0", "29780", "0", ""});
  grid.font = QFont(QStringLiteral("Arial"), 8);
  return grid;
}

void SaveAsImage(benchmark::State& state) {
  const QImage page = MakePage();
  const QString path = QString::fromStdString(ScratchFile("page.jpg"));
  for (auto _ : state) {
    if (!kelvara::EncodeJpeg(page, path, 90))
      state.SkipWithError("the JPEG could not be written");
  }
  std::filesystem::remove(path.toStdString());
}
BENCHMARK(SaveAsImage)->Unit(benchmark::kMillisecond);

void GridPageLayout(benchmark::State& state) {
  const kelvara::StringGrid grid = MakeGrid();
  const kelvara::GridFontMetrics metrics{155, 1900};
  for (auto _ : state) {
    auto layout = kelvara::LayOutStringGrid(grid, QStringLiteral("Body parameters of Bench"),
                                            QStringLiteral("Print date 13/12/2026"), metrics,
                                            QSize(9921, 14031));
    benchmark::DoNotOptimize(layout);
  }
}
BENCHMARK(GridPageLayout)->Unit(benchmark::kMicrosecond);

void GridPagePrinted(benchmark::State& state) {
  const kelvara::StringGrid grid = MakeGrid();
  const QString path = QString::fromStdString(ScratchFile("grid.pdf"));
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!kelvara::PrintStringGrid(printer, grid, QString(),
                                  QStringLiteral("Body parameters of Bench")))
      state.SkipWithError("the grid could not be printed");
  }
  std::filesystem::remove(path.toStdString());
}
BENCHMARK(GridPagePrinted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
