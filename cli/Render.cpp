#include "cli/Render.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/Simulation.h"
#include "core/RunCommands.h"
#include "resources/CliStrings.h"
#include "resources/DataFolder.h"
#include "setup/FileAccess.h"
#include "view/Jpeg.h"
#include "view/SimulationPage.h"

namespace kelvara::cli {
namespace {

constexpr int kWindowFrameWidth = 16;  ///< the window's client area is this much wider [px]
constexpr int kJpegQuality = 90;       ///< as Save As Image writes

/// Whether the output is to be a JPEG: its name ends in ".jpg" or ".jpeg" (in any case).
bool IsJpegName(const std::string& path) {
  const QString name = QString::fromStdString(path);
  return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
         name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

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

}  // namespace

int CommandRender(const Command& c, const RenderOptions& o) {
  const std::optional<uint64_t> steps = ParseCount(o.steps);
  if (!steps) {
    c.Complain(CliText(CliTextId::NeedsWholeNumber, {"--steps", o.steps}));
    return kExitUsage;
  }
  for (const std::string* output : {&o.out, &o.json}) {
    if (!output->empty()) {
      if (const int code = CheckOutputIsNotInput(c, o.file, *output); code != kExitOk)
        return code;
    }
  }
  JsonSink json;
  if (const int code = json.Choose(c, o.json, "--out", o.out); code != kExitOk)
    return code;

  Simulation sim;
  SimulationState& s = sim.state;
  ViewSettings& view = sim.view;
  const SetupGeometry geometry{o.width, o.height, o.width + kWindowFrameWidth};
  const int setUp = OpenAndSetUp(c, o.file, sim, geometry);
  if (setUp != kExitOk)
    return setUp;

  // The image can be written, before any time goes into the run.
  Output image;
  if (!image.Open(o.out, c.io.out))
    return image.Fail(c);
  if (const int code = json.Prepare(c); code != kExitOk)
    return code;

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
  loop.SetLimits(*steps, std::numeric_limits<double>::infinity());
  control.Resume();
  loop.Run();

  if (IsJpegName(o.out)) {
    // The encoder of the window's Save As Image writes the file itself; the prepared output
    // is given up unused.
    if (!EncodeJpeg(page.frameBitmap(), QString::fromStdString(o.out), kJpegQuality))
      return CannotWrite(c, o.out, ReplaceFailureCause(o.out));
  } else {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !page.frameBitmap().save(&buffer, "PNG"))
      return CannotWrite(c, o.out, ENOMEM);
    if (!image.Write(std::string_view(png.constData(), static_cast<size_t>(png.size()))) ||
        !image.Commit())
      return image.Fail(c);
  }

  JsonWriter result;
  result.BeginObject();
  result.Key("out");
  result.String(o.out);
  result.Key("width");
  result.Integer(page.frameBitmap().width());
  result.Key("height");
  result.Integer(page.frameBitmap().height());
  result.Key("steps");
  result.Integer(static_cast<long long>(loop.StepsTaken()));
  result.Key("time");
  result.Number(s.time);
  result.Key("stop");
  result.String(StopName(loop.LastStop()));
  result.Key("message");
  result.String(hooks.Message());
  result.EndObject();
  return json.Write(c, result.Text());
}

int CommandRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCli(args, out, err);
}

}  // namespace kelvara::cli
