#include "view/SimulationPage.h"

#include <gtest/gtest.h>

#include "SmallPage.h"

#include <sys/stat.h>

#include <QDir>
#include <QImage>
#include <array>
#include <cmath>
#include <string>

#include "ScopedFifo.h"
#include "SimFiles.h"
#include "view/Jpeg.h"
#include "view/Projection.h"

namespace kelvara {
namespace {

constexpr QRgb kBlack = 0xFF000000;

QRgb Opaque(Colour c) {
  return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
              static_cast<int>((c >> 16) & 0xFF));
}

/// A 100 × 80 page on which one metre is one pixel: scale 100 m across 100 px, origin at the
/// centre (50, 40). Bodies are tiny, so their images are 4 × 4 balls (radius 2).
class PageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadSmallPage(s, view, 60.0);
    view.bodyColour[3] = view.foregroundColour;
  }

  /// Puts entry j (a body, or 3 for the centre of mass) at (x, y, z) metres.
  void Place(int j, double x, double y, double z = 0.0) {
    s.posX[j] = x;
    s.posY[j] = y;
    s.posZ[j] = z;
  }

  /// Set-up as OK does it: bitmaps, history, images, start positions.
  void SetUpPage(bool blackBackground = true) {
    page.ResetBitmaps(view, blackBackground);
    page.AllocateHistory(s.bodyCount);
    page.TilordnBilder(s, view, names, QStringLiteral("/nonexistent/"));
    page.PlottStartPos(s, view);
    s.runStarted = true;
  }

  QRgb Trail(int x, int y) const { return page.trailBitmap().pixel(x, y); }
  QRgb Frame(int x, int y) const { return page.frameBitmap().pixel(x, y); }

  /// Counts the pixels of one colour in an image.
  static int CountOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        count += image.pixel(x, y) == colour ? 1 : 0;
      }
    }
    return count;
  }

  SimulationState s;
  ViewSettings view;
  SimulationPage page;
  std::array<std::string, kBodySlots> names{};
};

TEST_F(PageFixture, TrackEndsOnThePixelTheMappingGives) {
  Place(1, -10, 0);
  Place(2, 20, 5);
  SetUpPage();
  EXPECT_EQ(view.lastScreenX[2], 70);
  EXPECT_EQ(view.lastScreenY[2], 35);  // up is drawn upwards

  // 12.4 m right and 7.5 m up of the origin: x = 50 + round(12.4) = 62, y = 40 + round(-7.5) = 32
  // (half to even).
  Place(2, 12.4, 7.5);
  page.PaintStep2D(s, view);
  EXPECT_EQ(view.screenX[2], 62);
  EXPECT_EQ(view.screenY[2], 32);
  const QRgb blue = Opaque(view.bodyColour[2]);
  EXPECT_EQ(Trail(62, 32), blue);
  EXPECT_EQ(Trail(70, 35), blue);
  // Outside the body image the frame shows the track too.
  EXPECT_EQ(Frame(66, 33), Trail(66, 33));
  EXPECT_EQ(Trail(66, 33), blue);
  // The body that did not move left no track.
  EXPECT_EQ(CountOf(page.trailBitmap(), Opaque(view.bodyColour[1])), 0);
  EXPECT_EQ(page.historyRow, 1);
  const PositionRecord& row1 = page.trackHistory[1 * page.historyColumns + 1];
  EXPECT_EQ(row1.x, 12.4);
  EXPECT_EQ(row1.y, 7.5);
}

TEST_F(PageFixture, TracksToPointsOutsideTheViewAreNotDrawn) {
  Place(1, -10, 0);
  Place(2, 20, 0);
  SetUpPage();
  const QRgb blue = Opaque(view.bodyColour[2]);

  Place(2, 20, 45);  // y = 40 − 45 = −5: above the page
  page.PaintStep2D(s, view);
  EXPECT_EQ(CountOf(page.trailBitmap(), blue), 0);

  // Back inside: the segment from the outside point is drawn, the one that left the page is not.
  Place(2, 30, 30);
  page.PaintStep2D(s, view);
  EXPECT_EQ(Trail(80, 10), blue);
  EXPECT_EQ(Trail(76, 4), blue);
  EXPECT_EQ(Trail(70, 20), kBlack);
}

