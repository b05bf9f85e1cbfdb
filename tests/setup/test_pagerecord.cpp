/*
 * Exercises the conversion between a stored simulation record and an open window.
 * FillWindowFromRecord spreads a SimFileRecord over the page texts, view settings, simulation
 * state and window fields; RecordFromWindow gathers them back and takes the window size as
 * arguments. Record arrays are indexed from 0, and grid rows start at 1. Fill clamps choices out
 * of range, normalises number texts to the window's separator and replaces unusable stored
 * numbers. A fill followed by a record must encode to the same bytes as the original record.
 */
#include "setup/PageRecord.h"

#include <gtest/gtest.h>

#include "SimFiles.h"

#include <initializer_list>
#include <limits>

namespace kelvara {
namespace {

// The dot system is built directly from its decimal and other characters.
const Separators kDot{'.', ','};

/// A three-body record whose values all survive a trip through a window unchanged.
SimFileRecord WindowRecord() {
  // The sample record comes from SimFiles.h; the switches are then fixed to known values.
  SimFileRecord r = test::SampleRecord();
  r.showStartPositions = true;
  r.showDistances = true;
  r.showVelocityVectors = true;
  r.showCoordinateSystem = true;
  r.showEnergies = false;
  // Values a double holds exactly, as the window keeps them.
  r.dtFactor = 2e-6;
  r.timeStep = 3600.0;
  r.intermediateInterval = 86400.0;
  r.gravConst = 6.67e-11;
  return r;
}

/// A freshly created window, optionally with text left in every cell.
struct Window {
  ParameterPage page;
  ViewSettings view;
  SimulationState state;
  WindowFileFields fields;

