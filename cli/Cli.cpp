#include "cli/Cli.h"

#if KELVARA_HAVE_RENDER
#include "cli/Render.h"
#endif

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>

#include "cli/JsonWriter.h"
#include "cli/Simulation.h"
#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/RunControl.h"
#include "core/SimulationLoop.h"
#include "resources/BuildConfig.h"
#include "resources/ResourceStrings.h"
#include "setup/FileAccess.h"
#include "setup/HeadlessSetup.h"
#include "setup/PageRecord.h"
#include "setup/SimFile.h"

namespace kelvara::cli {
namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  kelvara-cli check FILE.sim\n"
    "      Runs the set-up checks as opening the file and pressing OK would. Prints OK (exit 0),\n"
    "      the first message (exit 1), or why the file cannot be read (exit 2).\n"
    "  kelvara-cli info FILE.sim\n"
    "      Prints the file's record as one JSON object.\n"
    "  kelvara-cli run FILE.sim (--steps N | --time SECONDS) [--csv OUT.csv] [--dt auto|SECONDS]\n"
    "      Sets the file up as OK would, starts it as Start would and runs N steps, or until the\n"
    "      simulated time reaches SECONDS, or until the run stops by itself. Prints the final\n"
    "      state as one JSON object. --csv writes one row at the start and one per painting step\n"
    "      (every 2000 steps). --dt sets the time step as the time-step dialog would: computed\n"
    "      from the bodies (auto) or fixed (seconds, at least 1e-20).\n"
#if KELVARA_HAVE_RENDER
    "  kelvara-cli render FILE.sim --steps N --out PAGE.png [--width W --height H]\n"
    "             [--pictures DIR]\n"
    "      Sets the file up as OK would, runs N steps painting the simulation page as the window\n"
    "      does (default drawing area 1200 x 800 pixels) and saves the page as a PNG image.\n"
    "      Body pictures are read from DIR (default: Pictures in the program's data folder:\n"
    "      beside the program, in ../share/kelvara, or in kelvara in the XDG data folders).\n"
#endif
    "  kelvara-cli --help\n"
    "  kelvara-cli --version\n";

std::string NumberText(double value) {
  if (!std::isfinite(value))
    return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

int CommandCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "kelvara-cli check: expected exactly one file\n" << kUsage;
    return kExitUsage;
  }
  Simulation sim;
  const int code = OpenAndSetUp(args[1], sim, out);
  if (code != kExitOk)
    return code;
  out << "OK\n";
  return FinishOutput(out, err, "check");
}

void WriteTextArray(JsonWriter& json, const char* key, const std::array<std::string, 10>& texts,
                    int count) {
  json.Key(key);
  json.BeginArray();
  for (int i = 0; i < count; ++i)
    json.String(texts[i]);
  json.EndArray();
}

int CommandInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "kelvara-cli info: expected exactly one file\n" << kUsage;
    return kExitUsage;
  }
  SimFileRecord r;
  if (!OpenFile(args[1], r, err))
    return kExitBadFile;
  const int n = r.bodyCount;
  JsonWriter json;
  json.BeginObject();
  json.Key("bodyCount");
  json.Integer(n);
  WriteTextArray(json, "name", r.name, n);
  WriteTextArray(json, "radius", r.radius, n);
  WriteTextArray(json, "mass", r.mass, n);
  WriteTextArray(json, "x", r.x, n);
  WriteTextArray(json, "y", r.y, n);
  WriteTextArray(json, "z", r.z, n);
  WriteTextArray(json, "vx", r.vx, n);
  WriteTextArray(json, "vy", r.vy, n);
  WriteTextArray(json, "vz", r.vz, n);
  const auto flag = [&json](const char* key, bool value) {
    json.Key(key);
    json.Bool(value);
  };
  const auto integer = [&json](const char* key, long long value) {
    json.Key(key);
    json.Integer(value);
  };
  const auto number = [&json](const char* key, long double value) {
    json.Key(key);
    json.Number(static_cast<double>(value));
  };
  const auto text = [&json](const char* key, const std::string& value) {
    json.Key(key);
    json.String(value);
  };
  flag("autoScale", r.autoScale);
  text("scale", r.scaleText);
  integer("centreBody", r.centreBody);
  flag("blackBackground", r.blackBackground);
  number("dtFactor", r.dtFactor);
  number("timeStep", r.timeStep);
  integer("projectionPlane", r.projectionPlane);
  text("viewDistance", r.viewDistanceText);
  text("viewAngle", r.viewAngleText);
  flag("showTime", r.showTime);
  flag("showStartPositions", r.showStartPositions);
  flag("showSpeeds", r.showSpeeds);
  flag("showAccelerations", r.showAccelerations);
  flag("showDistances", r.showDistances);
  flag("showEnergies", r.showEnergies);
  flag("showVelocityVectors", r.showVelocityVectors);
  flag("showAccelerationVectors", r.showAccelerationVectors);
  flag("showCentreOfMass", r.showCentreOfMass);
  flag("showCoordinateSystem", r.showCoordinateSystem);
  flag("showStellarBackground", r.showStellarBackground);
  flag("showGraphs", r.showGraphs);
  flag("variableTimeStep", r.variableTimeStep);
  flag("enlargeSmallBodies", r.enlargeSmallBodies);
  flag("timeInSeconds", r.timeInSeconds);
  text("cmVelX", r.cmVelText[0]);
  text("cmVelY", r.cmVelText[1]);
  text("cmVelZ", r.cmVelText[2]);
  integer("anchorCentreOfMass", r.anchorCentreOfMass);
  integer("anchorBody", r.anchorBody);
  integer("windowWidth", r.windowWidth);
  integer("windowHeight", r.windowHeight);
  json.Key("bodyColour");
  json.BeginArray();
  for (const uint32_t colour : r.bodyColour)
    json.Integer(colour);
  json.EndArray();
  flag("showTracks", r.showTracks);
  flag("showOrbitProjection", r.showOrbitProjection);
  flag("showIntermediatePositions", r.showIntermediatePositions);
  number("intermediateInterval", r.intermediateInterval);
  json.Key("showIntermediateFor");
  json.BeginArray();
  for (const bool shown : r.showIntermediateFor)
    json.Bool(shown);
  json.EndArray();
  number("gravConst", r.gravConst);
  flag("showHints", r.showHints);
  flag("connectingLines", r.connectingLines);
  json.EndObject();
  out << json.Text() << '\n';
  return FinishOutput(out, err, "info");
}

/// The runner's side of the loop's calls: CSV rows at painting steps, and the stop reports. A
/// row that cannot be written ends the run.
class RunnerHooks : public ReportingHooks {
 public:
  RunnerHooks(SimulationState& s, RunControl& control, ReplacingFile* csv)
      : ReportingHooks(s, control), csv_(csv) {}

  void WriteCsvHeader() {
    std::string line = "time,timeStep";
    for (int i = 1; i <= s_.bodyCount; ++i) {
      for (const char* q : {"x", "y", "z", "vx", "vy", "vz"})
        line += ',' + std::string(q) + std::to_string(i);
    }
    Write(line + ",Ek,Ep\n");
  }
  void WriteCsvRow() {
    std::string line = NumberText(s_.time) + ',' + NumberText(s_.timeStep);
    for (int i = 1; i <= s_.bodyCount; ++i) {
      for (const double v :
           {s_.posX[i], s_.posY[i], s_.posZ[i], s_.velX[i], s_.velY[i], s_.velZ[i]}) {
        line += ',' + NumberText(v);
      }
    }
    Write(line + ',' + NumberText(KineticEnergy(s_)) + ',' + NumberText(PotentialEnergy(s_)) +
          '\n');
  }

  void PaintStep() override { WriteCsvRow(); }

 private:
  void Write(const std::string& line) {
    if (csv_ != nullptr && !csv_->Write(line))
      EndRun();
  }

  ReplacingFile* csv_;
};

