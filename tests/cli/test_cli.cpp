// kelvara-cli: its commands, exit codes and messages, and runs that agree bit for bit with the
// formulas computed independently from the file's texts.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "CliRun.h"
#include "PlainStep.h"
#include "ScopedFifo.h"
#include "SimFiles.h"
#include "cli/Cli.h"

namespace kelvara {
namespace {

using test::GridBody;
using test::MakeRecord;
using test::ScratchFolder;

using test::CliResult;
using test::RunCliWith;

/// The number after the occurrence-th `"key": ` in a JSON text.
double JsonNumber(const std::string& json, const std::string& key, int occurrence = 0) {
  size_t at = 0;
  for (int k = 0; k <= occurrence; ++k) {
    at = json.find("\"" + key + "\": ", at);
    if (at == std::string::npos)
      ADD_FAILURE() << "no " << key << " in " << json;
    if (at == std::string::npos)
      return NAN;
    at += key.size() + 4;
  }
  return std::strtod(json.c_str() + at, nullptr);
}

std::string JsonString(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\": \"");
  if (at == std::string::npos)
    return "<missing>";
  const size_t begin = at + key.size() + 5;
  return json.substr(begin, json.find('"', begin) - begin);
}

TEST(Cli, HelpAndUsageErrors) {
  const CliResult help = RunCliWith({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("kelvara-cli check FILE.sim"), std::string::npos);

  ScratchFolder folder;
  const std::string file = folder.Write("a.sim", test::SunEarthRecord());
  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  const Case cases[] = {
      {{}, "Usage"},
      {{"simulate", file}, "unknown command"},
      {{"check"}, "exactly one file"},
      {{"info", file, file}, "exactly one file"},
      {{"run", file}, "exactly one of --steps and --time"},
      {{"run", file, "--steps", "10", "--time", "5"}, "exactly one of --steps and --time"},
      {{"run", file, "--steps", "ten"}, "--steps needs a whole number"},
      {{"run", file, "--steps", "-3"}, "--steps needs a whole number"},
      {{"run", file, "--time"}, "unknown or incomplete option"},
      {{"run", file, "--steps", "1", "--dt", "0"}, "dt must be greater than 0."},
      {{"run", file, "--steps", "1", "--dt", "fast"}, "Invalid value for dt"},
      {{"run", file, "--steps", "1", "--frobnicate"}, "unknown or incomplete option"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCliWith(c.args);
    EXPECT_EQ(r.code, cli::kExitUsage) << c.errorPart;
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
  }
}

TEST(CliCheck, MessagesAndExitCodes) {
  ScratchFolder folder;
  struct Case {
    const char* what;
    SimFileRecord record;
    int code;
    const char* output;
  };
  SimFileRecord fastCm = test::SunEarthRecord();
  fastCm.cmVelText[1] = "-3.1e7";
  SimFileRecord manualScale = test::SunEarthRecord();
  manualScale.autoScale = false;
  manualScale.scaleText = "0";
  std::vector<Case> cases = {
      {"valid", test::SunEarthRecord(), 0, "OK\n"},
      {"zero mass",
       MakeRecord({{"A", "0", "1", "0", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "0", "0", "0"}}),
       1, "Mass must be greater than zero.\n"},
      {"too fast",
       MakeRecord({{"A", "1", "1", "0", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "3.00001E7", "0", "0"}}),
       1,
       "Speed is greater than 10% of speed of light.\nThe simulation will not give correct "
       "results.\nPlease decrease speed.\n"},
      {"relative prefix in row 1",
       MakeRecord({{"A", "1", "1", "P+5", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "0", "0", "0"}}),
       1, "Invalid number.\n"},
      {"overlap of unnamed bodies",
       MakeRecord({{"", "1", "1", "0", "0", "0", "0", "0", "0"},
                   {"", "1", "1", "1.5", "0", "0", "0", "0", "0"}}),
       1, "Body no 1 and Body no 2 are too close.\nIncrease distance or decrease radii.\n"},
      {"centre-of-mass speed", fastCm, 1, "vy is greater than 10% of speed of light\n"},
      {"zero scale", manualScale, 1, "Scale must be greater than zero.\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCliWith({"check", folder.Write("f.sim", c.record)});
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.out, c.output) << c.what;
  }
}

TEST(CliCheck, FilesThatCannotBeRead) {
  ScratchFolder folder;
  const auto bytes = EncodeSimFile(test::SunEarthRecord());
  std::string good(bytes.begin(), bytes.end());
  std::string badMagic = good;
  badMagic[3] = 'X';
  std::string elevenBodies = good;
  elevenBodies[8] = 11;
  std::string noBodies = good;
  noBodies[8] = 0;
  struct Case {
    const char* what;
    std::string bytes;
    const char* output;
  };
  const Case cases[] = {
      {"short", good.substr(0, 4000), "Unable to read file.\n"},
      {"one byte short", good.substr(0, 4933), "Unable to read file.\n"},
      {"wrong magic", badMagic, "Invalid file format.\n"},
      {"eleven bodies", elevenBodies, "Invalid file format.\n"},
      {"no bodies", noBodies, "Invalid file format.\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCliWith({"check", folder.WriteBytes("f.sim", c.bytes)});
    EXPECT_EQ(r.code, cli::kExitBadFile) << c.what;
    EXPECT_EQ(r.out, c.output) << c.what;
  }
  const CliResult missing = RunCliWith({"check", folder.File("missing.sim")});
  EXPECT_EQ(missing.code, cli::kExitBadFile);
  EXPECT_EQ(missing.out, "Unable to read file.\n");
}

TEST(CliInfo, PrintsTheRecord) {
  ScratchFolder folder;
  SimFileRecord record = test::SunEarthRecord();
  record.variableTimeStep = true;
  record.gravConst = 6.5e-11L;
  const CliResult r = RunCliWith({"info", folder.Write("f.sim", record)});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(JsonNumber(r.out, "bodyCount"), 2);
  EXPECT_NE(r.out.find("\"name\": [\"Sun\", \"Earth\"]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"mass\": [\"1,99E30\", \"5,98E24\"]"), std::string::npos);
  EXPECT_NE(r.out.find("\"variableTimeStep\": true"), std::string::npos);
  EXPECT_EQ(JsonNumber(r.out, "gravConst"), 6.5e-11);
  EXPECT_EQ(JsonNumber(r.out, "timeStep"), 1.0);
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

TEST(CliRun, AgreesBitForBitWithTheFormulas) {
  ScratchFolder folder;
  const std::string csv = folder.File("out.csv");
  const CliResult r = RunCliWith(
      {"run", folder.Write("f.sim", test::SunEarthRecord()), "--steps", "5000", "--csv", csv});
  ASSERT_EQ(r.code, 0) << r.err;
  test::Plain plain = SunEarthByHand();
  for (int k = 0; k < 5000; ++k)
    plain.Step();
  EXPECT_EQ(JsonNumber(r.out, "steps"), 5000);
  EXPECT_EQ(JsonString(r.out, "stop"), "none");
  EXPECT_EQ(JsonNumber(r.out, "timeStep"), 1.0);
  EXPECT_EQ(JsonNumber(r.out, "time"), plain.t);
  const char* keys[] = {"x", "y", "vx", "vy", "ax"};
  for (int body = 0; body < 2; ++body) {
    const double expected[] = {plain.x[body], plain.y[body], plain.vx[body], plain.vy[body],
                               plain.ax[body]};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(std::bit_cast<uint64_t>(JsonNumber(r.out, keys[k], body)),
                std::bit_cast<uint64_t>(expected[k]))
          << keys[k] << " of body " << body + 1;
    }
  }
  EXPECT_NE(r.out.find("\"name\": \"Earth\""), std::string::npos);

  // A header, the start, and the painting steps 2000 and 4000.
  std::ifstream in(csv);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "time,timeStep,x1,y1,z1,vx1,vy1,vz1,x2,y2,z2,vx2,vy2,vz2,Ek,Ep");
  EXPECT_EQ(lines[1].substr(0, 4), "0,1,");
  EXPECT_EQ(lines[2].substr(0, 5), "2000,");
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
    const double dt = JsonNumber(r.out, "timeStep");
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
       "Rock and Body 2 have collided!\\rSimulation terminated."},
      {"speed",
       fast,
       {"--time", "1e9"},
       "speed",
       "The speed has become greater than 10% of the speed of light!\\rMay be due to unrealistic "
       "values of some of the parameters.\\rSimulation terminated."},
      {"arithmetic",
       overflow,
       {"--steps", "5"},
       "arithmetic",
       "The program tried to perform an illegal floating point operation.\\rThe simulation rate "
       "(i.e. dt) may be too large,\\rthe distance between two bodies has become very large,\\ror "
       "you have entered implausible values for some of the parameters."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"run", folder.Write("f.sim", c.record)};
    args.insert(args.end(), c.limit.begin(), c.limit.end());
    const CliResult r = RunCliWith(args);
    ASSERT_EQ(r.code, 0) << c.what << r.err;
    EXPECT_EQ(JsonString(r.out, "stop"), c.stop) << c.what;
    EXPECT_EQ(JsonString(r.out, "message"), c.message) << c.what;
    EXPECT_EQ(r.out.find("\"collisionNames\": []") == std::string::npos,
              std::string(c.stop) == "collision")
        << r.out;
  }
  const CliResult r = RunCliWith({"run", folder.Write("f.sim", fall), "--steps", "10000000"});
  EXPECT_NE(r.out.find("\"collisionNames\": [\"Rock\", \"Body 2\"]"), std::string::npos);
  // The stopping step is counted: the simulated time is steps × dt.
  EXPECT_EQ(JsonNumber(r.out, "time"), JsonNumber(r.out, "steps") * 5.0);
}

TEST(CliRun, TimeLimitEndsAtTheFirstStepReachingIt) {
  ScratchFolder folder;
  const CliResult r = RunCliWith(
      {"run", folder.Write("f.sim", test::SunEarthRecord()), "--time", "99.5", "--dt", "10"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(JsonNumber(r.out, "steps"), 10);
  EXPECT_EQ(JsonNumber(r.out, "time"), 100.0);
}

// Every command refuses at once a file whose open or read would wait, as Open does.
TEST(CliFiles, SpecialFilesAreRefusedAtOnce) {
  ScratchFolder folder;
  struct Input {
    const char* what;
    bool fifo, holdWriter;
    std::string path;
  };
  const Input inputs[] = {
      {"FIFO without a writer", true, false, folder.File("quiet.sim")},
      {"FIFO whose writer stays open", true, true, folder.File("open.sim")},
      {"endless device", false, false, "/dev/zero"},
      {"folder", false, false, folder.File("")},
  };
  for (const Input& input : inputs) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"check"}, {"info"}, {"run", "--steps", "1"}}) {
      std::unique_ptr<test::ScopedFifo> fifo;
      if (input.fifo) {
        fifo = std::make_unique<test::ScopedFifo>(input.path, input.holdWriter);
        ASSERT_TRUE(fifo->Made()) << input.what;
      }
      std::vector<std::string> args = command;
      args.insert(args.begin() + 1, input.path);
      const CliResult r = RunCliWith(args);
      EXPECT_EQ(r.code, cli::kExitBadFile) << command[0] << ", " << input.what;
      EXPECT_NE((r.out + r.err).find("Unable to read file."), std::string::npos)
          << command[0] << ", " << input.what;
      if (fifo) {
        EXPECT_FALSE(fifo->Rescued()) << command[0] << " waited for the FIFO's writer";
      }
    }
  }
}