  // Fills all four parts of the window from a record, normalising number texts for the given
  // separators.
  void Fill(const SimFileRecord& record, const Separators& sep = kDot) {
    FillWindowFromRecord(record, page, view, state, fields, sep);
  }
  // Builds a record from the window with a fixed 800 × 600 window size.
  SimFileRecord Record() const { return RecordFromWindow(page, view, state, fields, 800, 600); }
};

TEST(PageRecordFill, PutsTheRecordIntoPageViewAndState) {
  Window w;
  // Every cell starts as "old" so that cells the fill leaves alone stay visible.
  for (auto& row : w.page.grid) {
    row.fill("old");
  }
  w.Fill(WindowRecord());

  EXPECT_EQ(w.page.bodyCount, 3);
  EXPECT_EQ(w.state.bodyCount, 3);
  const GridTexts& g = w.page.grid;
  EXPECT_EQ(g[1][kColName], "Sun");
  EXPECT_EQ(g[3][kColName], "Moon");
  EXPECT_EQ(g[1][kColMass], "1.989e30");
  EXPECT_EQ(g[1][kColRadius], "696000");
  // A relative x keeps its P+ prefix in the grid text.
  EXPECT_EQ(g[3][kColX], "P+384400");
  EXPECT_EQ(g[2][kColVy], "29780");
  EXPECT_EQ(g[3][kColZ], "3");
  EXPECT_EQ(g[2][kColVz], "-2");
  EXPECT_EQ(g[4][kColName], "");  // rows beyond the body count are emptied
  EXPECT_EQ(g[10][kColVz], "");
  EXPECT_EQ(g[1][kColNumber], "old");  // the number and colour columns belong to the page
  EXPECT_EQ(g[1][kColColour], "old");

  // Stored choices become list items: reference body 2 gives positionItem 1 with referenceBody and
  // view centreBody 2, and projection item 2 stands for view plane 3 without perspective.
  EXPECT_EQ(w.page.scaleItem, 1);
  EXPECT_EQ(w.page.scaleText, "4e8");
  EXPECT_EQ(w.page.positionItem, 1);
  EXPECT_EQ(w.page.referenceBody, 2);
  EXPECT_EQ(w.view.centreBody, 2);
  EXPECT_FALSE(w.view.centreOnCentreOfMass);
  EXPECT_FALSE(w.page.blackBackground);
  EXPECT_EQ(w.page.projectionItem, 2);
  EXPECT_EQ(w.view.projectionPlane, 3);
  EXPECT_FALSE(w.view.perspective);
  EXPECT_EQ(w.page.viewDistanceText, "0.75");
  EXPECT_EQ(w.page.viewAngleText, "35");
  EXPECT_EQ(w.page.anchorCentreOfMassItem, 2);
  EXPECT_EQ(w.page.anchorBodyItem, 3);
  EXPECT_EQ(w.page.cmVelText[2], "30");
  EXPECT_FALSE(w.page.scaledSize);
  EXPECT_TRUE(w.view.enlargeSmallBodies);
  EXPECT_TRUE(w.page.coordinateSystem);
  EXPECT_FALSE(w.page.stellarBackground);
  EXPECT_TRUE(w.page.graphs);

  EXPECT_FALSE(w.view.showTime);
  EXPECT_TRUE(w.view.showStartPositions);
  EXPECT_TRUE(w.view.showSpeeds);
  EXPECT_FALSE(w.view.showAccelerations);
  EXPECT_TRUE(w.view.showDistances);
  EXPECT_FALSE(w.view.showEnergies);
  EXPECT_TRUE(w.view.showVelocityVectors);
  EXPECT_FALSE(w.view.showAccelerationVectors);
  EXPECT_TRUE(w.view.showCentreOfMass);
  EXPECT_FALSE(w.view.timeInSeconds);
  EXPECT_FALSE(w.view.showTracks);
  EXPECT_TRUE(w.view.showOrbitProjection);
  EXPECT_TRUE(w.view.showIntermediatePositions);
  EXPECT_EQ(w.view.bodyColour[1], 0x00102030u);
  EXPECT_EQ(w.view.bodyColour[11], 0x0010203Au);

  // The state's values are read with load().
  EXPECT_EQ(w.state.timeStep.load(), 3600.0);
  EXPECT_EQ(w.state.dtFactor.load(), 2e-6);
  EXPECT_EQ(w.state.gravConst.load(), 6.67e-11);
  EXPECT_TRUE(w.state.variableTimeStep.load());
  EXPECT_TRUE(w.state.dtAutomatic.load());
  EXPECT_EQ(w.fields.intermediateInterval, 86400.0);
  EXPECT_TRUE(w.fields.showIntermediateFor[1]);
  EXPECT_FALSE(w.fields.showIntermediateFor[2]);
  EXPECT_TRUE(w.fields.showIntermediateFor[11]);
  EXPECT_TRUE(w.fields.connectingLines);
  EXPECT_FALSE(w.fields.showHints);
}

TEST(PageRecordFill, OutOfRangeChoicesAreClamped) {
  struct Case {
    const char* label;
    int32_t projectionPlane, centreBody, anchor;
    int32_t projectionItem, positionItem, referenceBody, viewCentreBody, anchorItem;
    bool perspective;
  };
  // Planes 1 to 4 map to items 0 to 3, with the view plane one higher and perspective only for
  // item 3; planes outside that range clamp to 0 or 3. A centre body of 0 or less selects the
  // centre of mass with reference body 1 and view centre 0, and a body beyond the count clamps to
  // 3. Anchors clamp to 0 through 3 here.
  const Case cases[] = {
      {"3D on the centre of mass", 4, 0, 0, 3, 0, 1, 0, 0, true},
      {"plane 0, negative body and anchor", 0, -4, -1, 0, 0, 1, 0, 0, false},
      {"plane 9, body beyond the count", 9, 7, 12, 3, 1, 3, 3, 3, true},
      {"xy on body 1, corner", 1, 1, 3, 0, 1, 1, 1, 3, false},
      {"extreme integers", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::min(), 0, 1, 3, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SimFileRecord r = WindowRecord();
    r.projectionPlane = c.projectionPlane;
    r.centreBody = c.centreBody;
    r.anchorCentreOfMass = c.anchor;
    r.anchorBody = c.anchor;
    Window w;
    w.Fill(r);
    EXPECT_EQ(w.page.projectionItem, c.projectionItem);
    EXPECT_EQ(w.view.projectionPlane, c.projectionItem + 1);
    EXPECT_EQ(w.view.perspective, c.perspective);
    EXPECT_EQ(w.page.positionItem, c.positionItem);
    EXPECT_EQ(w.page.referenceBody, c.referenceBody);
    EXPECT_EQ(w.view.centreBody, c.viewCentreBody);
    EXPECT_EQ(w.page.anchorCentreOfMassItem, c.anchorItem);
    EXPECT_EQ(w.page.anchorBodyItem, c.anchorItem);
  }
}

TEST(PageRecordFill, NonFiniteStoredValuesKeepTheWindowsOwn) {
  SimFileRecord r = WindowRecord();
  // A NaN constant and a factor beyond double range give the defaults, while an infinite time step
  // and a negative interval leave 0.
  r.gravConst = std::numeric_limits<long double>::quiet_NaN();
  r.timeStep = std::numeric_limits<long double>::infinity();
  r.dtFactor = std::numeric_limits<long double>::max();  // beyond the double range
  r.intermediateInterval = -5.0L;
  Window w;
  w.Fill(r);
  EXPECT_EQ(w.state.gravConst.load(), kDefaultGravConst);
  EXPECT_EQ(w.state.timeStep.load(), 0.0);
  EXPECT_EQ(w.state.dtFactor.load(), kDefaultDtFactor);
  EXPECT_EQ(w.fields.intermediateInterval, 0.0);
}

TEST(PageRecordFill, NumberTextsAreNormalised) {
  SimFileRecord r = WindowRecord();
  r.mass[0] = " 1,989e30 ";
  r.x[1] = "1,5,6";  // only the first comma becomes the point
  r.vz[2] = "\t-3,25";
  // A 50-character grid text is kept whole.
  r.radius[2] = std::string(50, '1');
  r.name[0] = " Sun, the star ";  // names are taken as stored
  r.scaleText = "4,5e8";
  r.viewDistanceText = "0,75 ";
  r.viewAngleText = " 12,5";
  r.cmVelText = {"0,5", "1,5", "-2,5"};

  Window w;
  w.Fill(r);
  const GridTexts& g = w.page.grid;
  EXPECT_EQ(g[1][kColMass], "1.989e30");
  EXPECT_EQ(g[2][kColX], "1.5,6");
  EXPECT_EQ(g[3][kColVz], "-3.25");
  EXPECT_EQ(g[3][kColRadius], std::string(50, '1'));
  EXPECT_EQ(g[1][kColName], " Sun, the star ");
  EXPECT_EQ(w.page.scaleText, "4.5e8");
  EXPECT_EQ(w.page.viewDistanceText, "0.75");
  EXPECT_EQ(w.page.viewAngleText, "12.5");
  EXPECT_EQ(w.page.cmVelText[0], "0.5");
  EXPECT_EQ(w.page.cmVelText[2], "-2.5");

  // On a system with the decimal comma the point becomes a comma instead.
  Window comma;
  // A fill in the comma system turns the stored points into commas.
  comma.Fill(WindowRecord(), SeparatorsFor(','));
  EXPECT_EQ(comma.page.grid[2][kColX], "149,6e6");
  EXPECT_EQ(comma.page.viewDistanceText, "0,75");
}

TEST(PageRecordFill, CutsTextsByFileCharacters) {
  // A number field holds 30 of the file's characters, however many bytes they take here.
  SimFileRecord r = WindowRecord();
  std::string euros;
  for (int i = 0; i < 30; ++i) {
    // Thirty three-byte groups fill the 30-character limit of the scale field. The trailing digits
    // are cut, not part of a group.
    euros += "\xE2\x82\xAC";
  }
  r.scaleText = euros + "123";
  Window w;
  w.Fill(r);
  EXPECT_EQ(w.page.scaleText, euros);
}

TEST(PageRecordWrite, TakesGridColumnsAndWindowSettings) {
  Window w;
  w.page.bodyCount = 3;
  for (int row = 1; row <= 5; ++row) {
    for (int col = 0; col < kGridColumns; ++col) {
      // Each cell holds "row/column", so the record shows which column feeds which field and that
      // rows 4 and 5 are dropped; grid row 1 becomes record index 0.
      w.page.grid[row][col] = std::to_string(row) + "/" + std::to_string(col);
    }
  }
  // positionItem 1 with view centre 3 stores body 3, even though the page chose body 1.
  w.page.positionItem = 1;
  w.page.referenceBody = 1;
  w.view.centreBody = 3;
  // scaleItem 0 is stored as autoScale, and scaledSize true is stored as enlargeSmallBodies false.
  w.page.scaleItem = 0;
  w.page.scaledSize = true;
  w.state.timeStep = 0.25;
  const SimFileRecord r = w.Record();
  EXPECT_EQ(r.bodyCount, 3);
  EXPECT_EQ(r.name[0], "1/1");
  EXPECT_EQ(r.mass[1], "2/2");
  EXPECT_EQ(r.radius[1], "2/3");
  EXPECT_EQ(r.x[2], "3/4");
  EXPECT_EQ(r.vz[2], "3/9");
  EXPECT_EQ(r.name[3], "");    // rows beyond the body count are not stored
  EXPECT_EQ(r.centreBody, 3);  // the body of the last set-up
  EXPECT_TRUE(r.autoScale);
  EXPECT_FALSE(r.enlargeSmallBodies);
  EXPECT_EQ(r.timeStep, 0.25L);
  EXPECT_EQ(r.windowWidth, 800);
  EXPECT_EQ(r.windowHeight, 600);
}

TEST(PageRecordWrite, ReferenceBodyDependsOnThePositionItem) {
  // The stored centre body is 0 for the centre of mass. Otherwise it is the view's body when that
  // is above 0, and the page's choice when it is not.
  struct Case {
    int32_t positionItem, pageBody, viewCentreBody, stored;
  };
  const Case cases[] = {
      {0, 2, 2, 0},  // centre of mass
      {1, 2, 3, 3},  // the body of the last set-up
      {1, 2, 0, 2},  // no set-up yet: the body chosen on the page
  };
  for (const Case& c : cases) {
    Window w;
    w.page.bodyCount = 3;
    w.page.positionItem = c.positionItem;
    w.page.referenceBody = c.pageBody;
    w.view.centreBody = c.viewCentreBody;
    EXPECT_EQ(w.Record().centreBody, c.stored)
        << c.positionItem << " " << c.pageBody << " " << c.viewCentreBody;
  }
}

TEST(PageRecordWrite, TinyTimeStepIsStoredAsOne) {
  // Time steps below 1e-10, negative ones and NaN are stored as 1; 1e-10 and larger are widened
  // unchanged.
  const struct {
    double timeStep;
    long double stored;
  } cases[] = {
      {0.0, 1.0L},
      {1e-11, 1.0L},
      {-5.0, 1.0L},
      {std::numeric_limits<double>::quiet_NaN(), 1.0L},
      {1e-10, static_cast<long double>(1e-10)},
      {3600.0, 3600.0L},
  };
  for (const auto& c : cases) {
    Window w;
    w.state.timeStep = c.timeStep;
    EXPECT_EQ(w.Record().timeStep, c.stored) << c.timeStep;
  }
}

TEST(PageRecordRoundTrip, FillThenRecordReproducesTheFile) {
  const SimFileRecord original = WindowRecord();
  Window w;
  w.Fill(original);
  // Comparing encoded bytes covers every stored field at once.
  EXPECT_EQ(EncodeSimFile(w.Record()), EncodeSimFile(original));

  // The same with the centre of mass as the reference, ten bodies and the other switches.
  SimFileRecord other = original;
  other.bodyCount = 10;
  for (int i = 0; i < 10; ++i) {
    other.name[i] = "Body " + std::to_string(i + 1);
    other.mass[i] = std::to_string(i + 1) + "e20";
    other.radius[i] = std::to_string(100 * (i + 1));
    other.x[i] = other.y[i] = other.z[i] = std::to_string(i);
    other.vx[i] = other.vy[i] = other.vz[i] = "-" + std::to_string(i);
  }
  other.centreBody = 0;
  other.autoScale = true;
  other.blackBackground = true;
  other.projectionPlane = 4;
  // Switches of the record itself and of its display-switch base, all as members of the record.
  using Flag = bool SimFileRecord::*;
  for (Flag flag : std::initializer_list<Flag>{&SimFileRecord::showTime,
                                               &SimFileRecord::showStartPositions,
                                               &SimFileRecord::showSpeeds,
                                               &SimFileRecord::showAccelerations,
                                               &SimFileRecord::showDistances,
                                               &SimFileRecord::showEnergies,
                                               &SimFileRecord::showVelocityVectors,
                                               &SimFileRecord::showAccelerationVectors,
                                               &SimFileRecord::showCentreOfMass,
                                               &SimFileRecord::showCoordinateSystem,
                                               &SimFileRecord::showStellarBackground,
                                               &SimFileRecord::showGraphs,
                                               &SimFileRecord::variableTimeStep,
                                               &SimFileRecord::enlargeSmallBodies,
                                               &SimFileRecord::timeInSeconds,
                                               &SimFileRecord::showTracks,
                                               &SimFileRecord::showOrbitProjection,
                                               &SimFileRecord::showIntermediatePositions,
                                               &SimFileRecord::showHints,
                                               &SimFileRecord::connectingLines}) {
    // Each switch is inverted so that the other state of every flag also makes the trip.
    other.*flag = !(other.*flag);
  }
  // The per-body intermediate switches are inverted as well.
  for (bool& b : other.showIntermediateFor) {
    b = !b;
  }
  Window w2;
  w2.Fill(other);
  EXPECT_EQ(EncodeSimFile(w2.Record()), EncodeSimFile(other));
}

}  // namespace
}  // namespace kelvara
