/*
 * Exercises the checks that guard the parameter page: the check of one grid cell while it is
 * edited, its recheck over the body rows, the range check of a single grid value, and
 * RunInputStage, which reads the whole page into the simulation state, view settings and per-body
 * fields. RunInputStage is driven through its steps in order: grid cells, reference point, scale,
 * 3D view fields, centre-of-mass velocity and body overlap. Some failures end the stage at once,
 * while others let later steps still read their values. Every failure is checked as a Message with
 * an id, kind, text, focused field and, for grid cells, column and row.
 */
#include "setup/InputChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvara {
namespace {

// Both separator systems are built once and shared by the tests; SeparatorsFor takes the decimal
// character and pairs it with the other of dot and comma.
const Separators kDot = SeparatorsFor('.');
const Separators kComma = SeparatorsFor(',');

// Reduces messages to their ids in report order, so a whole sequence of failures compares in one
// expectation.
std::vector<MessageId> Ids(const std::vector<Message>& messages) {
  std::vector<MessageId> ids;
  for (const Message& m : messages) {
    ids.push_back(m.id);
  }
  return ids;
}

// ---- Checking a cell while editing ----

TEST(InputChecksCellEditing, WhichTextsAreRefused) {
  // Each case names the column, the typed text, the decimal character of the system and whether
  // the edit is refused.
  struct Case {
    int column;
    const char* text;
    char decimal;
    bool refused;
  };
  // Empty text passes but blanks alone are refused, so the editing check does not trim a cell down
  // to nothing. One occurrence of the other separator is accepted as if normalised, and a second
  // is not. The P+ prefix passes only in the x column, and only once.
  const Case cases[] = {
      {kColName, "not a number", '.', false},  // the name is free text
      {kColMass, "", '.', false},              // empty cells are left for the set-up
      {kColMass, "1,5", '.', false},
      {kColMass, "1.5", ',', false},
      {kColMass, " 2E3 ", '.', false},
      {kColMass, "1,5,3", '.', true},
      {kColMass, "1.5.3", ',', true},
      {kColMass, "abc", '.', true},
      {kColMass, "  ", '.', true},
      {kColX, "P+100", '.', false},  // the prefix is allowed in the x column, in any row
      {kColX, "p+1,5", '.', false},
      {kColX, "P+P+1", '.', true},
      {kColY, "P+100", '.', true},
      {kColVz, "x", '.', true},
      {kColColour, "x", '.', true},
  };
  for (const auto& c : cases) {
    // The row is fixed at 3 so the row of the message can be checked.
    const std::optional<Message> m =
        CheckCellWhileEditing(c.column, 3, c.text, SeparatorsFor(c.decimal));
    // ASSERT stops the case on a mismatch before the fields of an absent message are read.
    ASSERT_EQ(m.has_value(), c.refused) << "column " << c.column << " '" << c.text << "'";
    if (m) {
      EXPECT_EQ(m->id, MessageId::InvalidNumberFormat);
      EXPECT_EQ(m->kind, MessageKind::Error);
      // Lines inside a message text are separated by carriage returns.
      EXPECT_EQ(m->text,
                "Invalid number format.\rUse +, - , digits, decimal separator and E\re.g. -3.45E7");
      EXPECT_EQ(m->focus, FocusField::GridCell);
      EXPECT_EQ(m->column, c.column);
      EXPECT_EQ(m->row, 3);
    }
  }
}

TEST(InputChecksCellEditing, RecheckCoversColumnsMassToVyOfTheBodyRows) {
  ParameterPage page;
  page.bodyCount = 3;
  for (int row = 1; row <= 4; ++row) {
    // Columns from 1 upward, through the colour column, get text that no column accepts, in one
    // row more than the body count.
    for (int column = 1; column < kGridColumns; ++column) {
      page.grid[row][column] = "bad";
    }
  }
  // 21 = the 3 body rows times the 7 columns from mass to vy; the name column is not rechecked
  // either.
  const std::vector<Message> failures = RecheckGridCells(page, kDot);
  ASSERT_EQ(failures.size(), 3u * 7u);
  // Row by row, and within a row from column 2 to 8; vz, the colour and row 4 are not checked.
  size_t k = 0;
  for (int row = 1; row <= 3; ++row) {
    for (int column = kColMass; column <= kColVy; ++column, ++k) {
      EXPECT_EQ(failures[k].row, row);
      EXPECT_EQ(failures[k].column, column);
      EXPECT_EQ(failures[k].id, MessageId::InvalidNumberFormat);
    }
  }
}

// ---- Range check of a grid value ----

TEST(InputChecksRange, LimitsAtAndBeyondEveryBound) {
  // Each case is a column, a value and the failure expected, or none when the value passes.
  struct Case {
    int column;
    long double value;
    std::optional<MessageId> failure;
  };
  // Bounds are inclusive: mass above 0 and up to 1e40, radius above 0 and up to 1e10, positions up
  // to 1e16 in magnitude, speeds up to 3e7 in magnitude. The colour column has no range at all.
  const Case cases[] = {
      {kColMass, 1e40L, std::nullopt},
      {kColMass, 1.0000000001e40L, MessageId::MassTooLarge},
      {kColMass, 1e-300L, std::nullopt},
      {kColMass, 0.0L, MessageId::MassNotPositive},
      {kColMass, -1.0L, MessageId::MassNotPositive},
      {kColMass, -1e50L, MessageId::MassNotPositive},  // the sign is checked first
      {kColRadius, 1e10L, std::nullopt},
      {kColRadius, 1.0000001e10L, MessageId::RadiusTooLarge},
      {kColRadius, 0.0L, MessageId::RadiusNotPositive},
      {kColRadius, -5.0L, MessageId::RadiusNotPositive},
      {kColX, -1e16L, std::nullopt},
      {kColY, 1e16L, std::nullopt},
      {kColZ, 0.0L, std::nullopt},
      {kColX, 1.0000001e16L, MessageId::PositionTooLarge},
      {kColY, -1.0000001e16L, MessageId::PositionTooLarge},
      {kColZ, 2e16L, MessageId::PositionTooLarge},
      {kColVx, 3e7L, std::nullopt},
      {kColVy, -3e7L, std::nullopt},
      {kColVz, 0.0L, std::nullopt},
      {kColVx, 30000000.001L, MessageId::SpeedTooLarge},
      {kColVy, -3.1e7L, MessageId::SpeedTooLarge},
      {kColVz, 1e8L, MessageId::SpeedTooLarge},
      {kColColour, -1e300L, std::nullopt},
  };
  for (const auto& c : cases) {
    CheckReport report;
    // LovligeData returns whether the value passes and also records the outcome in the report; row
    // 2 is passed so the message row can be checked.
    const bool passed = LovligeData(c.column, 2, c.value, report);
    EXPECT_EQ(passed, !c.failure) << "column " << c.column << " value " << c.value;
    // report.ok must mirror the return value in both outcomes.
    EXPECT_EQ(report.ok, passed);
    if (c.failure) {
      ASSERT_EQ(report.messages.size(), 1u);
      const Message& m = report.messages[0];
      EXPECT_EQ(m.id, *c.failure) << "column " << c.column << " value " << c.value;
      // The text comes from ResourceString for the id, so these messages match those that
      // RunInputStage reports for the same ids.
      EXPECT_EQ(m.text, ResourceString(*c.failure));
      EXPECT_EQ(m.kind, MessageKind::Error);
      EXPECT_EQ(m.focus, FocusField::GridCell);
      EXPECT_EQ(m.column, c.column);
      EXPECT_EQ(m.row, 2);
    } else {
      EXPECT_TRUE(report.messages.empty());
    }
  }
}

TEST(InputChecksRange, SpeedMessageHasThreeLines) {
  CheckReport report;
  // 4e7 exceeds the 3e7 speed limit; the speed text is the only range message pinned word for word
  // here.
  LovligeData(kColVx, 1, 4e7L, report);
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_EQ(report.messages[0].text,
            "Speed is greater than 10% of speed of light.\r"
            "The simulation will not give correct results.\r"
            "Please decrease speed.");
}

// ---- The input stage ----

/// A valid page of two bodies: a Sun-like star and an Earth-like planet.
class InputStage : public ::testing::Test {
 protected:
  // Row 1 is a body at the origin and row 2 one 1.5e8 along x moving at 30000 in vy. Their
  // distance far exceeds their radii, so the overlap check passes. The page and the state both get
  // the body count.
  void SetUp() override {
    page.bodyCount = 2;
    s.bodyCount = 2;
    SetRow(1, {"Sun", "2e30", "700000", "0", "0", "0", "0", "0", "0"});
    SetRow(2, {"Earth", "6e24", "6400", "1.5e8", "0", "0", "0", "30000", "0"});
  }

