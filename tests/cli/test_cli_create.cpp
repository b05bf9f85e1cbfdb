// kelvara-cli create: simulation files made from JSON descriptions, checked as OK checks the
// Parameters page and written as Save writes them; `info` and `create` undo each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliJson.h"
#include "CliRun.h"
#include "SimFiles.h"
#include "cli/Cli.h"
#include "cli/RecordJson.h"

namespace kelvara {
namespace {

using test::CliResult;
using test::Json;
using test::ParseJson;
using test::RunCliWith;
using test::ScratchFolder;

/// Every simulation file of the source tree (build folders aside).
std::vector<std::filesystem::path> TreeSimulationFiles() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path root = KELVARA_SOURCE_DIR;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name == ".git"))
      it.disable_recursion_pending();
    else if (it->is_regular_file() && it->path().extension() == ".sim")
      files.push_back(it->path());
  }
  return files;
}

// `info` then `create` gives the same file, byte for byte, for every file in the tree and for a
// record with a distinct value in every field, whether OK would accept its page or not.
TEST(CliCreate, InfoThenCreateGivesTheSameFile) {
  ScratchFolder folder;
  std::vector<std::filesystem::path> files = TreeSimulationFiles();
  ASSERT_GE(files.size(), 3u);
  files.push_back(folder.Write("sample.sim", test::SampleRecord()));
  SimFileRecord odd = test::SampleRecord();
  odd.projectionPlane = 7;
  odd.anchorBody = -2;
  odd.bodyColour[4] = 0x80000005u;
  odd.timeStep = 1e-300L;
  odd.dtFactor = -0.0L;
  odd.intermediateInterval = std::numeric_limits<long double>::infinity();
  odd.name[0] = "Tab\tquote\" \xE2\x82\xAC";
  files.push_back(folder.Write("odd.sim", odd));
  for (const std::filesystem::path& file : files) {
    const CliResult info = RunCliWith({"info", file.string()});
    ASSERT_EQ(info.code, 0) << file << info.err;
    const std::string description = folder.WriteBytes("bodies.json", info.out);
    const std::string made = folder.File("made.sim");
    const CliResult create = RunCliWith({"create", description, "--out", made});
    ASSERT_EQ(create.code, 0) << file << create.err;
    // The record as the program stores it: for every file the program wrote, the file itself.
    // (Hand-made fuzzing seeds also carry bytes that no field holds, and one a tail after the
    // record; those the record cannot keep.)
    const SimFileReadResult original = ReadSimFile(file);
    ASSERT_EQ(original.error, SimFileError::None) << file;
    const auto stored = EncodeSimFile(original.record);
    EXPECT_TRUE(test::FileText(made) == std::string(stored.begin(), stored.end())) << file;
  }
}

// What a description leaves out takes the values of a new window; lengths may be given in
// metres; the file runs as the same bodies typed into the grid would.
TEST(CliCreate, ADescriptionWithDefaultsAndSiUnits) {
  ScratchFolder folder;
  const std::string description = folder.WriteBytes("sun-earth.json", R"({
    "units": "SI",
    "bodies": [
      {"name": "Sun", "mass": 1.989e30, "radius": 6.96e8},
      {"name": "Earth", "mass": "5.972e24", "radius": 6371000,
       "position": [1.496e11, 0, 0], "velocity": [0, 29780, 0], "colour": "#00ff80"}
    ],
    "dt": 3600,
    "show": {"speeds": true}
  })");
  const std::string made = folder.File("sun-earth.sim");
  const CliResult create = RunCliWith({"create", description, "--out", made});
  ASSERT_EQ(create.code, 0) << create.err;
  EXPECT_EQ(create.out, "");
  const SimFileReadResult read = ReadSimFile(made);
  ASSERT_EQ(read.error, SimFileError::None);
  const SimFileRecord& r = read.record;
  EXPECT_EQ(r.bodyCount, 2);
  EXPECT_EQ(r.mass[0], "1.989e+30");
  EXPECT_EQ(r.radius[0], "696000");
  EXPECT_EQ(r.x[1], "149600000");
  EXPECT_EQ(r.vy[1], "29780");
  EXPECT_EQ(r.x[0], "") << "left out: empty, as in a new window's grid";
  EXPECT_EQ(r.bodyColour[1], 0x0080FF00u) << "#rrggbb as 0x00BBGGRR";
  EXPECT_TRUE(r.showSpeeds);
  EXPECT_EQ(r.timeStep, 3600.0L);
  // The rest as a new window saves it.
  SimFileRecord expected = cli::NewWindowRecord();
  EXPECT_EQ(r.gravConst, expected.gravConst);
  EXPECT_EQ(r.dtFactor, expected.dtFactor);
  EXPECT_EQ(r.bodyColour[0], expected.bodyColour[0]);
  EXPECT_EQ(r.autoScale, expected.autoScale);
  EXPECT_EQ(r.showTime, expected.showTime);
  EXPECT_EQ(r.showIntermediateFor, expected.showIntermediateFor);

  const CliResult typed = RunCliWith({"run",
                                      folder.Write("typed.sim",
                                                   [&] {
                                                     SimFileRecord t = expected;
                                                     t.bodyCount = 2;
                                                     t.name = {"Sun", "Earth"};
                                                     t.mass = {"1.989e30", "5.972e24"};
                                                     t.radius = {"696000", "6371"};
                                                     t.x = {"0", "1.496e8"};
                                                     t.vy = {"0", "29780"};
                                                     t.timeStep = 3600.0L;
                                                     return t;
                                                   }()),
                                      "--steps", "5000"});
  const CliResult fromDescription = RunCliWith({"run", made, "--steps", "5000"});
  ASSERT_EQ(fromDescription.code, 0) << fromDescription.err;
  EXPECT_EQ(ParseJson(fromDescription.out)["bodies"], ParseJson(typed.out)["bodies"]);
}

