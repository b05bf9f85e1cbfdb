// kelvara-cli run: runs that agree bit for bit with the formulas computed independently from the
// file's texts, CSV rows that show one instant each, rows at exact times, continuing a run from a
// saved state, and runs ended by Ctrl-C.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "CliJson.h"
#include "CliRun.h"
#include "PlainStep.h"
#include "SimFiles.h"
#include "StateFixtures.h"
#include "cli/Cli.h"
#include "cli/Simulation.h"

namespace kelvara {
namespace {

using test::CliResult;
using test::GridBody;
using test::Json;
using test::MakeRecord;
using test::ParseJson;
using test::RunCliWith;
using test::ScratchFolder;

/// A number as a grid text that reads back exactly.
std::string Text(double value) {
  char buffer[40];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

double Number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

/// Sets the Sun-Earth file's bodies up independently of the program, from their texts.
test::Plain SunEarthByHand() {
  SimulationState s;
  s.bodyCount = 2;
  s.mass[1] = static_cast<double>(1.99e30L);
  s.mass[2] = static_cast<double>(5.98e24L);
  s.radius[1] = 7e5 * 1000.0;
  s.radius[2] = 6378 * 1000.0;
  s.posX[2] = 1.495e8 * 1000.0;
  s.velY[2] = 29790;
  const double M = 0.0 + s.mass[1] + s.mass[2];
  const double cx = (0.0 + s.posX[1] * s.mass[1] + s.posX[2] * s.mass[2]) / M;
  const double wy = (0.0 + s.velY[1] * s.mass[1] + s.velY[2] * s.mass[2]) / M;
  for (int i = 1; i <= 2; ++i) {
    s.posX[i] = s.posX[i] - cx;
    s.posY[i] = s.posY[i] - 0.0;
    s.velY[i] = (s.velY[i] - wy) + 0.0;
  }
  const double dx = s.posX[1] - s.posX[2];
  const double d2 = dx * dx;
  const double q = d2 * std::sqrt(d2);
  s.accX[1] = s.accPrevX[1] = 0.0 - (6.674e-11 * s.mass[2] * (s.posX[1] - s.posX[2])) / q;
  s.accX[2] = s.accPrevX[2] = 0.0 - (6.674e-11 * s.mass[1] * (s.posX[2] - s.posX[1])) / q;
  s.timeStep = 1.0;  // the file's time step: opened files keep it unless the step is variable
  return test::Plain(s);
}

/// The bits of a number as the CSV or the JSON gives it.
uint64_t Bits(double value) {
  return std::bit_cast<uint64_t>(value);
}
uint64_t Bits(const std::string& text) {
  return Bits(std::strtod(text.c_str(), nullptr));
}

// The run's steps are the formulas' own, and each CSV row gives positions, velocities and
// energies of one instant: the state after a whole step.
TEST(CliRun, AgreesBitForBitWithTheFormulas) {
  ScratchFolder folder;
  const std::string csv = folder.File("out.csv");
  const CliResult r = RunCliWith(
      {"run", folder.Write("f.sim", test::SunEarthRecord()), "--steps", "5000", "--csv", csv});
  ASSERT_EQ(r.code, 0) << r.err;
  const Json result = ParseJson(r.out);
  test::Plain plain = SunEarthByHand();
  const auto rows = test::CsvRows(test::FileText(csv));
  // A header, the start, and the painting steps 2000 and 4000.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(
      rows[0][0] + "," + rows[0][1] + "," + rows[0][3] + "," + rows[0][14] + "," + rows[0][17],
      "step,time[s],Sun.x[m],Earth.vz[m/s],E[J]");
  EXPECT_EQ(rows[0].size(), 18u);
  for (int k = 1; k <= 5000; ++k) {
    plain.Step();
    const int row = k == 2000 ? 2 : k == 4000 ? 3 : 0;
    if (row == 0)
      continue;
    const auto& fields = rows[static_cast<size_t>(row)];
    EXPECT_EQ(fields[0], std::to_string(k));
    EXPECT_EQ(Bits(fields[1]), Bits(plain.t));
    for (int body = 0; body < 2; ++body) {
      const double expected[] = {plain.x[body],  plain.y[body],  plain.z[body],
                                 plain.vx[body], plain.vy[body], plain.vz[body]};
      for (int q = 0; q < 6; ++q)
        EXPECT_EQ(Bits(fields[3 + 6 * body + q]), Bits(expected[q]))
            << "step " << k << ", body " << body + 1 << ", quantity " << q;
    }
  }
  EXPECT_EQ(result["steps"], 5000);
  EXPECT_EQ(result["stop"], "none");
  EXPECT_EQ(result["timeStep"], 1.0);
  EXPECT_EQ(Bits(result["time"].get<double>()), Bits(plain.t));
  const char* keys[] = {"x", "y", "vx", "vy", "ax"};
  for (int body = 0; body < 2; ++body) {
    const double expected[] = {plain.x[body], plain.y[body], plain.vx[body], plain.vy[body],
                               plain.ax[body]};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(Bits(result["bodies"][body][keys[k]].get<double>()), Bits(expected[k]))
          << keys[k] << " of body " << body + 1;
    }
  }
  EXPECT_EQ(result["bodies"][1]["name"], "Earth");
}

TEST(CliRun, TimeStepChoices) {
  ScratchFolder folder;
  SimFileRecord variable = test::SunEarthRecord();
  variable.variableTimeStep = true;
  struct Case {
    const char* what;
    SimFileRecord record;
    std::vector<std::string> extra;
    double lowDt, highDt;  // the time step at the end lies in [low, high]
  };
  const Case cases[] = {
      {"opened file keeps its time step", test::SunEarthRecord(), {}, 1.0, 1.0},
      {"fixed", test::SunEarthRecord(), {"--dt", "120"}, 120.0, 120.0},
      {"automatic: about 28 s for the Sun and the Earth",
       test::SunEarthRecord(),
       {"--dt", "auto"},
       28.0,
       29.0},
      {"variable time step computes it at the start", variable, {}, 28.0, 29.0},
      {"a fixed step switches the variable one off", variable, {"--dt", "7.5"}, 7.5, 7.5},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"run", folder.Write("f.sim", c.record), "--steps", "2500"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliResult r = RunCliWith(args);
    ASSERT_EQ(r.code, 0) << c.what << r.err;
    const double dt = ParseJson(r.out)["timeStep"].get<double>();
    EXPECT_GE(dt, c.lowDt) << c.what;
    EXPECT_LE(dt, c.highDt) << c.what;
  }
}

TEST(CliRun, StopsByItself) {
  ScratchFolder folder;
  struct Case {
    const char* what;
    SimFileRecord record;
    std::vector<std::string> limit;
    const char* stop;
    const char* message;
  };
  SimFileRecord fall = MakeRecord({{"Rock", "1E20", "1", "0", "0", "0", "0", "0", "0"},
                                   {"", "1E20", "1", "1000", "0", "0", "0", "0", "0"}});
  fall.timeStep = 5.0L;
  SimFileRecord fast = MakeRecord({{"Star", "1E35", "1", "0", "0", "0", "0", "0", "0"},
                                   {"Probe", "1", "0.001", "1E7", "0", "0", "-2.99E7", "0", "0"}});
  fast.timeStep = 1.0L;
  SimFileRecord overflow = MakeRecord({{"A", "1E30", "1", "0", "0", "0", "0", "0", "0"},
                                       {"B", "1E30", "1", "1000", "0", "0", "0", "0", "0"}});
  overflow.timeStep = 1e200L;
  const Case cases[] = {
      {"collision",
       fall,
       {"--steps", "10000000"},
       "collision",
       "Rock and Body 2 have collided!\rSimulation terminated."},
      {"speed",
       fast,
       {"--time", "1e9"},
       "speed",
       "The speed has become greater than 10% of the speed of light!\rMay be due to unrealistic "
       "values of some of the parameters.\rSimulation terminated."},
      {"arithmetic",
       overflow,
       {"--steps", "5"},
       "arithmetic",
       "The program tried to perform an illegal floating point operation.\rThe simulation rate "
       "(i.e. dt) may be too large,\rthe distance between two bodies has become very large,\ror "
       "you have entered implausible values for some of the parameters."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"run", folder.Write("f.sim", c.record)};
    args.insert(args.end(), c.limit.begin(), c.limit.end());
    const CliResult r = RunCliWith(args);
    ASSERT_EQ(r.code, 0) << c.what << r.err;
    const Json result = ParseJson(r.out);
    EXPECT_EQ(result["stop"], c.stop) << c.what;
    EXPECT_EQ(result["message"], c.message) << c.what;
    EXPECT_EQ(result["collisionNames"].empty(), std::string(c.stop) != "collision") << r.out;
  }
  const Json result =
      ParseJson(RunCliWith({"run", folder.Write("f.sim", fall), "--steps", "10000000"}).out);
  EXPECT_EQ(result["collisionNames"], Json({"Rock", "Body 2"}));
  // The stopping step is counted: the simulated time is steps × dt.
  EXPECT_EQ(result["time"].get<double>(), result["steps"].get<double>() * 5.0);
}

TEST(CliRun, TimeLimitEndsAtTheFirstStepReachingIt) {
  ScratchFolder folder;
  const CliResult r = RunCliWith(
      {"run", folder.Write("f.sim", test::SunEarthRecord()), "--time", "99.5", "--dt", "10"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ParseJson(r.out)["steps"], 10);
  EXPECT_EQ(ParseJson(r.out)["time"], 100.0);
}

// A body on a circular orbit around a heavy one: in every row the relative position and velocity
// are perpendicular and keep their lengths, to the integrator's accuracy. Positions of one step
// with velocities of the step before would turn the velocity back by ω·dt (7e-4 here).
TEST(CliRun, CsvRowsOfACircularOrbitShowOneInstant) {
  const double r = 1.5e11, v = std::sqrt(6.674e-11 * (2e30 + 1.0) / r);
  SimFileRecord circular =
      MakeRecord({{"Star", "2e30", "7e5", "0", "0", "0", "0", "0", "0"},
                  {"Probe", "1", "1", Text(r / 1000), "0", "0", "0", Text(v), "0"}});
  circular.gravConst = 6.674e-11L;
  circular.timeStep = 3600.0L;
  ScratchFolder folder;
  const std::string csv = folder.File("orbit.csv");
  const CliResult run = RunCliWith({"run", folder.Write("orbit.sim", circular), "--steps", "8766",
                                    "--every", "100", "--csv", csv});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto rows = test::CsvRows(test::FileText(csv));
  ASSERT_EQ(rows.size(), 89u);  // header, start, 87 rows
  double rMin = INFINITY, rMax = 0, vMin = INFINITY, vMax = 0, worstAngle = 0;
  for (size_t k = 1; k < rows.size(); ++k) {
    const auto& f = rows[k];
    const double dx = Number(f[9]) - Number(f[3]), dy = Number(f[10]) - Number(f[4]);
    const double dvx = Number(f[12]) - Number(f[6]), dvy = Number(f[13]) - Number(f[7]);
    const double radius = std::hypot(dx, dy), speed = std::hypot(dvx, dvy);
    rMin = std::min(rMin, radius);
    rMax = std::max(rMax, radius);
    vMin = std::min(vMin, speed);
    vMax = std::max(vMax, speed);
    worstAngle = std::max(worstAngle, std::fabs(dx * dvx + dy * dvy) / (radius * speed));
  }
  EXPECT_LT((rMax - rMin) / r, 1e-6);
  EXPECT_LT((vMax - vMin) / v, 1e-6);
  EXPECT_LT(worstAngle, 1e-6);
}

/// The figure-eight orbit of three equal masses (1 kg, G = 1000, lengths in km).
SimFileRecord FigureEight() {
  SimFileRecord r = MakeRecord(
      {{"A", "1", "1e-6", "0.97000436", "-0.24308753", "0", "0.466203685", "0.43236573", "0"},
       {"B", "1", "1e-6", "-0.97000436", "0.24308753", "0", "0.466203685", "0.43236573", "0"},
       {"C", "1", "1e-6", "0", "0", "0", "-0.93240737", "-0.86473146", "0"}});
  r.gravConst = 1000.0L;
  r.timeStep = 0.1L;
  return r;
}

// The energy of the CSV rows spreads no more than that of an independent integration at the
// same instants; a row mixing positions and velocities of neighbouring steps would spread far
// more.
TEST(CliRun, CsvEnergySpreadIsTheIntegratorsOwn) {
  ScratchFolder folder;
  const std::string csv = folder.File("eight.csv");
  const CliResult run = RunCliWith(
      {"run", folder.Write("eight.sim", FigureEight()), "--steps", "64000", "--csv", csv});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto rows = test::CsvRows(test::FileText(csv));
  ASSERT_EQ(rows.size(), 34u);
  // The energy as a user computes it from the columns (G = 1000, masses 1 kg), which must agree
  // with the E column.
  double eMin = INFINITY, eMax = -INFINITY;
  for (size_t k = 1; k < rows.size(); ++k) {
    const auto& f = rows[k];
    const auto column = [&f](int body, int q) { return Number(f[3 + 6 * body + q]); };
    double e = 0;
    for (int i = 0; i < 3; ++i) {
      e += 0.5 * (column(i, 3) * column(i, 3) + column(i, 4) * column(i, 4));
      for (int j = i + 1; j < 3; ++j)
        e -= 1000.0 / std::hypot(column(i, 0) - column(j, 0), column(i, 1) - column(j, 1));
    }
    EXPECT_NEAR(e, Number(f[23]), 1e-12 * std::fabs(e)) << "row " << k;
    eMin = std::min(eMin, e);
    eMax = std::max(eMax, e);
  }

  // The same bodies integrated by the plain formulas, with the energy at each row's step, and
  // the energy of positions after a step with velocities from before it.
  const double x0[] = {0.97000436, -0.97000436, 0}, y0[] = {-0.24308753, 0.24308753, 0};
  const double vx0[] = {0.466203685, 0.466203685, -0.93240737};
  const double vy0[] = {0.43236573, 0.43236573, -0.86473146};
  SimulationState s;
  test::LoadBodies(s, {{1, 1, x0[0] * 1000, y0[0] * 1000, 0, vx0[0], vy0[0], 0},
                       {1, 1, x0[1] * 1000, y0[1] * 1000, 0, vx0[1], vy0[1], 0},
                       {1, 1, x0[2] * 1000, y0[2] * 1000, 0, vx0[2], vy0[2], 0}});
  s.gravConst = 1000.0;
  s.timeStep = 0.1;
  test::Plain plain(s);
  const auto energy = [&plain](const double* vx, const double* vy) {
    double e = 0;
    for (int i = 0; i < 3; ++i) {
      e += 0.5 * (vx[i] * vx[i] + vy[i] * vy[i]);
      for (int j = i + 1; j < 3; ++j)
        e -= 1000.0 / std::hypot(plain.x[i] - plain.x[j], plain.y[i] - plain.y[j]);
    }
    return e;
  };
  double plainMin = INFINITY, plainMax = -INFINITY, mixedMin = INFINITY, mixedMax = -INFINITY;
  for (int step = 1; step <= 64000; ++step) {
    double vxBefore[3], vyBefore[3];
    std::copy(plain.vx, plain.vx + 3, vxBefore);
    std::copy(plain.vy, plain.vy + 3, vyBefore);
    plain.Step();
    if (step % 2000 != 0)
      continue;
    const double synchronous = energy(plain.vx, plain.vy), mixed = energy(vxBefore, vyBefore);
    plainMin = std::min(plainMin, synchronous);
    plainMax = std::max(plainMax, synchronous);
    mixedMin = std::min(mixedMin, mixed);
    mixedMax = std::max(mixedMax, mixed);
  }
  const double e0 = std::fabs(ParseJson(run.out)["E0"].get<double>());
  // The same bodies up to the last bits of the centre-of-mass velocity that the set-up removes.
  EXPECT_NEAR(eMax - eMin, plainMax - plainMin, 0.01 * (plainMax - plainMin));
  EXPECT_GT(mixedMax - mixedMin, 100 * (eMax - eMin)) << "the test would not see mixed rows";
  const Json result = ParseJson(run.out);
  EXPECT_EQ(result["dE"].get<double>(),
            (result["E"].get<double>() - result["E0"].get<double>()) / e0);
  EXPECT_LT(std::fabs(result["dE"].get<double>()), 1e-6);
}

// A run that stops by itself inside a step reports the step completed: velocities and
// accelerations of the positions it reached.
TEST(CliRun, AStoppedRunReportsOneInstant) {
  SimFileRecord fall = MakeRecord({{"Rock", "1E20", "1", "0", "0", "0", "0", "0", "0"},
                                   {"", "1E20", "1", "1000", "0", "0", "0", "0", "0"}});
  fall.timeStep = 5.0L;
  ScratchFolder folder;
  const Json result =
      ParseJson(RunCliWith({"run", folder.Write("f.sim", fall), "--steps", "1e7"}).out);
  ASSERT_EQ(result["stop"], "collision");

  SimulationState s;
  test::LoadBodies(s, {{1e20, 1000, -5e5, 0, 0, 0, 0, 0}, {1e20, 1000, 5e5, 0, 0, 0, 0, 0}});
  s.timeStep = 5.0;
  test::Plain plain(s);
  int steps = 0;
  do {
    plain.Step();
    ++steps;
  } while (std::fabs(plain.x[0] - plain.x[1]) >= 2000.0);
  EXPECT_EQ(result["steps"], steps);
  for (int body = 0; body < 2; ++body) {
    EXPECT_EQ(Bits(result["bodies"][body]["x"].get<double>()), Bits(plain.x[body]));
    EXPECT_EQ(Bits(result["bodies"][body]["vx"].get<double>()), Bits(plain.vx[body]));
    EXPECT_EQ(Bits(result["bodies"][body]["ax"].get<double>()), Bits(plain.ax[body]));
  }
}

// Rows at requested times: the step before each is shortened to land on it, then the run goes
// on with its own time step; the run ends at the last time. The states are those of the formulas
// with these step lengths.
TEST(CliRun, RowsAtExactTimes) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  const std::string times =
      folder.WriteBytes("times.txt", "# seconds\n25 1000\n\n0.5, 25 # again\n");
  const std::string fromAt = folder.File("at.csv"), fromFile = folder.File("file.csv");
  const CliResult at =
      RunCliWith({"run", file, "--dt", "10", "--at", "1000,0.5,25", "--csv", fromAt});
  ASSERT_EQ(at.code, 0) << at.err;
  const CliResult listed =
      RunCliWith({"run", file, "--dt", "10", "--times", times, "--csv", fromFile});
  ASSERT_EQ(listed.code, 0) << listed.err;
  EXPECT_EQ(test::FileText(fromAt), test::FileText(fromFile));

  const auto rows = test::CsvRows(test::FileText(fromAt));
  ASSERT_EQ(rows.size(), 5u);  // header, start, 0.5, 25, 1000
  test::Plain plain = SunEarthByHand();
  plain.dt = 10;
  for (size_t k = 2; k < rows.size(); ++k) {
    const double target = Number(rows[k][1]);
    while (plain.t + 10 <= target)
      plain.Step();
    if (plain.t != target) {
      plain.dt = target - plain.t;
      plain.Step();
      plain.dt = 10;
    }
    EXPECT_EQ(plain.t, target);
    EXPECT_EQ(rows[k][2], "10") << "the run's own time step in force again";
    EXPECT_EQ(Bits(rows[k][9]), Bits(plain.x[1])) << "at " << target;
    EXPECT_EQ(Bits(rows[k][13]), Bits(plain.vy[1])) << "at " << target;
  }
  EXPECT_EQ(rows[2][1], "0.5");
  EXPECT_EQ(rows[3][1], "25");
  EXPECT_EQ(rows[4][1], "1000");
  const Json result = ParseJson(at.out);
  EXPECT_EQ(result["time"], 1000.0);
  EXPECT_EQ(result["steps"], Number(rows[4][0]));
}

TEST(CliRun, RowsEveryNStepsAndAnExactEnd) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  const std::string csv = folder.File("rows.csv");
  const CliResult every = RunCliWith({"run", file, "--steps", "10", "--every", "3", "--csv", csv});
  ASSERT_EQ(every.code, 0) << every.err;
  std::vector<std::string> steps;
  for (const auto& row : test::CsvRows(test::FileText(csv)))
    steps.push_back(row[0]);
  EXPECT_EQ(steps, (std::vector<std::string>{"step", "0", "3", "6", "9"}));

