// kelvara-cli render: the page that the window's painting draws for a simulation file, saved as
// PNG, or as JPEG for a name ending in .jpg or .jpeg.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "SimFiles.h"
#include "cli/Cli.h"
#include "view/Jpeg.h"
#include "view/ViewSettings.h"

namespace kelvara {
namespace {

using test::ScratchFolder;

using test::CliResult;
using test::RunCliWith;

/// The Sun and the Earth with the default colours (yellow, blue) and a fixed step of one hour.
SimFileRecord SunEarthHourly() {
  SimFileRecord r = test::SunEarthRecord();
  for (int i = 0; i < 10; ++i) {
    r.bodyColour[i] = kDefaultBodyColours[i + 1];
  }
  r.timeStep = 3600.0L;
  return r;
}

TEST(Render, SunAndEarthTrackOnAPageOfTheGivenSize) {
  ScratchFolder folder;
  const std::string file = folder.Write("sun-earth.sim", SunEarthHourly());
  const std::string png = folder.File("page.png");
  const CliResult r = RunCliWith({"render", file, "--steps", "6000", "--out", png, "--width", "300",
                                  "--height", "200", "--pictures", folder.File("none")});
  ASSERT_EQ(r.code, cli::kExitOk) << r.err;
  EXPECT_NE(r.out.find("\"steps\": 6000"), std::string::npos) << r.out;
  const QImage page(QString::fromStdString(png));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), QSize(300, 200));

  // Scale 6e11 m across 300 px, origin (150, 100): the Earth starts 1.495e11 m (less the small
  // offset of the centre of mass) to the right, at (225, 100), where its track begins.
  const QRgb blue = qRgb(0, 0, 255);
  EXPECT_EQ(page.pixel(225, 100), blue);
  int trackPixels = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      trackPixels += page.pixel(x, y) == blue ? 1 : 0;
    }
  }
  // Three painting steps of 2000 hours each: three chords of about 80 px each.
  EXPECT_GT(trackPixels, 150);
  // The Sun's ball sits on the origin, the background is black.
  EXPECT_NE(page.pixel(150, 100), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(5, 5), qRgb(0, 0, 0));
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A name ending in .jpg or .jpeg (in any case) gives the JPEG of the window's Save As Image: the
// same bytes as that encoder makes of the page.
TEST(Render, JpegNamesGiveTheJpegOfSaveAsImage) {
  ScratchFolder folder;
  const std::string file = folder.Write("sun-earth.sim", SunEarthHourly());
  const auto render = [&](const std::string& out) {
    const CliResult r = RunCliWith({"render", file, "--steps", "2000", "--out", out, "--width",
                                    "240", "--height", "160", "--pictures", folder.File("none")});
    EXPECT_EQ(r.code, cli::kExitOk) << r.err;
  };
  const std::string png = folder.File("page.png");
  render(png);
  const QImage page(QString::fromStdString(png));
  ASSERT_EQ(page.size(), QSize(240, 160));
  const std::string reference = folder.File("reference");
  ASSERT_TRUE(EncodeJpeg(page, QString::fromStdString(reference), 90));
  for (const char* name : {"page.jpg", "page.jpeg", "PAGE.JPG"}) {
    const std::string out = folder.File(name);
    render(out);
    EXPECT_EQ(FileBytes(out), FileBytes(reference)) << name;
  }
  EXPECT_EQ(FileBytes(png).substr(1, 3), "PNG");
}

TEST(Render, DefaultSizeAndErrors) {
  ScratchFolder folder;
  const std::string file = folder.Write("sun-earth.sim", SunEarthHourly());
  const std::string png = folder.File("page.png");
  ASSERT_EQ(RunCliWith({"render", file, "--steps", "0", "--out", png}).code, cli::kExitOk);
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1200, 800));

  struct Case {
    std::vector<std::string> args;
    int code;
  };
  const std::string garbage = folder.WriteBytes("garbage.sim", "not a simulation");
  const Case cases[] = {
      {{"render", file, "--out", png}, cli::kExitUsage},
      {{"render", file, "--steps", "10"}, cli::kExitUsage},
      {{"render", file, "--steps", "x", "--out", png}, cli::kExitUsage},
      {{"render", file, "--steps", "10", "--out", png, "--width", "0"}, cli::kExitUsage},
      {{"render", garbage, "--steps", "10", "--out", png}, cli::kExitBadFile},
      {{"render", folder.File("missing.sim"), "--steps", "10", "--out", png}, cli::kExitBadFile},
      {{"render", file, "--steps", "10", "--out", folder.File("no/folder/page.png")},
       cli::kExitIoError},
      {{"render", file, "--steps", "10", "--out", file}, cli::kExitUsage},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCliWith(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[1] << " " << r.err;
  }
}

// An output that cannot be written is found before the run, however long the run would be.
TEST(Render, OutputsThatCannotBeWrittenAreFoundBeforeTheRun) {
  ScratchFolder folder;
  const std::string file = folder.Write("sun-earth.sim", SunEarthHourly());
  for (const std::string& png :
       {std::string("/dev/full"), folder.File("sun-earth.sim/page.png"), folder.File("")}) {
    const CliResult r = test::RunCliWithin({"render", file, "--steps", "1000000000000", "--out",
                                            png, "--width", "40", "--height", "30"},
                                           std::chrono::seconds(20));
    EXPECT_EQ(r.code, cli::kExitIoError) << png << ": " << r.err;
    EXPECT_NE(r.err.find("cannot write '" + png + "'"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << png;
  }
  struct stat full {};
  ASSERT_EQ(::stat("/dev/full", &full), 0);
  EXPECT_TRUE(S_ISCHR(full.st_mode));
}

// A disk that fills up while the image is written: exit 74, no success, the old image stays.
TEST(Render, AFullDiskKeepsTheOldImage) {
  ScratchFolder folder;
  const std::string file = folder.Write("sun-earth.sim", SunEarthHourly());
  const std::string png = folder.WriteBytes("page.png", "old image");
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 1000;  // far less than the page's PNG
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const CliResult r = RunCliWith({"render", file, "--steps", "2000", "--out", png});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(r.code, cli::kExitIoError);
  EXPECT_EQ(r.err, "kelvara-cli render: cannot write '" + png + "': Insufficient disk space.\n");
  EXPECT_EQ(r.out, "");
  std::ifstream in(png, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old image");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("")), {}), 2);
}

}  // namespace
}  // namespace kelvara