TEST_F(PageFixture, EdgePointsCountAsInside) {
  Place(1, -10, 0);
  Place(2, 45, 0);
  SetUpPage();
  Place(2, 50, 0);  // x = 100 = viewWidth: inside, edges included
  page.PaintStep2D(s, view);
  EXPECT_EQ(Trail(99, 40), Opaque(view.bodyColour[2]));
}

TEST_F(PageFixture, TheBodyWithTheLargerZCoversTheOther) {
  struct Case {
    double z1, z2;
    int onTop;
  };
  for (const Case c : {Case{1.0, 2.0, 2}, Case{2.0, 1.0, 1}, Case{0.0, 0.0, 2}}) {
    SCOPED_TRACE(testing::Message() << "z1 " << c.z1 << " z2 " << c.z2);
    Place(1, 0, 0, c.z1);
    Place(2, 0, 0, c.z2);
    s.runStarted = false;
    SetUpPage();
    page.PaintStep2D(s, view);
    const QImage& top = page.bodyImage(c.onTop);
    // The image's centre pixel lies at (50, 40) on the page.
    EXPECT_EQ(Frame(50, 40), top.pixel(2, 2) | 0xFF000000);
  }
}

TEST_F(PageFixture, OldImagesAreErasedFromTheLayer) {
  Place(1, -10, 0);
  Place(2, 20, 0);
  view.showTracks = false;
  SetUpPage();
  Place(2, 30, -20);
  page.PaintStep2D(s, view);
  // Nothing left at the old place, the ball is at the new place.
  for (int y = 38; y < 42; ++y) {
    for (int x = 68; x < 72; ++x) {
      EXPECT_EQ(Frame(x, y), kBlack) << x << ", " << y;
    }
  }
  EXPECT_NE(Frame(80, 60), kBlack);
  const QRect dirty = page.TakeDirtyRect();
  EXPECT_TRUE(dirty.contains(QRect(68, 38, 4, 4)));
  EXPECT_TRUE(dirty.contains(QRect(78, 58, 4, 4)));
  EXPECT_TRUE(page.TakeDirtyRect().isNull());
}

TEST_F(PageFixture, ImagesHalfOffThePageAreErasedToo) {
  Place(1, -10, 0);
  Place(2, -50, 40);  // (0, 0): three quarters of the ball lie off the page
  view.showTracks = false;
  SetUpPage();
  EXPECT_NE(Frame(0, 0), kBlack);
  Place(2, 0, 0);
  page.PaintStep2D(s, view);
  EXPECT_EQ(Frame(0, 0), kBlack);
  EXPECT_EQ(Frame(1, 1), kBlack);
}

TEST_F(PageFixture, StartPositionsStampTheLayerOnlyWhenShown) {
  Place(1, -10, 0);
  Place(2, 20, 0);
  SetUpPage();
  EXPECT_EQ(CountOf(page.trailBitmap(), kBlack), 100 * 80);
  EXPECT_NE(Frame(70, 40), kBlack);

  view.showStartPositions = true;
  s.runStarted = false;
  SetUpPage();
  EXPECT_NE(Trail(70, 40), kBlack);
  EXPECT_NE(Trail(40, 40), kBlack);
}