  const CliResult exact =
      RunCliWith({"run", file, "--time", "99.5", "--exact", "--dt", "10", "--at", "42"});
  ASSERT_EQ(exact.code, 0) << exact.err;
  EXPECT_EQ(ParseJson(exact.out)["time"], 99.5);
  EXPECT_EQ(ParseJson(exact.out)["steps"], 11) << "0..40, 42, 52..92, 99.5";
}

// A saved state continues the run: the second half from the saved file ends where the whole run
// ends, to the rounding of the km texts and of the new set-up, with its time starting at 0.
TEST(CliRun, ASavedStateContinuesTheRun) {
  SimFileRecord record = test::SunEarthRecord();
  record.timeStep = 3600.0L;
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", record);
  const std::string saved = folder.File("half.sim");
  const Json whole = ParseJson(RunCliWith({"run", file, "--steps", "20000"}).out);
  const CliResult half = RunCliWith({"run", file, "--steps", "10000", "--save", saved});
  ASSERT_EQ(half.code, 0) << half.err;
  const CliResult rest = RunCliWith({"run", saved, "--steps", "10000"});
  ASSERT_EQ(rest.code, 0) << rest.err;
  const Json continued = ParseJson(rest.out);
  EXPECT_EQ(continued["time"], 10000 * 3600.0);
  for (const char* q : {"x", "y", "vx", "vy"}) {
    const auto relative = [q](const Json& j) {
      return j["bodies"][1][q].get<double>() - j["bodies"][0][q].get<double>();
    };
    EXPECT_NEAR(relative(continued), relative(whole), 1e-9 * std::fabs(relative(whole))) << q;
  }

  // The positions are stored in km with 17 significant digits; the rest of the page is kept.
  const Json info = ParseJson(RunCliWith({"info", saved}).out);
  const std::string x = info["bodies"][1]["position"][0];
  EXPECT_EQ(x.find('e'), 18u) << x;  // d.dddddddddddddddd
  EXPECT_NEAR(Number(x) * 1000.0, ParseJson(half.out)["bodies"][1]["x"].get<double>(), 1e-3);
  EXPECT_EQ(info["bodies"][1]["name"], "Earth");
  EXPECT_EQ(info["dt"], 3600.0);
}