std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<uint64_t> ParseCount(const std::string& text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

int CommandRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> file, csvPath, dtText;
  std::optional<uint64_t> steps;
  std::optional<double> seconds;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--steps" && hasValue) {
      steps = ParseCount(args[++i]);
      if (!steps) {
        err << "kelvara-cli run: --steps needs a whole number of steps, not '" << args[i] << "'\n";
        return kExitUsage;
      }
    } else if (a == "--time" && hasValue) {
      seconds = ParseSeconds(args[++i]);
      if (!seconds) {
        err << "kelvara-cli run: --time needs a number of seconds, not '" << args[i] << "'\n";
        return kExitUsage;
      }
    } else if (a == "--csv" && hasValue) {
      csvPath = args[++i];
    } else if (a == "--dt" && hasValue) {
      dtText = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      err << "kelvara-cli run: unknown or incomplete option '" << a << "'\n" << kUsage;
      return kExitUsage;
    } else if (!file) {
      file = a;
    } else {
      err << "kelvara-cli run: more than one file given\n" << kUsage;
      return kExitUsage;
    }
  }
  if (!file || steps.has_value() == seconds.has_value()) {
    err << "kelvara-cli run: give one file and exactly one of --steps and --time\n" << kUsage;
    return kExitUsage;
  }
  if (csvPath) {
    if (const int code = CheckOutputIsNotInput(err, "run", *file, *csvPath); code != kExitOk)
      return code;
  }
  std::optional<double> fixedDt;
  if (dtText && *dtText != "auto") {
    fixedDt = ParseSeconds(*dtText);
    if (!fixedDt) {
      err << "kelvara-cli run: " << ResourceString(MessageId::InvalidDt) << '\n';
      return kExitUsage;
    }
    if (*fixedDt < 1e-20) {
      err << "kelvara-cli run: " << ResourceString(MessageId::DtNotPositive) << '\n';
      return kExitUsage;
    }
  }

  Simulation sim;
  SimulationState& s = sim.state;
  const int setUp = OpenAndSetUp(*file, sim, err);
  if (setUp != kExitOk)
    return setUp;

  // The time-step dialog's two choices.
  if (dtText && !fixedDt) {
    s.dtAutomatic = true;
  } else if (fixedDt) {
    s.dtAutomatic = false;
    s.timeStep = *fixedDt;
    s.variableTimeStep = false;
  }
  BeginRun(s);
  if (seconds && !(s.timeStep > 0.0)) {
    err << "kelvara-cli run: the time step is " << NumberText(s.timeStep)
        << " s, so the simulated time cannot reach " << NumberText(*seconds) << " s\n";
    return kExitUsage;
  }

  ReplacingFile csvFile;
  if (csvPath && !csvFile.Open(*csvPath))
    return CannotWrite(err, "run", *csvPath, csvFile.Error());
  RunControl control;
  RunnerHooks hooks(s, control, csvPath ? &csvFile : nullptr);
  hooks.WriteCsvHeader();
  hooks.WriteCsvRow();

  SimulationLoop loop(s, hooks, control);
  loop.SetLimits(steps.value_or(std::numeric_limits<uint64_t>::max()),
                 seconds.value_or(std::numeric_limits<double>::infinity()));
  control.Resume();
  loop.Run();
  if (csvPath && !csvFile.Commit())
    return CannotWrite(err, "run", *csvPath, csvFile.Error());

  JsonWriter json;
  json.BeginObject();
  json.Key("bodyCount");
  json.Integer(s.bodyCount);
  json.Key("steps");
  json.Integer(static_cast<long long>(loop.StepsTaken()));
  json.Key("time");
  json.Number(s.time);
  json.Key("timeStep");
  json.Number(s.timeStep);
  json.Key("stop");
  json.String(StopName(loop.LastStop()));
  json.Key("message");
  json.String(hooks.Message());
  json.Key("collisionNames");
  json.BeginArray();
  if (s.collided) {
    json.String(s.collisionName1);
    json.String(s.collisionName2);
  }
  json.EndArray();
  json.Key("bodies");
  json.BeginArray();
  for (int i = 1; i <= s.bodyCount; ++i) {
    json.BeginObject();
    json.Key("name");
    json.String(s.gridName[i]);
    const std::pair<const char*, double> values[] = {
        {"x", s.posX[i]},  {"y", s.posY[i]},  {"z", s.posZ[i]},
        {"vx", s.velX[i]}, {"vy", s.velY[i]}, {"vz", s.velZ[i]},
        {"ax", s.accX[i]}, {"ay", s.accY[i]}, {"az", s.accZ[i]}};
    for (const auto& [key, value] : values) {
      json.Key(key);
      json.Number(value);
    }
    json.EndObject();
  }
  json.EndArray();
  json.Key("Ek");
  json.Number(KineticEnergy(s));
  json.Key("Ep");
  json.Number(PotentialEnergy(s));
  json.Key("E");
  json.Number(TotalEnergy(s));
  json.EndObject();
  out << json.Text() << '\n';
  return FinishOutput(out, err, "run");
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return FinishOutput(out, err, "--help");
  }
  if (command == "--version") {
    out << "kelvara-cli " << kProgramVersion << '\n';
    return kExitOk;
  }
  if (command == "check")
    return CommandCheck(args, out, err);
  if (command == "info")
    return CommandInfo(args, out, err);
  if (command == "run")
    return CommandRun(args, out, err);
#if KELVARA_HAVE_RENDER
  if (command == "render")
    return CommandRender(args, out, err);
#endif
  err << "kelvara-cli: unknown command '" << command << "'\n" << kUsage;
  return kExitUsage;
}

}  // namespace kelvara::cli