TEST_F(PageFixture, CentreOfMassMarkIsADiagonalCross) {
  Place(1, -10, 0);
  Place(2, 10, 0);
  Place(3, 0, 0);
  view.showCentreOfMass = true;
  view.showTracks = false;
  SetUpPage();
  // The 12 × 12 mark sits with its corner at (44, 34): pixel (k, k) is (44 + k, 34 + k).
  EXPECT_EQ(Frame(45, 35), qRgb(255, 255, 255));
  EXPECT_EQ(Frame(54, 35), qRgb(255, 255, 255));
  EXPECT_EQ(Frame(46, 35), kBlack);  // the background shows through
  EXPECT_EQ(view.screenRadius[3], 6);

  s.runStarted = false;
  SetUpPage(/*blackBackground=*/false);
  EXPECT_EQ(Frame(45, 35), kBlack);
  EXPECT_EQ(Frame(46, 35), qRgb(255, 255, 255));
}

TEST_F(PageFixture, ArrowsAreDueAfterFortyPixels) {
  Place(1, -10, 0);
  Place(2, 20, 0);
  SetUpPage();
  view.lastScreenX[2] = view.lastScreenX[2] + 40;
  EXPECT_FALSE(page.ArrowsDue(s, view));
  view.lastScreenY[2] = view.lastScreenY[2] + 1;
  EXPECT_TRUE(page.ArrowsDue(s, view));
}

TEST_F(PageFixture, VelocityArrowsFollowTheVectorAndStayOnTheLayer) {
  Place(1, -10, 0);
  Place(2, 20, 35);  // (70, 5)
  view.showVelocityVectors = true;
  view.velocityScale = 0.5;  // px per m/s
  SetUpPage();
  s.velX[2] = 40.0;  // 20 px to the right
  const QRgb blue = Opaque(view.bodyColour[2]);
  Place(2, 20, 15);  // 20 px down: no arrows yet
  page.PaintStep2D(s, view);
  EXPECT_EQ(Trail(80, 25), kBlack);
  Place(2, 20, -6);  // 41 px from the start: arrows due
  page.PaintStep2D(s, view);
  // From (70, 46) to (90, 46); head 7 px long: (85, 51) and (85, 41).
  EXPECT_EQ(Trail(80, 46), blue);
  EXPECT_EQ(Trail(85, 51), blue);
  EXPECT_EQ(Trail(85, 41), blue);
  EXPECT_EQ(Frame(85, 41), blue);
  EXPECT_EQ(page.arrowAnchorX[2], 70);
  EXPECT_EQ(page.arrowAnchorY[2], 46);
  EXPECT_TRUE(page.TakeDirtyRect().contains(QRect(70, 41, 21, 11)));
}

TEST_F(PageFixture, ArrowHeadsAndShortArrows) {
  struct Case {
    int length;
    bool drawn;
    int head;  ///< expected head length [px]
  };
  for (const Case c : {Case{3, false, 0}, Case{4, false, 0}, Case{5, true, 4}, Case{10, true, 4},
                       Case{11, true, 7}, Case{30, true, 7}}) {
    SCOPED_TRACE(testing::Message() << "length " << c.length);
    view.showTracks = false;
    SetUpPage();
    const Colour red = view.bodyColour[3];
    // Upwards from (50, 70): θ = −π/2, the head points go down-left and down-right.
    page.DrawArrow(50, 70, 50, 70 - c.length, red, 1);
    const int redPixels = CountOf(page.trailBitmap(), Opaque(red));
    if (!c.drawn) {
      EXPECT_EQ(redPixels, 0);
      continue;
    }
    const int d = static_cast<int>(std::nearbyint(c.head * std::cos(std::acos(-1.0) / 4)));
    const int tipY = 70 - c.length;
    EXPECT_EQ(Trail(50, tipY), Opaque(red));
    EXPECT_EQ(Trail(50 - d, tipY + d), Opaque(red));
    EXPECT_EQ(Trail(50 + d, tipY + d), Opaque(red));
    EXPECT_EQ(Trail(50 - d - 1, tipY + d + 1), kBlack) << "head longer than " << c.head;
    EXPECT_EQ(CountOf(page.frameBitmap(), Opaque(red)), redPixels);
  }
}