  // Writes cells from the name column rightward in the order name, mass, radius, x, y, z, vx, vy,
  // vz. A shorter list leaves the remaining cells as they were.
  void SetRow(int row, const std::vector<std::string>& cells) {
    for (size_t k = 0; k < cells.size(); ++k) {
      page.grid[row][kColName + static_cast<int>(k)] = cells[k];
    }
  }

  /// Back to a fresh window with the valid page, between the cases of a table.
  void Reset() {
    // Each object is replaced so that no value from an earlier table case carries over; the state
    // is reset through ResetToCreationDefaults instead.
    page = ParameterPage{};
    view = ViewSettings{};
    fields = InputStageFields{};
    report = CheckReport{};
    ResetToCreationDefaults(s);
    SetUp();
  }

  // Runs the stage on the fixture's own objects, in the dot system unless told otherwise.
  bool Run(const Separators& sep = kDot) {
    return RunInputStage(page, s, view, fields, report, sep);
  }

  std::vector<MessageId> MessageIds() const { return Ids(report.messages); }

  ParameterPage page;
  SimulationState s;
  ViewSettings view;
  InputStageFields fields;
  CheckReport report;
};

TEST_F(InputStage, ValidPageIsTakenOverInGridUnits) {
  // The vy text uses the other separator and is accepted after normalising.
  page.grid[2][kColVy] = "29,8";
  ASSERT_TRUE(Run());
  EXPECT_TRUE(report.ok);
  EXPECT_TRUE(report.messages.empty());
  EXPECT_EQ(s.mass[1], 2e30);
  EXPECT_EQ(s.radius[1], 700000.0);  // km until the set-up converts
  EXPECT_EQ(s.posX[2], 1.5e8);
  EXPECT_EQ(s.velY[2], 29.8);
  EXPECT_EQ(s.gridName[1], "Sun");
  EXPECT_EQ(s.gridName[2], "Earth");
  EXPECT_EQ(page.grid[2][kColVy], "29.8");  // the normalised text is written back
}

TEST_F(InputStage, TypedBoundsAreAccepted) {
  // The texts are compared as extended values: 1e40 read as a double would exceed 1e40L.
  SetRow(2, {"Edge", "1e40", "1e10", "-1e16", "1e16", "0", "3e7", "-3e7", "3E+7"});
  ASSERT_TRUE(Run());
  // Only seven cells are given, so vy and vz keep -3e7 and 3E+7 from the previous row.
  SetRow(2, {"Edge", "1.000000000000000001e40", "1e10", "-1e16", "1e16", "0", "3e7"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(report.messages.back().id, MessageId::MassTooLarge);
}

TEST_F(InputStage, EmptyCellsBecomeZeroIncludingTheColourColumn) {
  // Empty cells of body rows pass and are written back as zero text.
  page.grid[2][kColZ] = "";
  page.grid[2][kColVx] = "";
  ASSERT_TRUE(Run());
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(page.grid[row][kColColour], "0");
  }
  EXPECT_EQ(page.grid[2][kColZ], "0");
  EXPECT_EQ(page.grid[2][kColVx], "0");
  EXPECT_EQ(page.grid[3][kColMass], "");  // rows beyond the body count stay as they are
  EXPECT_EQ(page.grid[1][kColName], "Sun");
}

TEST_F(InputStage, CommaTextInCommaSystem) {
  // Here the dot is the other separator. It becomes a comma in the grid, while the value read is
  // unchanged.
  SetRow(2, {"Earth", "6e24", "6400", "1.5e8", "0", "0", "0", "29.8", "0"});
  ASSERT_TRUE(Run(kComma));
  EXPECT_EQ(page.grid[2][kColVy], "29,8");
  EXPECT_EQ(s.velY[2], 29.8);
}

TEST_F(InputStage, FirstComplaintIsLeftmostColumnThenTopmostRow) {
  struct Case {
    std::vector<std::tuple<int, int, const char*>> cells;  // row, column, text
    MessageId id;
    int column;
    int row;
  };
  // Cells are scanned column by column, and within a column from the top row. Each cell is parsed
  // and range-checked before the next one, so a range failure in an earlier column wins over bad
  // text in a later column. The stage reports InvalidNumber rather than the editing check's
  // InvalidNumberFormat, and it also reads the colour column.
  const Case cases[] = {
      // A bad radius in row 1 is found after a bad mass in row 2.
      {{{1, kColRadius, "-1"}, {2, kColMass, "0"}}, MessageId::MassNotPositive, kColMass, 2},
      {{{2, kColMass, "x"}, {1, kColMass, "1e41"}}, MessageId::MassTooLarge, kColMass, 1},
      {{{2, kColVx, "4e7"}, {1, kColVz, "x"}}, MessageId::SpeedTooLarge, kColVx, 2},
      {{{2, kColColour, "red"}}, MessageId::InvalidNumber, kColColour, 2},
      {{{1, kColY, "1,5,3"}}, MessageId::InvalidNumber, kColY, 1},
      {{{1, kColX, "P+100"}}, MessageId::InvalidNumber, kColX, 1},  // no prefix in row 1
  };
  for (const auto& c : cases) {
    // Each case starts again from the valid two-body page.
    Reset();
    for (const auto& [row, column, text] : c.cells) {
      page.grid[row][column] = text;
    }
    EXPECT_FALSE(Run());
    EXPECT_FALSE(report.ok);
    // The stage stops at the first bad cell, so exactly one message is expected.
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].id, c.id);
    EXPECT_EQ(report.messages[0].text, ResourceString(c.id));
    EXPECT_EQ(report.messages[0].focus, FocusField::GridCell);
    EXPECT_EQ(report.messages[0].column, c.column);
    EXPECT_EQ(report.messages[0].row, c.row);
  }
}