// An output that cannot be written ends the command with exit 74, the path, and no result.
TEST(CliRun, OutputsThatCannotBeWritten) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  for (const std::string& csv :
       {std::string("/dev/full"), folder.File("f.sim/rows.csv"), folder.File("")}) {
    const CliResult r = RunCliWith({"run", file, "--steps", "4000", "--csv", csv});
    EXPECT_EQ(r.code, cli::kExitIoError) << csv;
    EXPECT_NE(r.err.find("cannot write '" + csv + "'"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << csv;
  }
  struct stat full {};
  ASSERT_EQ(::stat("/dev/full", &full), 0);
  EXPECT_TRUE(S_ISCHR(full.st_mode));
}

// A disk that fills up while the rows are written: exit 74, and the old file stays as it was.
TEST(CliRun, AFullDiskKeepsTheOldCsv) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  const std::string csv = folder.WriteBytes("rows.csv", "old rows\n");
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 2000;  // the header and a few rows
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const CliResult r = RunCliWith({"run", file, "--steps", "2000000", "--csv", csv});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(r.code, cli::kExitIoError);
  EXPECT_EQ(r.err, "kelvara-cli run: cannot write '" + csv + "': Insufficient disk space.\n");
  EXPECT_EQ(r.out, "");
  std::ifstream in(csv);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old rows\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("")), {}), 2);
}