TEST_F(PageFixture, TracksBelowThePlaneHaveHalfIntensityIn3D) {
  view.perspective = true;
  view.projectionPlane = 4;
  view.viewAngle = 90;  // looking straight down: the xy plane, y up
  view.viewDistance = 2;
  view.bodyColour[2] = RgbColour(255, 101, 40);
  struct Case {
    double z;
    QRgb colour;
  };
  // D = 2 × 100 m; the limit is z < −D × 1e-4 = −0.02 m.
  for (const Case c : {Case{-0.03, qRgb(128, 50, 20)}, Case{-0.01, qRgb(255, 101, 40)}}) {
    SCOPED_TRACE(c.z);
    s.runStarted = false;
    Place(1, -10, 0);
    Place(2, 20, 0, c.z);
    SetUpPage();
    Place(2, 20, 10, c.z);
    page.PaintStep3D(s, view);
    EXPECT_EQ(view.trackPenColour[2], RgbColour(qRed(c.colour), qGreen(c.colour), qBlue(c.colour)));
    // From (70, 40) to (70, 30): x = 50 + round(100 × (20 × D / depth) / 100), depth ≈ D.
    EXPECT_EQ(view.screenX[2], 70);
    EXPECT_EQ(view.screenY[2], 30);
    EXPECT_EQ(Trail(70, 35), c.colour);
    EXPECT_EQ(Trail(70, 30), c.colour);
  }
}

TEST_F(PageFixture, OrbitProjectionDotsIn3D) {
  view.perspective = true;
  view.projectionPlane = 4;
  view.viewAngle = 90;
  view.viewDistance = 2;
  view.showOrbitProjection = true;
  view.showTracks = false;
  Place(1, -10, 0);
  Place(2, 20, 10, 30);
  SetUpPage();
  page.PaintStep3D(s, view);
  // Straight down on the xy plane the foot of (20, 10, 30) is at x = 70, y = 30.
  EXPECT_EQ(Trail(70, 30), Opaque(view.orbitProjectionColour));
  EXPECT_EQ(Trail(40, 40), Opaque(view.orbitProjectionColour));
}

TEST_F(PageFixture, HistoryWrapsToRowZero) {
  Place(1, -10, 0);
  Place(2, 20, 0);
  SetUpPage();
  EXPECT_EQ(page.historyCapacity, 320000 / 3);
  EXPECT_EQ(page.trackHistory[1].x, 20.0);  // row 0, body 2
  page.historyCapacity = 3;
  for (int step = 1; step <= 3; ++step) {
    Place(2, 20 + step, 0);
    page.PaintStep2D(s, view);
  }
  EXPECT_TRUE(page.historyWrapped);
  EXPECT_EQ(page.historyRow, 0);
  EXPECT_EQ(page.trackHistory[1].x, 23.0);
  EXPECT_EQ(page.trackHistory[2 * 3 + 1].x, 22.0);
}

TEST(TegnStjerne, BrightCentreDarkRimBlackCorners) {
  QImage ball(20, 20, QImage::Format_RGB32);
  const Colour colour = RgbColour(100, 200, 10);
  SimulationPage::TegnStjerne(ball, colour);
  EXPECT_EQ(ball.pixel(0, 0), kBlack);
  EXPECT_EQ(ball.pixel(19, 0), kBlack);
  EXPECT_EQ(ball.pixel(0, 19), kBlack);
  EXPECT_EQ(ball.pixel(19, 19), kBlack);
  // R = 10: the centre pixels lie in circle k = 9 (circle 10 has an empty box). Per channel
  // low = round(0.1 C), high = min(round(1.6 C), 255), value = round(√k × (high − low) / √13 +
  // low).
  const auto value = [](int c, int k) {
    const double low = std::nearbyint(0.1 * c);
    const double high = std::min(std::nearbyint(1.6 * c), 255.0);
    return static_cast<int>(std::nearbyint(std::sqrt(k) * ((high - low) / std::sqrt(13.0)) + low));
  };
  EXPECT_EQ(ball.pixel(10, 10), qRgb(value(100, 9), value(200, 9), value(10, 9)));
  for (const auto& [x, y] : {std::pair{9, 9}, std::pair{9, 10}, std::pair{10, 9}}) {
    EXPECT_EQ(ball.pixel(x, y), ball.pixel(10, 10)) << x << ", " << y;
  }
  // The rim, k = 0: 10 % of the colour.
  EXPECT_EQ(ball.pixel(0, 10), qRgb(10, 20, 1));
}