TEST_F(InputStage, GridFailureStopsBeforeTheStateIsTouched) {
  // Row 1's mass trims to 0 and fails the sign check in the mass column before the vy column is
  // reached.
  page.grid[1][kColMass] = " 0 ";
  page.grid[2][kColVy] = "1,5";
  EXPECT_FALSE(Run());
  EXPECT_EQ(page.grid[1][kColMass], "0");  // normalised up to the failing cell
  EXPECT_EQ(page.grid[2][kColVy], "1,5");  // cells after it are left
  // The state keeps its creation values, because nothing is stored into it when the grid fails.
  EXPECT_EQ(s.mass[1], 0.0);
  EXPECT_EQ(s.gridName[1], "");
  EXPECT_EQ(fields.shortBodyName[1], "");
}

TEST_F(InputStage, RelativeRowsAccumulate) {
  page.bodyCount = s.bodyCount = 4;
  SetRow(1, {"A", "1", "1", "10", "20", "30", "1", "2", "3"});
  // The prefix makes all six position and velocity values relative to body 1: x 10+100=110, y
  // 20+5=25, z 30+6=36, vx 1+10=11, vy 2+20=22, vz 3+30=33.
  SetRow(2, {"B", "1", "1", "P+100", "5", "6", "10", "20", "30"});
  // Row 3 adds to row 2's sums: x 110+1000=1110 and vz 33-3=30. Row 4 has no prefix and stays
  // absolute.
  SetRow(3, {"C", "1", "1", "p+1000", "0", "0", "0", "0", "-3"});
  SetRow(4, {"D", "1", "1", "7", "8", "9", "4", "5", "6"});
  ASSERT_TRUE(Run());
  EXPECT_FALSE(fields.relativeToPrevious[1]);
  EXPECT_TRUE(fields.relativeToPrevious[2]);
  EXPECT_TRUE(fields.relativeToPrevious[3]);
  EXPECT_FALSE(fields.relativeToPrevious[4]);
  EXPECT_EQ(page.grid[2][kColX], "P+100");  // the cell keeps its prefix

  struct Expected {
    double x, y, z, vx, vy, vz;
  };
  // Index 0 is unused because bodies are numbered from 1.
  const Expected expected[] = {
      {0, 0, 0, 0, 0, 0},         {10, 20, 30, 1, 2, 3}, {110, 25, 36, 11, 22, 33},
      {1110, 25, 36, 11, 22, 30}, {7, 8, 9, 4, 5, 6},
  };
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.posX[i], expected[i].x) << i;
    EXPECT_EQ(s.posY[i], expected[i].y) << i;
    EXPECT_EQ(s.posZ[i], expected[i].z) << i;
    EXPECT_EQ(s.velX[i], expected[i].vx) << i;
    EXPECT_EQ(s.velY[i], expected[i].vy) << i;
    EXPECT_EQ(s.velZ[i], expected[i].vz) << i;
  }
}

