#include "cli/Render.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include "cli/Cli.h"
#include "cli/JsonWriter.h"
#include "cli/Simulation.h"
#include "core/RunCommands.h"
#include "resources/DataFolder.h"
#include "setup/FileAccess.h"
#include "view/SimulationPage.h"

namespace kelvara::cli {
namespace {

constexpr const char* kRenderUsage =
    "Usage: kelvara-cli render FILE.sim --steps N --out PAGE.png [--width W --height H]\n"
    "                          [--pictures DIR] [--seed S]\n";
constexpr int kDefaultWidth = 1200;    ///< [px]
constexpr int kDefaultHeight = 800;    ///< [px]
constexpr int kLargestSide = 20000;    ///< [px]
constexpr int kWindowFrameWidth = 16;  ///< the window's client area is this much wider [px]

/// The painting step the window's worker has the main thread run, with the window's reports.
class RenderHooks : public ReportingHooks {
 public:
  RenderHooks(SimulationState& s, RunControl& control, SimulationPage& page, ViewSettings& view)
      : ReportingHooks(s, control), page_(page), view_(view) {}

  void PaintStep() override {
    if (view_.perspective)
      page_.PaintStep3D(s_, view_);
    else
      page_.PaintStep2D(s_, view_);
  }

 private:
  SimulationPage& page_;
  ViewSettings& view_;
};

template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

struct RenderOptions {
  std::string file, out, pictures;
  uint64_t steps = 0;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  uint32_t starSeed = 0;  ///< 0: a new stellar background at each render
};

/// Reads the options; prints what is wrong and returns false on a usage error.
bool ParseOptions(const std::vector<std::string>& args, RenderOptions& o, std::ostream& err) {
  bool haveSteps = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--steps" && hasValue) {
      const auto steps = ParseWhole<uint64_t>(args[++i]);
      if (!steps) {
        err << "kelvara-cli render: --steps needs a whole number of steps, not '" << args[i]
            << "'\n";
        return false;
      }
      o.steps = *steps;
      haveSteps = true;
    } else if ((a == "--width" || a == "--height") && hasValue) {
      const auto size = ParseWhole<int>(args[++i]);
      if (!size || *size < 1 || *size > kLargestSide) {
        err << "kelvara-cli render: " << a << " needs a number of pixels from 1 to " << kLargestSide
            << ", not '" << args[i] << "'\n";
        return false;
      }
      (a == "--width" ? o.width : o.height) = *size;
    } else if (a == "--out" && hasValue) {
      o.out = args[++i];
    } else if (a == "--pictures" && hasValue) {
      o.pictures = args[++i];
    } else if (a == "--seed" && hasValue) {
      const auto seed = ParseWhole<uint32_t>(args[++i]);
      if (!seed || *seed == 0) {
        err << "kelvara-cli render: --seed needs a whole number from 1 to 4294967295, not '"
            << args[i] << "'\n";
        return false;
      }
      o.starSeed = *seed;
    } else if (!a.empty() && a[0] == '-') {
      err << "kelvara-cli render: unknown or incomplete option '" << a << "'\n" << kRenderUsage;
      return false;
    } else if (o.file.empty()) {
      o.file = a;
    } else {
      err << "kelvara-cli render: more than one file given\n" << kRenderUsage;
      return false;
    }
  }
  if (o.file.empty() || !haveSteps || o.out.empty()) {
    err << "kelvara-cli render: give one file, --steps and --out\n" << kRenderUsage;
    return false;
  }
  return true;
}

}  // namespace

int CommandRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RenderOptions o;
  if (!ParseOptions(args, o, err))
    return kExitUsage;
  if (const int code = CheckOutputIsNotInput(err, "render", o.file, o.out); code != kExitOk)
    return code;

  Simulation sim;
  SimulationState& s = sim.state;
  ViewSettings& view = sim.view;
  const SetupGeometry geometry{o.width, o.height, o.width + kWindowFrameWidth};
  const int setUp = OpenAndSetUp(o.file, sim, err, geometry);
  if (setUp != kExitOk)
    return setUp;

  // The image can be written, before any time goes into the run.
  ReplacingFile image;
  if (!image.Open(o.out))
    return CannotWrite(err, "render", o.out, image.Error());

  // The page as the set-up leaves it: background, history, body images, start positions.
  SimulationPage page;
  page.intermediateInterval = sim.fields.intermediateInterval;
  page.showIntermediateFor = sim.fields.showIntermediateFor;
  page.connectingLines = sim.fields.connectingLines;
  page.picturesFolder = QString::fromStdString(o.pictures);
  page.fixedStarSeed = o.starSeed;
  const std::string programFolder = FindProgramFolder(ExecutableFolder(), XdgDataLocations());
  page.SetUp(s, view, sim.page.blackBackground, QString::fromStdString(programFolder));

  // Start, then the window's stepping loop with its painting every 2000 steps.
  BeginRun(s);
  RunControl control;
  RenderHooks hooks(s, control, page, view);
  SimulationLoop loop(s, hooks, control);
  loop.SetLimits(o.steps, std::numeric_limits<double>::infinity());
  control.Resume();
  loop.Run();

  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !page.frameBitmap().save(&buffer, "PNG"))
    return CannotWrite(err, "render", o.out, ENOMEM);
  if (!image.Write(std::string_view(png.constData(), static_cast<size_t>(png.size()))) ||
      !image.Commit())
    return CannotWrite(err, "render", o.out, image.Error());

  JsonWriter json;
  json.BeginObject();
  json.Key("out");
  json.String(o.out);
  json.Key("width");
  json.Integer(page.frameBitmap().width());
  json.Key("height");
  json.Integer(page.frameBitmap().height());
  json.Key("steps");
  json.Integer(static_cast<long long>(loop.StepsTaken()));
  json.Key("time");
  json.Number(s.time);
  json.Key("stop");
  json.String(StopName(loop.LastStop()));
  json.Key("message");
  json.String(hooks.Message());
  json.EndObject();
  out << json.Text() << '\n';
  return FinishOutput(out, err, "render");
}

}  // namespace kelvara::cli