TEST(BlackenDarkPixels, OnlyPixelsDarkInEveryChannel) {
  struct Case {
    QRgb in, out;
  };
  const Case cases[] = {{qRgb(49, 49, 49), kBlack},
                        {qRgb(0, 10, 49), kBlack},
                        {qRgb(50, 0, 0), qRgb(50, 0, 0)},
                        {qRgb(0, 0, 50), qRgb(0, 0, 50)},
                        {qRgb(200, 200, 200), qRgb(200, 200, 200)}};
  QImage image(static_cast<int>(std::size(cases)), 1, QImage::Format_RGB32);
  for (int i = 0; i < image.width(); ++i) {
    image.setPixel(i, 0, cases[i].in);
  }
  SimulationPage::BlackenDarkPixels(image, 50);
  for (int i = 0; i < image.width(); ++i) {
    EXPECT_EQ(image.pixel(i, 0), cases[i].out) << "pixel " << i;
  }
}

TEST(TimeText, SecondsAndYears) {
  struct Case {
    double t;
    bool seconds;
    const char* text;
  };
  const Case cases[] = {
      {0.0, true, "0 s "},
      {999999.4, true, "999999 s "},
      {1000000.0, true, "1.000E+06 s "},
      {1234567.0, true, "1.235E+06 s "},
      {3.2e12, true, "3.200E+12 s "},
      {0.0, false, "0 y 0 d "},
      {3155846000.0, false, "100 y 0 d "},
      {31558460.0 * 1.5, false, "1 y 183 d "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SimulationPage::TimeText(c.t, c.seconds).toStdString(), c.text) << c.t;
  }
  EXPECT_EQ(SimulationPage::TimeText(1e6, true, QLatin1Char(',')).toStdString(), "1,000E+06 s ");
}

TEST(IntermediateDue, StampsInTheStepAfterEachMultiple) {
  SimulationPage page;
  page.intermediateInterval = 864000;  // 10 days, dt = 60 s: 120 000 s per painting step
  struct Case {
    double t;
    bool due;
  };
  for (const Case c :
       {Case{864000, true}, Case{864000 + 119999, true}, Case{864000 + 120000, false},
        Case{2 * 864000 + 60000, true}, Case{500000, false}}) {
    EXPECT_EQ(page.IntermediateDue(c.t, 60), c.due) << c.t;
  }
  page.intermediateInterval = 0.4;  // rounds to 0: nothing is stamped
  EXPECT_FALSE(page.IntermediateDue(1000, 60));
}

TEST_F(PageFixture, IntermediatePositionsStampAndConnect) {
  Place(1, -10, 0);
  Place(2, 20, 0);
  view.showIntermediatePositions = true;
  view.showTracks = false;
  page.intermediateInterval = 864000;
  page.connectingLines = true;
  page.showIntermediateFor[1] = false;
  SetUpPage();
  s.time = 864000 + 60;
  Place(2, 20, -20);
  page.PaintStep2D(s, view);
  EXPECT_NE(Trail(70, 60), kBlack) << "stamp of body 2";
  EXPECT_EQ(Trail(60, 50), Opaque(view.bodyColour[2])) << "line to the origin";
  EXPECT_EQ(Trail(40, 40), kBlack) << "body 1 is not stamped";
}