TEST(CliRun, GravitationalConstantAndReproducibleRuns) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  const Json normal = ParseJson(RunCliWith({"run", file, "--steps", "0"}).out);
  const Json doubled =
      ParseJson(RunCliWith({"run", file, "--steps", "0", "--G", "13.348e-11"}).out);
  EXPECT_DOUBLE_EQ(doubled["Ep"].get<double>(), 2 * normal["Ep"].get<double>());
  EXPECT_DOUBLE_EQ(doubled["bodies"][0]["ax"].get<double>(),
                   2 * normal["bodies"][0]["ax"].get<double>());

  const std::vector<std::string> args = {"run",   file,      "--dt", "auto",  "--steps",
                                         "30000", "--every", "777",  "--csv", "-"};
  const CliResult first = RunCliWith(args), second = RunCliWith(args);
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, second.err);
}

TEST(CliRun, ProgressOnlyOnATerminal) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  for (const bool terminal : {false, true}) {
    std::istringstream in;
    std::ostringstream out, err;
    cli::Streams io{in, out, err, terminal, std::chrono::milliseconds(0)};
    ASSERT_EQ(cli::RunCli({"run", file, "--steps", "2e6"}, io), 0);
    if (terminal) {
      EXPECT_NE(err.str().find(" steps, t = "), std::string::npos) << err.str();
      EXPECT_NE(err.str().find(" steps/s"), std::string::npos) << err.str();
      EXPECT_EQ(err.str().substr(err.str().size() - 4), "\r\x1b[K") << "the line is cleared";
    } else {
      EXPECT_EQ(err.str(), "");
    }
  }
}

