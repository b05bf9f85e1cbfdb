/*
 * Carries out kelvara-cli's check, info, create and run commands on top of the shared set-up
 * helpers, with the text parsing and CSV, JSON and .sim output they need. run first turns every
 * option into a RunPlan and tests G and dt on throwaway states, so a bad option fails before the
 * simulation file is opened. It then sets the file up, opens every output, steps through a Runner
 * that writes CSV rows via a callback, and finally writes the continuing .sim file and a JSON
 * summary. JsonSink is used in the order Choose, Prepare, Write.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <utility>

#include "cli/Cli.h"
#include "cli/Interrupt.h"
#include "cli/JsonWriter.h"
#include "cli/RecordJson.h"
#include "cli/Runner.h"
#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/TimeStep.h"
#include "resources/CliStrings.h"
#include "resources/ResourceStrings.h"
#include "setup/NumberText.h"
#include "setup/PageRecord.h"

namespace kelvara::cli {
namespace {

// 64 << 20 is 67 108 864 bytes, the largest size passed to ReadText for description and times
// files.
constexpr size_t kLargestTextFile = size_t{64} << 20;  ///< descriptions and time lists [bytes]
// Used only when neither --at, --times nor --every is given.
constexpr uint64_t kDefaultEvery = SimulationLoop::kPaintInterval;

// Every refusal of an argument ends here: the message, the hint towards --help, and exit code 64.
int UsageError(const Command& c, std::string_view text) {
  c.Complain(text);
  c.io.err << CliString(CliTextId::MoreHelp) << '\n';
  return kExitUsage;
}

/// A refusal of the time-step or G routines for an option's value: "--dt: dt must be ...".
int RefusedValue(const Command& c, const char* option, MessageId message) {
  return UsageError(
      c, CliText(CliTextId::FieldMessage, {option, WithNewlines(ResourceString(message))}));
}

/// The times of --at (commas) or of a times file (blanks, commas, new lines, # comments), in
/// ascending order without repeats. On a fault, `badLine` is the line (1 for --at) and `bad`
/// the text that is no time.
bool ParseTimes(std::string_view text, bool comments, std::vector<double>& times, int& badLine,
                std::string& bad) {
  // Counted per newline so that a bad time is reported by the line it is on; --at text has no
  // newlines, so it stays 1.
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '\n') {
      ++line;
      ++i;
    } else if (comments && ch == '#') {
      while (i < text.size() && text[i] != '\n')
        ++i;
    } else if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
    } else {
      // A token ends at the next separator, newline or, in a times file, '#', so "60#x" reads as
      // 60 followed by a comment.
      size_t end = i;
      while (end < text.size() && text[end] != ',' && text[end] != '\n' &&
             !(text[end] == ' ' || text[end] == '\t' || text[end] == '\r') &&
             !(comments && text[end] == '#'))
        ++end;
      const std::string token(text.substr(i, end - i));
      const std::optional<double> time = ParseSeconds(token);
      // The whole token must be a finite number of seconds as ParseSeconds reads it, and negative
      // times are refused here.
      if (!time || *time < 0) {
        badLine = line;
        bad = token;
        return false;
      }
      times.push_back(*time);
      i = end;
    }
  }
  // Example: --at "7200,60,7200" becomes [60, 7200] after sorting and removing the repeat.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return true;
}

/// The column name of each body in the CSV: its name, or "Body i" when it has none; names that
/// several bodies share get "#i" added, so that every column is told apart.
std::vector<std::string> BodyLabels(const SimulationState& s) {
  // Labels are in body order, so labels[i] belongs to body i + 1, which is the number appended
  // after '#'.
  std::vector<std::string> labels;
  for (int i = 1; i <= s.bodyCount; ++i)
    labels.push_back(CollisionName(s, i));
  for (size_t i = 0; i < labels.size(); ++i) {
    const bool shared = std::count(labels.begin(), labels.end(), labels[i]) > 1;
    if (shared)
      labels[i] += '#' + std::to_string(i + 1);
  }
  return labels;
}

/// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  // Wrapping in quotes and doubling each inner quote: a"b,c becomes "a""b,c".
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char ch : text) {
    quoted += ch;
    if (ch == '"')
      quoted += '"';
  }
  return quoted + '"';
}

std::string CsvHeader(const SimulationState& s) {
  // The column order must match CsvRow: step, time and time step, then six columns per body in
  // body order, then the three energies.
  std::string line = "step,time[s],timeStep[s]";
  for (const std::string& label : BodyLabels(s)) {
    for (const char* q : {".x[m]", ".y[m]", ".z[m]", ".vx[m/s]", ".vy[m/s]", ".vz[m/s]"})
      line += ',' + CsvField(label + q);
  }
  return line + ",Ek[J],Ep[J],E[J]\n";
}

std::string CsvRow(uint64_t step, const SimulationState& s) {
  std::string line =
      std::to_string(step) + ',' + ShortestText(s.time) + ',' + ShortestText(s.timeStep.load());
  for (int i = 1; i <= s.bodyCount; ++i) {
    for (const double v : {s.posX[i], s.posY[i], s.posZ[i], s.velX[i], s.velY[i], s.velZ[i]}) {
      line += ',';
      line += ShortestText(v);
    }
  }
  // Ek and Ep are computed for their own columns, and E comes from TotalEnergy.
  const double ek = KineticEnergy(s), ep = PotentialEnergy(s);
  return line + ',' + ShortestText(ek) + ',' + ShortestText(ep) + ',' +
         ShortestText(TotalEnergy(s)) + '\n';
}

/// A grid text that the set-up reads back as `value` (17 significant digits; more in the rare
/// case where the text's extended value would round to a neighbour of `value`).
std::string ExactGridText(double value) {
  // Positive zero gets the short "0"; negative zero goes through the digits below, which keep its
  // sign.
  if (value == 0.0 && !std::signbit(value))
    return "0";
  // The value is printed as a long double in scientific form with 17, then 21 significant digits
  // (the precision counts digits after the point, hence digits - 1). The first text that
  // ParseNumber reads back to the same double is kept; a failed to_chars gives an empty text.
  for (const int digits : {17, 21}) {
    char buffer[48];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long double>(value),
                      std::chars_format::scientific, digits - 1);
    const std::string text(buffer, ec == std::errc() ? end : buffer);
    const std::optional<long double> back = ParseNumber(text, kCliSeparators);
    if (back && static_cast<double>(*back) == value)
      return text;
  }
  // If neither text reads back exactly, ShortestText's form is used.
  return ShortestText(value);
}

/// The km text of a position in metres. The set-up multiplies the km value by 1000; of the km
/// values next to position / 1000, one that gives the position back exactly is chosen when
/// there is one.
std::string KilometreText(double metres) {
  // Example: 1.5e11 m gives 1.5e8 km, and 1.5e8 × 1000 is exactly 1.5e11, so the loop below does
  // not run.
  const double km = metres / 1000.0;
  double best = km;
  double below = km, above = km;
  // Otherwise up to four neighbouring doubles on each side are tried, the one below before the one
  // above at each distance. The loop ends at the first that multiplies back to metres; if none
  // does, the plain quotient is kept.
  for (int k = 0; k < 4 && best * 1000.0 != metres; ++k) {
    below = std::nextafter(below, -INFINITY);
    above = std::nextafter(above, INFINITY);
    if (below * 1000.0 == metres)
      best = below;
    else if (above * 1000.0 == metres)
      best = above;
  }
  return ExactGridText(best);
}

/// The record that continues the run from `now` (the final state as one instant): the page as
/// the set-up left it, with the bodies' positions and velocities of `now`.
SimFileRecord ContinuingRecord(const Simulation& sim, const SimulationState& now) {
  // A copy, so sim keeps the grid as it was read; only each body row's three position and three
  // velocity cells change.
  ParameterPage page = sim.page;
  for (int i = 1; i <= now.bodyCount; ++i) {
    std::array<std::string, kGridColumns>& row = page.grid[i];
    // Positions go in as km text, which the set-up multiplies back by 1000; velocities are written
    // without conversion.
    row[kColX] = KilometreText(now.posX[i]);
    row[kColY] = KilometreText(now.posY[i]);
    row[kColZ] = KilometreText(now.posZ[i]);
    row[kColVx] = ExactGridText(now.velX[i]);
    row[kColVy] = ExactGridText(now.velY[i]);
    row[kColVz] = ExactGridText(now.velZ[i]);
  }
  // View, state, fields and window size are those of the set-up, not of the run's end.
  return RecordFromWindow(page, sim.view, sim.state, sim.fields, sim.record.windowWidth,
                          sim.record.windowHeight);
}

std::string RunJson(const std::string& file, const Runner& runner, const SimulationState& s,
                    const SimulationState& now, double e0, bool interrupted) {
  JsonWriter json;
  json.BeginObject();
  json.Key("file");
  json.String(file);
  json.Key("bodyCount");
  json.Integer(now.bodyCount);
  json.Key("steps");
  json.Integer(static_cast<long long>(runner.Steps()));
  json.Key("time");
  json.Number(now.time);
  json.Key("timeStep");
  json.Number(now.timeStep.load());
  json.Key("stop");
  const StopKind stop = runner.LastStop();
  // A run the loop did not stop itself but a signal ended is reported as "interrupted"; otherwise
  // StopName names the stop.
  json.String(stop == StopKind::None && interrupted ? "interrupted" : StopName(stop));
  json.Key("message");
  json.String(runner.Message());
  json.Key("collisionNames");
  json.BeginArray();
  // Collision names are read from the run's state s; without a collision the array stays empty.
  if (s.collided) {
    json.String(s.collisionName1);
    json.String(s.collisionName2);
  }
  json.EndArray();
  json.Key("bodies");
  json.BeginArray(true);
  for (int i = 1; i <= now.bodyCount; ++i) {
    json.BeginObject();
    json.Key("name");
    json.String(now.gridName[i]);
    const std::pair<const char*, double> values[] = {
        {"x", now.posX[i]},  {"y", now.posY[i]},  {"z", now.posZ[i]},
        {"vx", now.velX[i]}, {"vy", now.velY[i]}, {"vz", now.velZ[i]},
        {"ax", now.accX[i]}, {"ay", now.accY[i]}, {"az", now.accZ[i]}};
    for (const auto& [key, value] : values) {
      json.Key(key);
      json.Number(value);
    }
    json.EndObject();
  }
  json.EndArray();
  const double e = TotalEnergy(now);
  json.Key("Ek");
  json.Number(KineticEnergy(now));
  json.Key("Ep");
  json.Number(PotentialEnergy(now));
  json.Key("E");
  json.Number(e);
  json.Key("E0");
  json.Number(e0);
  json.Key("dE");
  // Relative energy change since the start: e0 = -2e33 J and E = -1.98e33 J give 0.02e33 / 2e33 =
  // 0.01.
  json.Number((e - e0) / std::fabs(e0));
  json.EndObject();
  return json.Text();
}

}  // namespace

std::optional<uint64_t> ParseCount(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Plain whole numbers are read as integers first, so values up to 2^64 − 1 lose no digits.
  uint64_t whole = 0;
  if (const auto [ptr, ec] = std::from_chars(begin, end, whole); ec == std::errc() && ptr == end)
    return whole;
  // Otherwise a floating form is accepted only if it is whole: "1e6" gives 1000000, while "2.5",
  // "-3" and NaN are refused. 18446744073709551616 is 2^64, the first value uint64_t cannot hold,
  // so the cast below stays in range.
  double value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || !(value >= 0) || value != std::floor(value) ||
      value >= 18446744073709551616.0)
    return std::nullopt;
  return static_cast<uint64_t>(value);
}

std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be read and the value be finite, so "", "10s", "inf" and "nan" are
  // refused; negative values pass here, and ParseTimes refuses them for row times.
  if (ec != std::errc() || ptr != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

int JsonSink::Choose(const Command& c, const std::string& json, const char* otherOption,
                     const std::string& other) {
  // The summary may not share standard output with the CSV or the .sim bytes, since both would be
  // mixed into one stream.
  const bool otherOnStdout = other == kStandardStream;
  // Without --json the summary goes to standard output, or to standard error when the other output
  // already uses standard output.
  if (json.empty()) {
    target_ = otherOnStdout ? Target::StandardError : Target::StandardOutput;
    return kExitOk;
  }
  if (json == kStandardStream) {
    if (otherOnStdout)
      return UsageError(c, CliText(CliTextId::TwoOnStandardOutput, {"--json", otherOption}));
    target_ = Target::StandardOutput;
    return kExitOk;
  }
  // The path is only remembered; Prepare opens it, so Choose can run before the simulation file is
  // read.
  target_ = Target::File;
  path_ = json;
  return kExitOk;
}

int JsonSink::Prepare(const Command& c) {
  // Only the file target needs opening, and its failure gives the Output's own exit code.
  if (target_ == Target::File && !file_.Open(path_, c.io.out))
    return file_.Fail(c);
  return kExitOk;
}

int JsonSink::Write(const Command& c, const std::string& text) {
  switch (target_) {
    case Target::StandardError:
      // On standard error the write's success is not checked; on standard output FinishOutput
      // decides the exit code.
      c.io.err << text << '\n' << std::flush;
      return kExitOk;
    case Target::StandardOutput:
      c.io.out << text << '\n';
      return FinishOutput(c);
    case Target::File:
      // A failed write or a failed Commit gives Fail's exit code.
      if (!file_.Write(text + '\n') || !file_.Commit())
        return file_.Fail(c);
      return kExitOk;
  }
  return kExitOk;
}

int CommandCheck(const Command& c, const std::string& file) {
  Simulation sim;
  const int code = OpenAndSetUp(c, file, sim);
  if (code != kExitOk)
    return code;
  // Printed only when opening and every set-up check succeeded.
  c.io.out << "OK\n";
  return FinishOutput(c);
}

int CommandInfo(const Command& c, const std::string& file) {
  Simulation sim;
  // An unreadable file ends with exit code 2, while a file that fails its checks is still
  // described, with passes false, and exits 0.
  if (!OpenFile(c, file, sim.record))
    return kExitBadFile;
  CheckReport report;
  // `create` checks what OK checks, and a dt of its own: a file failing either is marked, so that
  // `create` copies it as it stands.
  const bool passes = SetUpWindow(sim, report) && sim.record.timeStep > 0;
  c.io.out << RecordToJson(sim.record, passes) << '\n';
  return FinishOutput(c);
}

int CommandCreate(const Command& c, const std::string& description, const std::string& out) {
  // The output is checked against the description before anything is read.
  if (const int code = CheckOutputIsNotInput(c, description, out); code != kExitOk)
    return code;
  std::string text;
  if (!ReadText(c, description, kLargestTextFile, text))
    return kExitBadFile;
  const std::string descriptionName = DisplayName(description);
  Simulation sim;
  bool check = true;
  if (const std::optional<DescriptionFault> fault = RecordFromJson(text, sim.record, check)) {
    const std::string where = fault->field.empty()
                                  ? fault->text
                                  : CliText(CliTextId::FieldMessage, {fault->field, fault->text});
    c.Complain(CliText(CliTextId::FileMessage, {descriptionName, where}));
    // A fault without a field concerns the description as a whole and counts as a bad file (2); a
    // fault in a named field counts as a failed check (1).
    return fault->field.empty() ? kExitBadFile : kExitCheckFailed;
  }
  // The checks of OK, on the window the file would open into.
  if (check) {
    // RecordFromJson may clear check, and then the record is written without the set-up's checks.
    if (const int code = SetUp(c, description, sim); code != kExitOk)
      return code;
  }
  if (out == kStandardStream) {
    // The encoded .sim bytes go unchanged to standard output.
    const auto bytes = EncodeSimFile(sim.record);
    c.io.out.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    return FinishOutput(c);
  }
  int error = 0;
  if (!WriteSimFile(out, sim.record, &error))
    return CannotWrite(c, out, error);
  return kExitOk;
}

int CommandRun(const Command& c, const RunOptions& o) {
  // The options, read before any file is opened.
  RunPlan plan;
  if (!o.steps.empty()) {
    const std::optional<uint64_t> steps = ParseCount(o.steps);
    if (!steps)
      return UsageError(c, CliText(CliTextId::NeedsWholeNumber, {"--steps", o.steps}));
    plan.maxSteps = *steps;
  }
  if (!o.time.empty()) {
    const std::optional<double> time = ParseSeconds(o.time);
    if (!time)
      return UsageError(c, CliText(CliTextId::NeedsSeconds, {"--time", o.time}));
    plan.endTime = *time;
    // --exact is read only together with --time, which CLI11 already requires.
    plan.exactEnd = o.exact;
  }
  int badLine = 0;
  std::string bad;
  if (!o.at.empty() && !ParseTimes(o.at, false, plan.rowTimes, badLine, bad))
    return UsageError(c, CliText(CliTextId::NeedsSeconds, {"--at", bad}));
  if (!o.times.empty()) {
    std::string text;
    if (!ReadText(c, o.times, kLargestTextFile, text))
      return kExitUsage;
    if (!ParseTimes(text, true, plan.rowTimes, badLine, bad)) {
      return UsageError(
          c, CliText(CliTextId::FileMessage,
                     {o.times, CliText(CliTextId::TimesNotATime, {std::to_string(badLine), bad})}));
    }
    std::sort(plan.rowTimes.begin(), plan.rowTimes.end());
    plan.rowTimes.erase(std::unique(plan.rowTimes.begin(), plan.rowTimes.end()),
                        plan.rowTimes.end());
  }
  const bool timedRows = !o.at.empty() || !o.times.empty();
  // With --at or --times the row interval defaults to 0 instead of kDefaultEvery; --every replaces
  // either and must be at least 1.
  plan.every = timedRows ? 0 : kDefaultEvery;
  if (!o.every.empty()) {
    const std::optional<uint64_t> every = ParseCount(o.every);
    if (!every || *every == 0)
      return UsageError(c, CliText(CliTextId::NeedsWholeNumber, {"--every", o.every}));
    plan.every = *every;
  }
  // Without --steps or --time, only requested times can tell the run where to end.
  if (o.steps.empty() && o.time.empty()) {
    if (plan.rowTimes.empty())
      return UsageError(c, CliString(CliTextId::NeedsEnd));
    // The run ends exactly at the last of the requested times.
    plan.endTime = plan.rowTimes.back();
    plan.exactEnd = true;
  }
  std::optional<long double> gravConst;
  if (!o.gravConst.empty()) {
    std::string text = o.gravConst;
    // G is tested on a throwaway state now, so a refused value fails before the file is opened;
    // the set-up callback below applies it to the real state.
    gravConst = NormaliseAndParse(text, kCliSeparators);
    SimulationState probe;
    if (const std::optional<MessageId> refused = ChangeGravConst(probe, gravConst))
      return RefusedValue(c, "--G", *refused);
  }
  std::optional<long double> fixedDt;
  // "auto" is left until after the set-up, since it needs the loaded bodies; a fixed value is
  // tested now on a throwaway state, as G is.
  if (!o.dt.empty() && o.dt != "auto") {
    std::string text = o.dt;
    fixedDt = NormaliseAndParse(text, kCliSeparators);
    SimulationState probe;
    if (const std::optional<MessageId> refused = SetManualTimeStep(probe, fixedDt))
      return RefusedValue(c, "--dt", *refused);
  }
  // None of --csv, --json and --save may name the simulation file itself.
  for (const std::string* output : {&o.csv, &o.json, &o.save}) {
    if (!output->empty()) {
      if (const int code = CheckOutputIsNotInput(c, o.file, *output); code != kExitOk)
        return code;
    }
  }
  if (o.csv == kStandardStream && o.save == kStandardStream)
    return UsageError(c, CliText(CliTextId::TwoOnStandardOutput, {"--csv", "--save"}));
  JsonSink json;
  const bool saveOnStdout = o.save == kStandardStream;
  // When --save uses standard output, it is the option the summary must avoid; otherwise --csv is
  // passed, whatever its target.
  if (const int code =
          json.Choose(c, o.json, saveOnStdout ? "--save" : "--csv", saveOnStdout ? o.save : o.csv);
      code != kExitOk)
    return code;

  // The set-up as OK does it, with this run's G; then the time step as the time-step dialog
  // sets it, and Start.
  Simulation sim;
  SimulationState& s = sim.state;
  // G is changed inside the set-up, so the set-up's checks see this run's G; the refusal is
  // ignored here because the value already passed the probe.
  const int setUp = OpenAndSetUp(c, o.file, sim, {}, [&gravConst](SimulationState& state) {
    if (gravConst)
      ChangeGravConst(state, gravConst);
  });
  if (setUp != kExitOk)
    return setUp;
  if (o.dt == "auto") {
    // With G zero or below there is no automatic step to run with.
    if (const std::optional<MessageId> refused = SetAutomaticTimeStep(s))
      return RefusedValue(c, "--dt", *refused);
  } else if (fixedDt)
    SetManualTimeStep(s, fixedDt);
  BeginRun(s);
  const bool timeToReach = std::isfinite(plan.endTime) || !plan.rowTimes.empty();
  // A run that must reach a time cannot do so with a zero, negative or NaN time step; the !(> 0)
  // form also catches NaN.
  if (timeToReach && !(s.timeStep > 0.0)) {
    const double goal = std::isfinite(plan.endTime) ? plan.endTime : plan.rowTimes.back();
    return UsageError(c, CliText(CliTextId::CannotReachTime,
                                 {ShortestText(s.timeStep.load()), ShortestText(goal)}));
  }

  // Every output can be written before time goes into the run.
  Output csv, save;
  // Each Output reports its own failure through Fail, which gives the exit code.
  if (!o.csv.empty() && !csv.Open(o.csv, c.io.out))
    return csv.Fail(c);
  if (!o.save.empty() && !save.Open(o.save, c.io.out))
    return save.Fail(c);
  if (const int code = json.Prepare(c); code != kExitOk)
    return code;

  // Taken after BeginRun and before any step, as the base of dE in the summary.
  const double e0 = TotalEnergy(s);
  if (csv.IsOpen()) {
    // Row 0 is the state before the first step.
    if (!csv.Write(CsvHeader(s)) || !csv.Write(CsvRow(0, s)))
      return csv.Fail(c);
  }
  Progress progress(c.io.err, c.io.errIsTerminal, c.io.progressAfter);
  Runner runner(
      s, plan,
      [&csv](uint64_t step, const SimulationState& state) {
        // A failed write returns false, which the runner reports through RowFailed after the run;
        // without --csv every row counts as written.
        return !csv.IsOpen() || csv.Write(CsvRow(step, state));
      },
      progress);
  bool interrupted = false;
  {
    // The guard exists only while the run steps, and Interrupted is read while it still does.
    InterruptGuard guard(runner.Control());
    runner.Run();
    interrupted = guard.Interrupted();
  }
  // A row that failed during the run and a failed final commit are both reported as the CSV
  // output's failure.
  if (runner.RowFailed() || (csv.IsOpen() && !csv.Commit()))
    return csv.Fail(c);

  SimulationState now;
  // now receives the final state, which both the .sim file and the summary describe.
  runner.FinalState(now);
  if (save.IsOpen()) {
    const auto bytes = EncodeSimFile(ContinuingRecord(sim, now));
    if (!save.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) ||
        !save.Commit())
      return save.Fail(c);
  }
  const int code = json.Write(c, RunJson(o.file, runner, s, now, e0, interrupted));
  if (code != kExitOk)
    return code;
  // An interrupted run still writes all its outputs but exits 130.
  return interrupted ? kExitInterrupted : kExitOk;
}

}  // namespace kelvara::cli
