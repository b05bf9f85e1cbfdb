// kelvara-cli: its commands, the conventions of its command line (help, version, standard input
// and output, numbers), its exit codes, and its messages, which name the file and the field.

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

#include "CliJson.h"
#include "CliRun.h"
#include "ScopedFifo.h"
#include "SimFiles.h"
#include "cli/Cli.h"
#include "cli/Commands.h"

namespace kelvara {
namespace {

using test::GridBody;
using test::MakeRecord;
using test::ScratchFolder;

using test::CliResult;
using test::RunCliWith;

using test::Json;
using test::ParseJson;

// Each command must appear in the help on its own line, indented two spaces. render is listed only
// in builds with KELVARA_HAVE_RENDER. rfind at position 0 checks that the version output starts
// with the tool's name.
TEST(Cli, HelpVersionAndUsageErrors) {
  const CliResult help = RunCliWith({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: kelvara-cli"), std::string::npos) << help.out;
#if KELVARA_HAVE_RENDER
  for (const char* command : {"check", "info", "create", "run", "render"})
#else
  for (const char* command : {"check", "info", "create", "run"})
#endif
    EXPECT_NE(help.out.find(std::string("\n  ") + command), std::string::npos) << command;
  const CliResult version = RunCliWith({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("kelvara-cli ", 0), 0u) << version.out;

  ScratchFolder folder;
  const std::string file = folder.Write("a.sim", test::SunEarthRecord());
  // Every case is a misuse of the command line. Each must exit with kExitUsage, and the error text
  // must contain the fragment; a fragment may be only part of the message.
  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  const Case cases[] = {
      {{}, "Usage"},
      {{"simulate", file}, "unknown command 'simulate'"},
      {{"check"}, "FILE is required"},
      {{"info", file, file}, "not expected"},
      {{"run", file}, "give --steps, --time, --at or --times"},
      {{"run", file, "--steps", "10", "--time", "5"}, "excludes --time"},
      {{"run", file, "--steps", "ten"}, "--steps needs a whole number of steps, not 'ten'"},
      {{"run", file, "--steps", "-3"}, "--steps needs a whole number of steps, not '-3'"},
      {{"run", file, "--steps", "1.5"}, "not '1.5'"},
      {{"run", file, "--time", "soon"}, "--time needs a number of seconds, not 'soon'"},
      {{"run", file, "--exact", "--steps", "5"}, "--exact requires --time"},
      {{"run", file, "--time"}, "--time"},
      {{"run", file, "--steps", "1", "--dt", "0"}, "--dt: dt must be greater than 0."},
      {{"run", file, "--steps", "1", "--dt", "fast"}, "--dt: Invalid value for dt"},
      {{"run", file, "--steps", "1", "--G", "big"}, "--G: Invalid value for G."},
      {{"run", file, "--steps", "1", "--G", "0", "--dt", "auto"},
       "--dt: dt cannot be computed automatically when G is zero or negative."},
      {{"run", file, "--steps", "1", "--G", "-1E-11", "--dt", "auto"},
       "--dt: dt cannot be computed automatically when G is zero or negative."},
      {{"run", file, "--steps", "1", "--every", "0"}, "--every needs a whole number"},
      {{"run", file, "--at", "1,x"}, "--at needs a number of seconds, not 'x'"},
      {{"run", file, "--at", "-1"}, "not '-1'"},
      {{"run", file, "--steps", "1", "--csv", "-", "--json", "-"},
       "--json and --csv cannot both go to the standard output"},
      {{"run", file, "--steps", "1", "--frobnicate"}, "--frobnicate"},
      {{"create", file}, "--out is required"},
  };
  // The fragment is also streamed with the exit-code check, so a failure names the case.
  for (const Case& c : cases) {
    const CliResult r = RunCliWith(c.args);
    EXPECT_EQ(r.code, cli::kExitUsage) << c.errorPart;
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
  }
}

TEST(Cli, EachCommandHasItsOwnHelp) {
  struct Case {
    const char* command;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
    {"check", {"kelvara-cli check", "FILE"}},
    {"info", {"kelvara-cli info", "create reads back"}},
    {"create", {"kelvara-cli create", "BODIES", "--out"}},
    {"run",
     {"kelvara-cli run", "--every", "--at", "--times", "--exact", "--save", "bit for bit", "SI"}},
#if KELVARA_HAVE_RENDER
    {"render", {"kelvara-cli render", "--seed", "--width"}},
#endif
  };
  // Each command's --help must exit with 0 and contain every listed part.
  for (const Case& c : cases) {
    const CliResult r = RunCliWith({c.command, "--help"});
    EXPECT_EQ(r.code, 0) << c.command;
    for (const char* part : c.parts)
      EXPECT_NE(r.out.find(part), std::string::npos) << c.command << " help lacks " << part;
  }
}

TEST(Cli, NumbersOfStepsAndSeconds) {
  struct Count {
    const char* text;
    std::optional<uint64_t> value;
  };
  // Whole numbers are also accepted in exponent form when the value is whole, so 2.5e3 gives 2500.
  // 18446744073709551615 is the largest uint64_t and is accepted. 1e20 is above it and is refused,
  // as are fractions, negatives, the empty text and a trailing space.
  const Count counts[] = {
      {"2000", 2000},
      {"1e6", 1000000},
      {"2.5e3", 2500},
      {"1E3", 1000},
      {"18446744073709551615", UINT64_MAX},
      {"1.5", std::nullopt},
      {"-1", std::nullopt},
      {"1e20", std::nullopt},
      {"", std::nullopt},
      {"12 ", std::nullopt},
  };
  for (const Count& c : counts)
    EXPECT_EQ(cli::ParseCount(c.text), c.value) << c.text;
  EXPECT_EQ(cli::ParseSeconds("1.5e3"), 1500.0);
  // ParseSeconds takes only a point as the decimal mark, and it refuses infinity.
  EXPECT_EQ(cli::ParseSeconds("1,5"), std::nullopt) << "a comma is no decimal point here";
  EXPECT_EQ(cli::ParseSeconds("inf"), std::nullopt);
}

TEST(CliCheck, MessagesNameTheFileAndTheField) {
  ScratchFolder folder;
  struct Case {
    const char* what;
    SimFileRecord record;
    int code;
    const char* message;  // after "kelvara-cli check: FILE: "
  };
  // cmVelText[1] holds vy, as the expected message shows.
  SimFileRecord fastCm = test::SunEarthRecord();
  fastCm.cmVelText[1] = "-3.1e7";
  SimFileRecord manualScale = test::SunEarthRecord();
  manualScale.autoScale = false;
  manualScale.scaleText = "0";
  SimFileRecord badAngle = test::SunEarthRecord();
  badAngle.projectionPlane = 4;
  badAngle.viewAngleText = "steep";
  // Messages name the row, counted from 1, and the field. 3.00001E7 m/s is just above a tenth of
  // the speed of light, about 2.998E7. Unnamed bodies are called "Body no N".
  std::vector<Case> cases = {
      {"zero mass",
       MakeRecord({{"A", "0", "1", "0", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "0", "0", "0"}}),
       1, "row 1, m: Mass must be greater than zero."},
      {"too fast",
       MakeRecord({{"A", "1", "1", "0", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "3.00001E7", "0", "0"}}),
       1,
       "row 2, vx: Speed is greater than 10% of speed of light. The simulation will not give "
       "correct results. Please decrease speed."},
      {"not a number",
       MakeRecord({{"A", "1", "1", "0", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "1,2,3", "0", "0"}}),
       1, "row 2, vx: Invalid number."},
      {"relative prefix in row 1",
       MakeRecord({{"A", "1", "1", "P+5", "0", "0", "0", "0", "0"},
                   {"B", "1", "1", "10", "0", "0", "0", "0", "0"}}),
       1, "row 1, x: Invalid number."},
      {"overlap of unnamed bodies",
       MakeRecord({{"", "1", "1", "0", "0", "0", "0", "0", "0"},
                   {"", "1", "1", "1.5", "0", "0", "0", "0", "0"}}),
       1, "Body no 1 and Body no 2 are too close. Increase distance or decrease radii."},
      {"centre-of-mass speed", fastCm, 1,
       "centreOfMass.velocity: vy is greater than 10% of speed of light"},
      {"zero scale", manualScale, 1, "scale.windowWidth: Scale must be greater than zero."},
      {"3D view angle", badAngle, 1, "view3D.angle: Invalid number in view angle field."},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same f.sim, so every run reads only the current record.
    const std::string file = folder.Write("f.sim", c.record);
    const CliResult r = RunCliWith({"check", file});
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_EQ(r.err, "kelvara-cli check: " + file + ": " + c.message + "\n") << c.what;
  }

  // A warning does not refuse the file; it is shown as a warning before OK.
  SimFileRecord smallScale = test::SunEarthRecord();
  smallScale.autoScale = false;
  smallScale.scaleText = "1000";
  const std::string file = folder.Write("w.sim", smallScale);
  const CliResult warned = RunCliWith({"check", file});
  EXPECT_EQ(warned.code, 0);
  EXPECT_EQ(warned.out, "OK\n");
  EXPECT_EQ(warned.err, "kelvara-cli check: " + file +
                            ": warning: The chosen scale was too small. It has been increased.\n");
}

TEST(CliCheck, FilesThatCannotBeRead) {
  ScratchFolder folder;
  // Each case starts from a good encoding. Truncated data gives "Unable to read file."; altered
  // bytes give "Invalid file format."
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
    const char* message;
  };
  const Case cases[] = {
      {"short", good.substr(0, 4000), "Unable to read file."},
      {"one byte short", good.substr(0, 4933), "Unable to read file."},
      {"wrong magic", badMagic, "Invalid file format."},
      {"eleven bodies", elevenBodies, "Invalid file format."},
      {"no bodies", noBodies, "Invalid file format."},
  };
  for (const Case& c : cases) {
    const std::string file = folder.WriteBytes("f.sim", c.bytes);
    const CliResult r = RunCliWith({"check", file});
    EXPECT_EQ(r.code, cli::kExitBadFile) << c.what;
    EXPECT_EQ(r.err, "kelvara-cli check: " + file + ": " + c.message + "\n") << c.what;
  }
  // A file that does not exist is reported like a short one.
  const CliResult missing = RunCliWith({"check", folder.File("missing.sim")});
  EXPECT_EQ(missing.code, cli::kExitBadFile);
  EXPECT_NE(missing.err.find("missing.sim: Unable to read file."), std::string::npos);
}

TEST(CliInfo, PrintsTheRecord) {
  ScratchFolder folder;
  SimFileRecord record = test::SunEarthRecord();
  record.variableTimeStep = true;
  record.gravConst = 6.5e-11L;
  // info prints JSON. Body texts keep the file's own comma decimals, while G, dt and the switches
  // come out as JSON numbers and booleans.
  const CliResult r = RunCliWith({"info", folder.Write("f.sim", record)});
  ASSERT_EQ(r.code, 0) << r.err;
  const Json info = ParseJson(r.out);
  ASSERT_EQ(info["bodies"].size(), 2u);
  EXPECT_EQ(info["bodies"][0]["name"], "Sun");
  EXPECT_EQ(info["bodies"][1]["mass"], "5,98E24") << "the text as the file holds it";
  EXPECT_EQ(info["bodies"][1]["position"], Json({"1,495E8", "0", "0"}));
  EXPECT_EQ(info["variableDt"], true);
  EXPECT_EQ(info["G"], 6.5e-11);
  EXPECT_EQ(info["dt"], 1.0);
  EXPECT_EQ(info["check"], true);
  EXPECT_EQ(info["projection"], "xy");
}

// Every command reads the simulation file from standard input when it is "-", and writes the
// CSV or the file it makes to standard output.
TEST(Cli, StandardInputAndOutput) {
  const auto bytes = EncodeSimFile(test::SunEarthRecord());
  const std::string file(bytes.begin(), bytes.end());

  const CliResult check = test::RunCliWithInput({"check", "-"}, file);
  EXPECT_EQ(check.code, 0) << check.err;
  EXPECT_EQ(check.out, "OK\n");
  // An unreadable input from standard input is named "standard input" in the message.
  const CliResult unreadable = test::RunCliWithInput({"check", "-"}, "TRELKON");
  EXPECT_EQ(unreadable.code, cli::kExitBadFile);
  EXPECT_EQ(unreadable.err, "kelvara-cli check: standard input: Unable to read file.\n");

  const CliResult info = test::RunCliWithInput({"info", "-"}, file);
  ASSERT_EQ(info.code, 0) << info.err;
  // info's JSON fed to create must give back the same bytes, which shows the two commands are
  // inverses.
  const CliResult created = test::RunCliWithInput({"create", "-", "--out", "-"}, info.out);
  ASSERT_EQ(created.code, 0) << created.err;
  EXPECT_EQ(created.out, file) << "info, then create, through the standard streams";

  // The CSV on standard output; the final JSON then goes to standard error.
  const CliResult run = test::RunCliWithInput({"run", "-", "--steps", "4000", "--csv", "-"}, file);
  ASSERT_EQ(run.code, 0) << run.err;
  // Rows are the header, the start, and steps 2000 and 4000. The JSON goes to standard error
  // because standard output carries the CSV.
  EXPECT_EQ(test::CsvRows(run.out).size(), 4u) << "header, start, steps 2000 and 4000";
  EXPECT_EQ(ParseJson(run.err)["steps"], 4000);
}

// Every command refuses at once a file whose open or read would wait, as Open does.
TEST(CliFiles, SpecialFilesAreRefusedAtOnce) {
  ScratchFolder folder;
  struct Input {
    const char* what;
    bool fifo, holdWriter;
    std::string path;
  };
  // Each input is tried with check, info and run. Two inputs are FIFOs, one with no writer and one
  // whose writer stays open, plus an endless device and a folder.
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
      // The path goes right after the command name, before any options.
      args.insert(args.begin() + 1, input.path);
      const CliResult r = RunCliWith(args);
      EXPECT_EQ(r.code, cli::kExitBadFile) << command[0] << ", " << input.what;
      EXPECT_NE((r.out + r.err).find("Unable to read file."), std::string::npos)
          << command[0] << ", " << input.what;
      if (fifo) {
        // A Rescued FIFO means the command blocked and had to be released by ScopedFifo.
        EXPECT_FALSE(fifo->Rescued()) << command[0] << " waited for the FIFO's writer";
      }
    }
  }
}

// An output that cannot be written ends the command with exit 74, the path, and no result.
TEST(CliRun, OutputsThatCannotBeWritten) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  // Three outputs cannot be written: a full device, a path below a regular file, and a folder.
  for (const std::string& csv :
       {std::string("/dev/full"), folder.File("f.sim/rows.csv"), folder.File("")}) {
    const CliResult r = RunCliWith({"run", file, "--steps", "4000", "--csv", csv});
    EXPECT_EQ(r.code, cli::kExitIoError) << csv;
    EXPECT_NE(r.err.find("cannot write '" + csv + "'"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << csv;
  }
  struct stat full {};
  // stat confirms that /dev/full is a character device on this machine, so the first case used the
  // real full device.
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
  // SIGXFSZ is ignored so that going past RLIMIT_FSIZE makes the write fail instead of ending the
  // process.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // The limit is lowered to 2000 bytes, and 2000000 steps produce far more rows than that.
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
  // Exactly two entries remain, f.sim and rows.csv, so no partial output file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("")), {}), 2);
}

// The CSV never overwrites the simulation file, under whatever name it is given.
TEST(CliRun, TheInputIsNeverTheOutput) {
  ScratchFolder folder;
  const std::string file = folder.Write("f.sim", test::SunEarthRecord());
  std::filesystem::create_symlink("f.sim", folder.File("link.sim"));
  std::filesystem::create_hard_link(file, folder.File("hard.sim"));
  const auto before = EncodeSimFile(test::SunEarthRecord());
  // The plain path, a symbolic link, a hard link and a "./" path all name the input file. Each
  // must be refused with kExitUsage.
  for (const std::string& csv :
       {file, folder.File("link.sim"), folder.File("hard.sim"), folder.File("./f.sim")}) {
    const CliResult r = RunCliWith({"run", file, "--steps", "10", "--csv", csv});
    EXPECT_EQ(r.code, cli::kExitUsage) << csv;
    EXPECT_NE(r.err.find("is the input file"), std::string::npos) << r.err;
  }
  // The input still reads without error and keeps its original bytes.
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
    // A stream with no buffer sets badbit on every write. RunCli is called directly with it, and
    // even --help must report kExitIoError.
    std::ostream broken(nullptr);  // every write fails
    std::ostringstream err;
    EXPECT_EQ(cli::RunCli(args, broken, err), cli::kExitIoError) << args[0];
    EXPECT_NE(err.str().find("cannot write the standard output"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace kelvara