TEST_F(InputStage, RelativeFlagIsRecomputedEverySetUp) {
  page.grid[2][kColX] = "P+1.5e8";
  ASSERT_TRUE(Run());
  EXPECT_TRUE(fields.relativeToPrevious[2]);
  // The flag is not kept from the earlier run: without the prefix, the next run clears it.
  page.grid[2][kColX] = "1.5e8";
  ASSERT_TRUE(Run());
  EXPECT_FALSE(fields.relativeToPrevious[2]);
}

// ---- The page's other fields ----

TEST_F(InputStage, ReferencePoint) {
  // positionItem 1 centres the view on referenceBody; item 0 centres on the centre of mass and
  // sets centreBody to 0.
  page.positionItem = 1;
  page.referenceBody = 2;
  ASSERT_TRUE(Run());
  EXPECT_FALSE(view.centreOnCentreOfMass);
  EXPECT_EQ(view.centreBody, 2);
  page.positionItem = 0;
  ASSERT_TRUE(Run());
  EXPECT_TRUE(view.centreOnCentreOfMass);
  EXPECT_EQ(view.centreBody, 0);
}

TEST_F(InputStage, AutomaticScaleEmptiesTheFieldAndReadsNothing) {
  // Item 0 selects the automatic scale. The text is cleared without being parsed, so garbage
  // causes no failure.
  page.scaleItem = 0;
  page.scaleText = "garbage";
  view.autoScale = false;
  ASSERT_TRUE(Run());
  EXPECT_TRUE(view.autoScale);
  EXPECT_EQ(page.scaleText, "");
}