// The CSV never overwrites the simulation file, under whatever name it is given.
TEST(CliRun, TheInputIsNeverTheOutput) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  std::filesystem::create_symlink("f.sim", folder.File("link.sim"));
  std::filesystem::create_hard_link(file, folder.File("hard.sim"));
  const auto before = EncodeSimFile(test::SunEarthRecord());
  for (const std::string& csv :
       {file, folder.File("link.sim"), folder.File("hard.sim"), folder.File("./f.sim")}) {
    const CliResult r = RunCliWith({"run", file, "--steps", "10", "--csv", csv});
    EXPECT_EQ(r.code, cli::kExitUsage) << csv;
    EXPECT_NE(r.err.find("is the input file"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadSimFile(file).error, SimFileError::None);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            std::string(before.begin(), before.end()));
}

// A result that cannot be printed is no success.
TEST(Cli, AStandardOutputThatFailsIsAnError) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  for (const std::vector<std::string>& args : {std::vector<std::string>{"check", file},
                                               {"info", file},
                                               {"run", file, "--steps", "10"},
                                               {"--help"}}) {
    std::ostream broken(nullptr);  // every write fails
    std::ostringstream err;
    EXPECT_EQ(cli::RunCli(args, broken, err), cli::kExitIoError) << args[0];
    EXPECT_NE(err.str().find("cannot write the standard output"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace kelvara