// A description that OK would refuse gives the check's message with the row and column or the
// field, exit 1, and no file; one that is no description names the field that is wrong.
TEST(CliCreate, RefusedDescriptionsNameTheFieldAndWriteNothing) {
  const std::string bodies = R"("bodies": [{"mass": 1, "radius": 1},
                                         {"mass": 1, "radius": 1, "position": [10, 0, 0]}])";
  struct Case {
    const char* what;
    std::string json;
    int code;
    std::string message;  // after "kelvara-cli create: BODIES: "
  };
  const std::string fifty1(51, 'x');
  const Case cases[] = {
      {"the grid's check",
       R"({"bodies": [{"mass": 1, "radius": 1}, {"mass": 1, "radius": 1,
           "position": [10, 0, 0], "velocity": ["1,2,3", 0, 0]}]})",
       1, "row 2, vx: Invalid number."},
      {"a mass of zero", R"({"bodies": [{"mass": 0, "radius": 1}, {"mass": 1, "radius": 1}]})", 1,
       "row 1, m: Mass must be greater than zero."},
      {"overlap", R"({"bodies": [{"name": "A", "mass": 1, "radius": 1},
                                {"name": "B", "mass": 1, "radius": 1}]})",
       1, "A and B are too close. Increase distance or decrease radii."},
      {"a page field", "{" + bodies + R"(, "projection": "3D", "view3D": {"distance": 20}})", 1,
       "view3D.distance: View distance must be in the interval 0.2 to 10."},
      {"G", "{" + bodies + R"(, "G": "strong"})", 1, "G: Invalid value for G."},
      {"dt", "{" + bodies + R"(, "dt": 0})", 1, "dt: dt must be greater than 0."},
      {"unknown field", "{" + bodies + R"(, "gravity": 1})", 1, "gravity: unknown field"},
      {"unknown body field", R"({"bodies": [{"mass": 1, "radius": 1, "speed": 3},
                                            {"mass": 1, "radius": 1}]})",
       1, "body 1.speed: unknown field"},
      {"wrong type", "{" + bodies + R"(, "show": {"tracks": "yes"}})", 1,
       "show.tracks: expected true or false"},
      {"one body", R"({"bodies": [{"mass": 1, "radius": 1}]})", 1,
       "bodies: expected 2 to 10 bodies"},
      {"colour", "{" + bodies + R"(, "centreOfMass": {"colour": "red"}})", 1,
       "centreOfMass.colour: expected a colour \"#rrggbb\" or a whole number 0x00BBGGRR"},
      {"projection", "{" + bodies + R"(, "projection": "side"})", 1,
       R"(projection: expected one of "xy", "xz", "yz", "3D")"},
      {"long name", R"({"bodies": [{"name": ")" + fifty1 + R"(", "mass": 1, "radius": 1},
                                  {"mass": 1, "radius": 1}]})",
       1, "body 1.name: a text longer than 50 characters does not fit into the file"},
      {"not JSON", "{" + bodies, 2, "parse error"},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    const std::string description = folder.WriteBytes("bodies.json", c.json);
    const std::string made = folder.File("made.sim");
    const CliResult r = RunCliWith({"create", description, "--out", made});
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.err.rfind("kelvara-cli create: " + description + ": " + c.message, 0), 0u)
        << c.what << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(made)) << c.what;
  }
}

}  // namespace
}  // namespace kelvara