TEST_F(InputStage, ManualScaleTooSmallOrZeroStops) {
  // Scales up to 1e-4, including zero and negatives, are refused and end the stage at once. The
  // nonzero cmVel text shows that the velocity step is never reached.
  for (const char* text : {"5e-5", "0", "1e-4", "-10"}) {
    Reset();
    page.scaleItem = 1;
    page.scaleText = text;
    page.cmVelText = {"7", "0", "0"};
    EXPECT_FALSE(Run()) << text;
    EXPECT_EQ(MessageIds(), std::vector<MessageId>{MessageId::ScaleNotPositive}) << text;
    EXPECT_EQ(report.messages[0].focus, FocusField::ScaleEdit);
    EXPECT_FALSE(view.autoScale);
    EXPECT_EQ(s.cmVelX, 0.0) << "later steps do not run";
    EXPECT_EQ(fields.shortBodyName[1], "");
  }
}

TEST_F(InputStage, ManualScaleLargeEnoughIsKept) {
  page.scaleItem = 1;
  // The text is parsed after normalising but is not rewritten when no increase is needed.
  // 2100000.5 is not below three times the largest radius here, 3 × 700000 = 2100000.
  page.scaleText = " 2100000,5 ";
  ASSERT_TRUE(Run());
  EXPECT_FALSE(view.autoScale);
  EXPECT_EQ(view.scale, 2100000.5);  // km; the set-up converts it
  EXPECT_EQ(page.scaleText, " 2100000,5 ");
  EXPECT_TRUE(report.messages.empty());
}