/// Runs the program itself with stdout and stderr to files; `signal` is sent after `wait`.
/// Returns the exit status or -1.
int RunProgramAndSignal(const std::vector<std::string>& args, const std::string& out,
                        const std::string& err, int signal, std::chrono::milliseconds wait) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(o, 1);
    ::dup2(e, 2);
    std::vector<char*> argv = {const_cast<char*>(KELVARA_CLI_PROGRAM)};
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(KELVARA_CLI_PROGRAM, argv.data());
    ::_exit(127);
  }
  std::this_thread::sleep_for(wait);
  ::kill(child, signal);
  int status = 0;
  for (int k = 0; k < 2000; ++k) {
    if (::waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return -1;
}

// Ctrl-C or SIGTERM ends a long run at its next step: complete CSV rows, the JSON with
// "interrupted", and exit 130.
TEST(CliRun, AnInterruptedRunWritesWhatItHas) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  for (const int signal : {SIGINT, SIGTERM}) {
    const std::string csv = folder.File("rows.csv"), out = folder.File("out.json");
    const int status =
        RunProgramAndSignal({"run", file, "--steps", "1e15", "--every", "100000", "--csv", csv},
                            out, folder.File("err.txt"), signal, std::chrono::milliseconds(700));
    EXPECT_EQ(status, cli::kExitInterrupted) << test::FileText(folder.File("err.txt"));
    const std::string text = test::FileText(csv);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto rows = test::CsvRows(text);
    ASSERT_GE(rows.size(), 3u) << "some rows after the start";
    for (const auto& row : rows)
      EXPECT_EQ(row.size(), rows[0].size());
    const Json result = ParseJson(test::FileText(out));
    EXPECT_EQ(result["stop"], "interrupted");
    EXPECT_GE(result["steps"].get<double>(), Number(rows.back()[0]));
    EXPECT_EQ(result["time"], result["steps"].get<double>());  // dt = 1 s
  }
}

}  // namespace
}  // namespace kelvara