TEST(Jpeg, RoundTripAndFailures) {
  test::ScratchFolder folder;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(200, 40, 90));
  const QString path = QString::fromStdString(folder.File("page.jpg"));
  ASSERT_TRUE(EncodeJpeg(image, path));
  const QImage back = DecodeJpeg(path);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), image.size());
  EXPECT_EQ(back.format(), QImage::Format_RGB32);
  const QRgb p = back.pixel(20, 15);
  EXPECT_NEAR(qRed(p), 200, 4);
  EXPECT_NEAR(qGreen(p), 40, 4);
  EXPECT_NEAR(qBlue(p), 90, 4);

  EXPECT_TRUE(DecodeJpeg(QString::fromStdString(folder.File("missing.jpg"))).isNull());
  const std::string garbage = folder.WriteBytes("garbage.jpg", "\xFF\xD8\xFF\xE0 not a picture");
  EXPECT_TRUE(DecodeJpeg(QString::fromStdString(garbage)).isNull());
  // A file cut off in the middle of its data also comes back null rather than ending the program.
  std::string bytes;
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll().toStdString();
  }
  const std::string cut = folder.WriteBytes("cut.jpg", bytes.substr(0, 200));
  (void)DecodeJpeg(QString::fromStdString(cut));
  EXPECT_FALSE(EncodeJpeg(image, QString::fromStdString(folder.File("no/such/folder/x.jpg"))));
  EXPECT_FALSE(EncodeJpeg(QImage(), path));
}

// Pictures are read and written as regular files only: a FIFO is neither waited for nor
// replaced.
TEST(Jpeg, FifosAreRefused) {
  test::ScratchFolder folder;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(200, 40, 90));
  for (const bool reader : {false, true}) {
    // Reading: a FIFO without a writer, or with one that stays open.
    test::ScopedFifo in(folder.File("in.jpg"), reader);
    ASSERT_TRUE(in.Made());
    EXPECT_TRUE(DecodeJpeg(QString::fromStdString(in.Path())).isNull());
    EXPECT_FALSE(in.Rescued()) << "the picture's read waited for a writer";
  }
  // Writing: a FIFO that something reads.
  test::ScopedFifo out(folder.File("out.jpg"), true);
  ASSERT_TRUE(out.Made());
  EXPECT_FALSE(EncodeJpeg(image, QString::fromStdString(out.Path())));
  struct stat info {};
  ASSERT_EQ(::stat(out.Path().c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_FALSE(out.Rescued());
}

TEST_F(PageFixture, PicturesComeFromThePicturesFolderByName) {
  test::ScratchFolder folder;
  QDir().mkpath(QString::fromStdString(folder.File("Pictures")));
  QImage earth(16, 16, QImage::Format_RGB32);
  earth.fill(qRgb(20, 30, 10));  // dark surroundings
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) {
      earth.setPixel(x, y, qRgb(30, 90, 220));
    }
  }
  ASSERT_TRUE(EncodeJpeg(earth, QString::fromStdString(folder.File("Pictures/Earth.jpg"))));
  names[1] = "Earth";
  names[2] = "Vulcan";
  s.radius[1] = 8;  // radius 8 px: a 16 × 16 image
  Place(1, -10, 0);
  Place(2, 20, 0);
  page.ResetBitmaps(view, true);
  page.TilordnBilder(s, view, names, QString::fromStdString(folder.File("")));
  EXPECT_TRUE(page.hasPicture(1));
  EXPECT_FALSE(page.hasPicture(2));
  ASSERT_EQ(page.bodyImage(1).size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(page.bodyImage(1).pixel(0, 15)), 0) << "dark surroundings are transparent";
  EXPECT_EQ(qAlpha(page.bodyImage(1).pixel(8, 8)), 255);
  EXPECT_GT(qBlue(page.bodyImage(1).pixel(8, 8)), 150);
  EXPECT_EQ(page.bodyPicture(2).size(), QSize(20, 20));

  // After the run has started the pictures are not read again.
  s.runStarted = true;
  names[1] = "Vulcan";
  page.TilordnBilder(s, view, names, QString::fromStdString(folder.File("")));
  EXPECT_TRUE(page.hasPicture(1));
}

}  // namespace
}  // namespace kelvara