TEST_F(InputStage, ScaleBelowThreeRadiiIsIncreasedOnce) {
  page.scaleItem = 1;
  // With scale 1000 and radii of 700000, body 1 raises the scale to 3 × 700000 × 1.01 = 2121000.
  // Body 2, with the same radius, finds that enough, so one warning is issued. The new value is
  // written back into the text, and a warning leaves report.ok true.
  page.scaleText = "1000";
  SetRow(2, {"Twin", "2e30", "700000", "1e9", "0", "0", "0", "0", "0"});
  ASSERT_TRUE(Run());
  EXPECT_EQ(view.scale, 2121000.0);
  EXPECT_EQ(page.scaleText, "2121000");
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_EQ(report.messages[0].id, MessageId::ScaleIncreased);
  EXPECT_EQ(report.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(report.messages[0].text, "The chosen scale was too small.\rIt has been increased.");
  EXPECT_TRUE(report.ok);
}

TEST_F(InputStage, ScaleIsComparedWithTheScaleIncreasedSoFar) {
  page.scaleItem = 1;
  page.scaleText = "1000";
  // Body 2 is compared with the scale already raised: 2121000 is below 3 × 1000000, so the scale
  // becomes 3.03 × 1000000 = 3030000, with a second warning.
  SetRow(2, {"Bigger", "2e30", "1000000", "1e9", "0", "0", "0", "0", "0"});
  ASSERT_TRUE(Run());
  EXPECT_EQ(view.scale, 3030000.0);
  EXPECT_EQ(page.scaleText, "3030000");
  EXPECT_EQ(MessageIds(),
            (std::vector<MessageId>{MessageId::ScaleIncreased, MessageId::ScaleIncreased}));
}

TEST_F(InputStage, InvalidScaleFailsButLaterStepsRun) {
  page.scaleItem = 1;
  // Unreadable scale text marks the run failed, but the stage goes on reading later fields. Their
  // range checks and the overlap check are skipped, so the values land in view, state and fields
  // without messages.
  page.scaleText = "wide";
  page.projectionItem = 3;
  page.viewDistanceText = "50";  // out of range, but not checked after a failure
  page.viewAngleText = "-5";
  page.cmVelText = {"1", "2", "3"};
  SetRow(2, {"Close", "1", "700000", "1", "0", "0", "0", "0", "0"});  // overlaps, not checked
  EXPECT_FALSE(Run());
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(MessageIds(), std::vector<MessageId>{MessageId::InvalidScaleNumber});
  EXPECT_EQ(report.messages[0].focus, FocusField::ScaleEdit);
  EXPECT_EQ(view.viewDistance, 50.0);
  EXPECT_EQ(view.viewAngle, -5.0);
  EXPECT_EQ(s.cmVelZ, 3.0);
  EXPECT_EQ(fields.shortBodyName[2], "Close");
}

TEST_F(InputStage, ThreeDFieldsAcceptTheirBounds) {
  page.projectionItem = 3;
  // Bounds are inclusive: distance 0.2 to 10 and angle -90 to 90. The last pair uses the other
  // separator, and its values are the ones left in the view.
  const std::pair<const char*, const char*> bounds[] = {
      {"0.2", "-90"}, {"10", "90"}, {"0,5", "20,5"}};
  for (const auto& [distance, angle] : bounds) {
    report = {};
    page.viewDistanceText = distance;
    page.viewAngleText = angle;
    EXPECT_TRUE(Run()) << distance << " " << angle;
  }
  EXPECT_EQ(view.viewDistance, 0.5);
  EXPECT_EQ(view.viewAngle, 20.5);
}

TEST_F(InputStage, ThreeDFieldsRefused) {
  struct Case {
    const char* distance;
    const char* angle;
    MessageId id;
    FocusField focus;
  };
  // Both texts are parsed before either range check. Bad distance text stops with only its own
  // message, and bad angle text is reported even when the distance is out of range. Any failure
  // here ends the stage before the centre-of-mass velocity is read.
  const Case cases[] = {
      {"0.19", "0", MessageId::ViewDistanceRange, FocusField::ViewDistanceEdit},
      {"10.001", "0", MessageId::ViewDistanceRange, FocusField::ViewDistanceEdit},
      {"0.5", "-90.01", MessageId::ViewAngleRange, FocusField::ViewAngleEdit},
      {"0.5", "91", MessageId::ViewAngleRange, FocusField::ViewAngleEdit},
      {"far", "91", MessageId::InvalidViewDistance, FocusField::ViewDistanceEdit},
      {"50", "steep", MessageId::InvalidViewAngle, FocusField::ViewAngleEdit},
  };
  for (const auto& c : cases) {
    Reset();
    page.projectionItem = 3;
    page.viewDistanceText = c.distance;
    page.viewAngleText = c.angle;
    page.cmVelText = {"7", "0", "0"};
    EXPECT_FALSE(Run()) << c.distance << " " << c.angle;
    EXPECT_EQ(MessageIds(), std::vector<MessageId>{c.id}) << c.distance << " " << c.angle;
    EXPECT_EQ(report.messages[0].focus, c.focus);
    EXPECT_EQ(s.cmVelX, 0.0) << "the centre-of-mass velocity is not read after a stop";
  }
}

TEST_F(InputStage, ThreeDFieldsIgnoredInPlaneProjections) {
  // Items 0 to 2 are plane projections. The 3D texts are neither read nor checked there, and the
  // view keeps 0.5 and 20.
  for (int item : {0, 1, 2}) {
    report = {};
    page.projectionItem = item;
    page.viewDistanceText = "far";
    page.viewAngleText = "1000";
    EXPECT_TRUE(Run()) << item;
    EXPECT_EQ(view.viewDistance, 0.5);
    EXPECT_EQ(view.viewAngle, 20.0);
  }
}

TEST_F(InputStage, CentreOfMassVelocityInOrderVxVyVz) {
  struct Case {
    std::array<std::string, 3> texts;
    std::optional<MessageId> id;
    FocusField focus;
  };
  // Components are handled in the order x, y, z, each parsed and range-checked before the next.
  // The limit is 3e7 in magnitude, inclusive. Empty text is invalid here, unlike an empty grid
  // cell.
  const Case cases[] = {
      {{"3e7", "-3e7", "1,5"}, std::nullopt, FocusField::None},
      {{"x", "y", "z"}, MessageId::InvalidVx, FocusField::CmVelXEdit},
      {{"4e7", "y", "z"}, MessageId::VxTooLarge, FocusField::CmVelXEdit},
      {{"1", "y", "4e7"}, MessageId::InvalidVy, FocusField::CmVelYEdit},
      {{"1", "-3.0000001e7", "z"}, MessageId::VyTooLarge, FocusField::CmVelYEdit},
      {{"1", "2", ""}, MessageId::InvalidVz, FocusField::CmVelZEdit},
      {{"1", "2", "-1e8"}, MessageId::VzTooLarge, FocusField::CmVelZEdit},
  };
  for (const auto& c : cases) {
    Reset();
    page.cmVelText = c.texts;
    page.grid[2][kColX] = "1";  // overlapping: only reached when the velocity passes
    EXPECT_FALSE(Run());
    // A valid velocity lets the stage reach the overlap check, which then gives the only failure,
    // TooClose.
    const MessageId expected = c.id.value_or(MessageId::TooClose);
    EXPECT_EQ(MessageIds(), std::vector<MessageId>{expected}) << c.texts[0] << c.texts[1];
    if (c.id) {
      EXPECT_EQ(report.messages[0].focus, c.focus);
      EXPECT_EQ(fields.shortBodyName[1], "");
    } else {
      EXPECT_EQ(s.cmVelX, 3e7);
      EXPECT_EQ(s.cmVelY, -3e7);
      EXPECT_EQ(s.cmVelZ, 1.5);
    }
  }
  // A value read before the failing one stays.
  Reset();
  page.cmVelText = {"12", "bad", "0"};
  EXPECT_FALSE(Run());
  EXPECT_EQ(s.cmVelX, 12.0);
}

TEST_F(InputStage, OverlapOfUnnamedBodies) {
  // Unnamed bodies appear as "Body no N" in the overlap text and as "Body N" in the short names.
  page.grid[1][kColName] = "";
  page.grid[2][kColName] = "";
  page.grid[2][kColX] = "700000";  // closer than 700000 + 6400
  EXPECT_FALSE(Run());
  ASSERT_EQ(report.messages.size(), 1u);
  const Message& m = report.messages[0];
  EXPECT_EQ(m.kind, MessageKind::Error);
  EXPECT_EQ(m.text, "Body no 1 and Body no 2 are too close.\rIncrease distance or decrease radii.");
  EXPECT_EQ(fields.shortBodyName[1], "Body 1");  // still set after the overlap failure
  EXPECT_EQ(fields.shortBodyName[2], "Body 2");
}

TEST_F(InputStage, TouchingBodiesPass) {
  SetRow(1, {"A", "1", "3", "0", "0", "0", "0", "0", "0"});
  SetRow(2, {"B", "1", "2", "3", "4", "0", "0", "0", "0"});  // distance 5 = 3 + 2
  EXPECT_TRUE(Run());
  // Just over the sum fails, so bodies overlap only when their distance is below the sum of their
  // radii.
  page.grid[2][kColRadius] = "2.000001";
  EXPECT_FALSE(Run());
  EXPECT_EQ(report.messages.back().text,
            "A and B are too close.\rIncrease distance or decrease radii.");
}

TEST_F(InputStage, OverlapReportsAtMostOnePairPerBody) {
  page.bodyCount = s.bodyCount = 3;
  SetRow(1, {"Alpha", "1", "10", "0", "0", "0", "0", "0", "0"});
  // All three pairs overlap, at distances 5, 5 and about 7.07 against radius sums of 20. Yet only
  // pairs 1-2 and 2-3 are reported, one for each of the first two bodies.
  SetRow(2, {"", "1", "10", "0", "5", "0", "0", "0", "0"});
  SetRow(3, {"Gamma", "1", "10", "0", "0", "5", "0", "0", "0"});
  EXPECT_FALSE(Run());
  ASSERT_EQ(report.messages.size(), 2u);
  EXPECT_EQ(report.messages[0].text,
            "Alpha and Body no 2 are too close.\rIncrease distance or decrease radii.");
  EXPECT_EQ(report.messages[1].text,
            "Body no 2 and Gamma are too close.\rIncrease distance or decrease radii.");
}

TEST_F(InputStage, ShortNamesCutLongNamesToEightCharacters) {
  // Names longer than eight characters are cut only in the short name; the grid and the state keep
  // the full text.
  page.bodyCount = s.bodyCount = 4;
  SetRow(1, {"Ganymedes I", "1", "1", "0", "0", "0", "0", "0", "0"});
  SetRow(2, {"", "1", "1", "0", "1e6", "0", "0", "0", "0"});
  SetRow(3, {"Måneferge", "1", "1", "0", "2e6", "0", "0", "0", "0"});
  SetRow(4, {"Sol", "1", "1", "0", "3e6", "0", "0", "0", "0"});
  ASSERT_TRUE(Run());
  EXPECT_EQ(fields.shortBodyName[1], "Ganymede");
  EXPECT_EQ(fields.shortBodyName[2], "Body 2");
  EXPECT_EQ(fields.shortBodyName[3], "Måneferg");  // characters, not bytes
  EXPECT_EQ(fields.shortBodyName[4], "Sol");
  EXPECT_EQ(page.grid[1][kColName], "Ganymedes I");
  EXPECT_EQ(s.gridName[1], "Ganymedes I");
}

}  // namespace
}  // namespace kelvara
