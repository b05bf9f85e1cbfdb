/*
 * Reads lesson checks from JSON files, runs the simulation they describe, and measures each run
 * against the figures the lessons state. LoadLessons finds the files and ReadLesson parses each
 * into a Lesson and its Checks; a parse or validation failure is kept in loadError rather than
 * thrown. RunLesson loads a sim file, may replace one body's velocity, starts the run and records
 * a Sample (time, total energy, position and velocity of each body) at every reported step and at
 * the end. Evaluate gets its LessonRun through a callback keyed by a RunSetting and uses Measure
 * to read figures from the samples. All unit handling goes through one static table, where a
 * factor of zero means an unknown unit.
 */
#include "LessonChecks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "cli/Runner.h"
#include "cli/Simulation.h"
#include "core/Physics.h"
#include "core/RunCommands.h"
#include "core/TimeStep.h"
#include "setup/SimFile.h"

namespace kelvara::lessons {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDay = 86400.0;

// One row of the unit table: factor turns a figure in the unit into the value the code measures
// (seconds, metres, m/s, degrees or a plain ratio); word is the text shown after a figure.
struct UnitInfo {
  double factor;
  const char* word;
};

const std::map<std::string, UnitInfo>& Units() {
  // Function-local static, built once on the first call and shared by UnitFactor and UnitWord.
  static const std::map<std::string, UnitInfo> units = {
      {"s", {1.0, "s"}},
      {"min", {60.0, "minutes"}},
      {"h", {3600.0, "hours"}},
      {"d", {kDay, "days"}},
      {"yr", {365.25 * kDay, "years"}},
      {"km", {1e3, "km"}},
      {"Mkm", {1e9, "million km"}},
      {"AU", {1.495978707e11, "AU"}},
      {"m/s", {1.0, "m/s"}},
      {"km/s", {1e3, "km/s"}},
      {"deg", {1.0, "degrees"}},
      {"ratio", {1.0, ""}},
      {"percent", {1e-2, "%"}},
      {"ppm", {1e-6, "parts per million"}},
  };
  return units;
}

// Returns the string under key; an absent optional key gives an empty string, so absent and empty
// look the same to callers, while a non-string value always throws.
std::string Text(const Json& object, const char* key, bool required = true) {
  const auto it = object.find(key);
  if (it == object.end()) {
    if (required)
      throw std::runtime_error(std::string("missing \"") + key + '"');
    return {};
  }
  if (!it->is_string())
    throw std::runtime_error(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

// The whole text must parse: "1.5x" and "" both throw, and stod's own failures are turned into the
// same message.
double Number(const std::string& text, const char* what) {
  size_t used = 0;
  double value = 0.0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size())
    throw std::runtime_error(std::string(what) + " \"" + text + "\" is no number");
  return value;
}

// Keeps expect and tolerance as texts; Evaluate parses them again with stod.
Check ReadCheck(const Json& c) {
  Check check;
  check.what = Text(c, "what");
  check.body = Text(c, "body", false);
  check.around = Text(c, "around", false);
  check.ref = Text(c, "ref", false);
  if (const auto it = c.find("from"); it != c.end())
    check.from = it->get<std::vector<std::string>>();
  check.expect = Text(c, "expect");
  check.tolerance = Text(c, "tolerance");
  check.unit = Text(c, "unit");
  check.within = Text(c, "within", false);
  check.withinUnit = Text(c, "withinUnit", false);
  check.at = Text(c, "at", false);
  // Parsed only to reject bad texts at load time; the results are dropped.
  Number(check.expect, "expect");
  Number(check.tolerance, "tolerance");
  if (UnitFactor(check.unit) == 0.0)
    throw std::runtime_error("unknown unit \"" + check.unit + '"');
  if (const std::string dt = Text(c, "dt", false); !dt.empty())
    check.run.dt = Number(dt, "dt");
  // A "change" replaces one body's velocity with three texts, as typed into the grid.
  if (const auto it = c.find("change"); it != c.end()) {
    check.run.body = Text(*it, "body");
    check.run.velocity = it->at("velocity").get<std::vector<std::string>>();
    if (check.run.velocity.size() != 3)
      throw std::runtime_error("a changed velocity has three texts");
  }
  check.run.stop = Text(c, "stop", false);
  if (const std::string dt = Text(c, "dt2", false); !dt.empty())
    check.dt2 = Number(dt, "dt2");
  return check;
}

// Errors raised inside the try block become loadError, so one bad file does not stop the others
// loading; fields read before the failure stay set.
Lesson ReadLesson(const fs::path& sources, const fs::path& file) {
  Lesson lesson;
  lesson.relative = fs::relative(file, sources).replace_extension();
  lesson.name = file.stem().string();
  try {
    std::ifstream in(file, std::ios::binary);
    const Json source = Json::parse(in);
    const Json& l = source.at("lesson");
    lesson.title = Text(l, "title");
    lesson.spanUnit = Text(l, "spanUnit");
    if (UnitFactor(lesson.spanUnit) == 0.0)
      throw std::runtime_error("unknown unit \"" + lesson.spanUnit + '"');
    // The span is stored in seconds: span "2" with spanUnit "yr" gives 2 × 31557600 = 63115200 s.
    lesson.span = Number(Text(l, "span"), "span") * UnitFactor(lesson.spanUnit);
    if (const auto it = l.find("cliEvery"); it != l.end()) {
      lesson.cliEvery = it->get<uint64_t>();
      if (lesson.cliEvery == 0)
        throw std::runtime_error("cliEvery must be at least 1");
    }
    if (const std::string stop = Text(l, "stop", false); !stop.empty())
      lesson.stop = stop;
    for (const Json& c : l.at("checks"))
      lesson.checks.push_back(ReadCheck(c));
    if (lesson.checks.empty())
      throw std::runtime_error("no checks");
  } catch (const std::exception& e) {
    lesson.loadError = e.what();
  }
  return lesson;
}

// --- Vectors of the samples -------------------------------------------------------------------

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator-(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(double k, V3 a) {
  return {k * a.x, k * a.y, k * a.z};
}
double Dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 Cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(V3 a) {
  return std::sqrt(Dot(a, a));
}

// Reads figures from one LessonRun by reference, so the run must outlive the Measure; bodies are
// found by name through a linear search that throws on unknown names.
class Measure {
 public:
  explicit Measure(const LessonRun& run) : run_(run) {}

  int Index(const std::string& name) const {
    for (size_t i = 0; i < run_.names.size(); ++i) {
      if (run_.names[i] == name)
        return static_cast<int>(i);
    }
    throw std::runtime_error("no body named \"" + name + '"');
  }
  // Each body row holds x, y, z, vx, vy, vz in that order.
  static V3 Pos(const Sample& s, int i) {
    const auto& b = s.bodies[static_cast<size_t>(i)];
    return {b[0], b[1], b[2]};
  }
  static V3 Vel(const Sample& s, int i) {
    const auto& b = s.bodies[static_cast<size_t>(i)];
    return {b[3], b[4], b[5]};
  }
  V3 RelPos(const Sample& s, int body, int around) const { return Pos(s, body) - Pos(s, around); }
  V3 RelVel(const Sample& s, int body, int around) const { return Vel(s, body) - Vel(s, around); }

  /// The time of the first full turn of `body` around `around`, in the plane of its starting
  /// motion; NaN when it makes none in the span.
  double Period(int body, int around) const {
    // The plane's normal is r × v of the body relative to around at the first sample, so motion in
    // the starting direction counts as positive turning.
    const Sample& first = run_.samples.front();
    const V3 normal = Cross(RelPos(first, body, around), RelVel(first, body, around));
    double turned = 0.0;
    for (size_t k = 1; k < run_.samples.size(); ++k) {
      const V3 a = RelPos(run_.samples[k - 1], body, around);
      const V3 b = RelPos(run_.samples[k], body, around);
      // Dividing by |normal| leaves |a||b|sin θ signed by the normal, so atan2 returns the signed
      // angle between consecutive positions.
      const double step = std::atan2(Dot(normal, Cross(a, b)) / Norm(normal), Dot(a, b));
      // A step over a quarter turn means the samples are too sparse for the accumulated angle to
      // be trusted.
      if (std::fabs(step) > kPi / 2)
        throw std::runtime_error("the samples lie too far apart to follow the turn");
      if (turned + step >= 2 * kPi) {
        // Interpolates linearly within the step: turned 6.0 rad and step 0.5 give part (6.2832 −
        // 6.0) / 0.5 ≈ 0.566 of the time between the two samples.
        const double part = (2 * kPi - turned) / step;
        return run_.samples[k - 1].time + part * (run_.samples[k].time - run_.samples[k - 1].time);
      }
      turned += step;
    }
    return std::numeric_limits<double>::quiet_NaN();
  }

  double Distance(const Sample& s, int a, int b) const { return Norm(RelPos(s, a, b)); }

  /// The angle from `ref` to `body` seen from `around` [degrees], positive in the direction in
  /// which `ref` moves at the start.
  double Angle(const Sample& s, int body, int ref, int around) const {
    // Uses the starting orbit plane of ref, so the angle keeps one sign convention for the whole
    // run; the result lies between −180 and 180 degrees.
    const Sample& first = run_.samples.front();
    const V3 normal = Cross(RelPos(first, ref, around), RelVel(first, ref, around));
    const V3 a = RelPos(s, ref, around), b = RelPos(s, body, around);
    return std::atan2(Dot(normal, Cross(a, b)) / Norm(normal), Dot(a, b)) * 180.0 / kPi;
  }

  // The largest relative change of total energy from the first sample: E0 = −10 and a worst value
  // of −9.99 give 0.001.
  static double Drift(const LessonRun& run) {
    const double e0 = run.samples.front().energy;
    double largest = 0.0;
    for (const Sample& s : run.samples)
      largest = std::max(largest, std::fabs(s.energy - e0) / std::fabs(e0));
    return largest;
  }

 private:
  const LessonRun& run_;
};

// Six significant digits, so 86400.123 is shown as "86400.1".
std::string Shown(double value) {
  std::ostringstream out;
  out.precision(6);
  out << value;
  return out.str();
}

}  // namespace

// Walks the tree recursively, keeps only regular ".json" files and sorts the paths, so lessons
// come back in a stable order.
std::vector<Lesson> LoadLessons(const fs::path& sources) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Lesson> lessons;
  for (const fs::path& file : files)
    lessons.push_back(ReadLesson(sources, file));
  return lessons;
}

// Zero stands for an unknown unit; ReadCheck and ReadLesson test for it.
double UnitFactor(const std::string& unit) {
  const auto it = Units().find(unit);
  return it == Units().end() ? 0.0 : it->second.factor;
}

std::string UnitWord(const std::string& unit) {
  const auto it = Units().find(unit);
  return it == Units().end() ? std::string() : it->second.word;
}

// For example "365.25", "0.5", "d" gives "365.25 ± 0.5 days"; "ratio" has an empty word, so no
// trailing space is added.
std::string StatedFigure(const std::string& expect, const std::string& tolerance,
                         const std::string& unit) {
  const std::string word = UnitWord(unit);
  return expect + " \u00b1 " + tolerance + (word.empty() ? "" : " " + word);
}

// Joins dt (or "file"), the changed body, its velocity texts and the stop with '|'; dt 60 with no
// change and no stop gives "60.000000||".
std::string RunSetting::Key() const {
  std::string key = dt ? std::to_string(*dt) : "file";
  key += '|' + body;
  for (const std::string& v : velocity)
    key += '|' + v;
  return key + '|' + stop;
}

// Each failure returns early with a text in setupMessages; samples are recorded only after
// BeginRun accepts the state.
LessonRun RunLesson(const fs::path& simFile, double span, uint64_t every,
                    const RunSetting& setting) {
  LessonRun run;
  const SimFileReadResult read = ReadSimFile(simFile);
  if (read.error != SimFileError::None) {
    run.setupMessages.push_back("the file cannot be read");
    return run;
  }
  cli::Simulation sim;
  sim.record = read.record;
  if (!setting.body.empty()) {
    // The new velocity goes into the grid, as the student types it on the Parameters page.
    int row = -1;
    // Rows of the record are counted from zero; if two bodies share the name, the last one is
    // changed.
    for (int i = 0; i < sim.record.bodyCount; ++i) {
      if (sim.record.name[i] == setting.body)
        row = i;
    }
    if (row < 0) {
      run.setupMessages.push_back("no body named " + setting.body);
      return run;
    }
    sim.record.vx[row] = setting.velocity[0];
    sim.record.vy[row] = setting.velocity[1];
    sim.record.vz[row] = setting.velocity[2];
  }
  CheckReport report;
  run.setUp = cli::SetUpWindow(sim, report);
  for (const Message& m : report.messages)
    run.setupMessages.push_back(m.text);
  if (!run.setUp)
    return run;
  SimulationState& s = sim.state;
  // Set before BeginRun so the manual step applies from the first step of the run.
  if (setting.dt)
    SetManualTimeStep(s, *setting.dt);
  if (!BeginRun(s)) {
    run.setUp = false;
    run.setupMessages.push_back("Start refuses the file");
    return run;
  }
  // State arrays start at body 1, while names, masses and sample rows start at 0, so sample row i
  // holds state body i+1.
  for (int i = 1; i <= s.bodyCount; ++i) {
    run.names.push_back(s.gridName[i]);
    run.masses.push_back(s.mass[i]);
  }
  run.gravConst = s.gravConst;
  const auto sample = [&run](const SimulationState& state) {
    Sample row;
    row.time = state.time;
    row.energy = TotalEnergy(state);
    for (int i = 1; i <= state.bodyCount; ++i)
      row.bodies.push_back({state.posX[i], state.posY[i], state.posZ[i], state.velX[i],
                            state.velY[i], state.velZ[i]});
    run.samples.push_back(std::move(row));
  };
  // The starting state is sample zero, which Period, Angle and Drift use as their reference.
  sample(s);
  cli::RunPlan plan;
  plan.endTime = span;
  plan.every = every;
  // Progress output goes into a stream that is never read.
  std::ostringstream quiet;
  cli::Progress progress(quiet, false, std::chrono::milliseconds(0));
  cli::Runner runner(
      s, plan,
      [&sample](uint64_t, const SimulationState& state) {
        // Records every reported state and returns true on each call.
        sample(state);
        return true;
      },
      progress);
  runner.Run();
  run.stop = cli::StopName(runner.LastStop());
  run.message = runner.Message();
  SimulationState last;
  runner.FinalState(last);
  // The final state is added only when its time differs from the last sample, so a run ending on a
  // report step is not recorded twice; sample reads bodyCount, so it is copied in first.
  if (run.samples.back().time != last.time) {
    last.bodyCount = s.bodyCount;
    sample(last);
  }
  return run;
}

// Zero when there are fewer than two samples.
double LongestSampleGap(const LessonRun& run) {
  double gap = 0.0;
  for (size_t k = 1; k < run.samples.size(); ++k)
    gap = std::max(gap, run.samples[k].time - run.samples[k - 1].time);
  return gap;
}

// The largest angle, in degrees, through which any body's velocity turns between two consecutive
// samples; atan2 of |a×b| and a·b gives values from 0 to 180.
double LargestTurnBetweenSamples(const LessonRun& run) {
  // Velocities relative to the centre of mass, as the page shows the bodies moving around it.
  const auto velocities = [&run](const Sample& s) {
    V3 momentum;
    double mass = 0.0;
    for (size_t i = 0; i < s.bodies.size(); ++i) {
      momentum = momentum + run.masses[i] * Measure::Vel(s, static_cast<int>(i));
      mass += run.masses[i];
    }
    std::vector<V3> v;
    for (size_t i = 0; i < s.bodies.size(); ++i)
      v.push_back(Measure::Vel(s, static_cast<int>(i)) - (1.0 / mass) * momentum);
    return v;
  };
  // The heaviest body barely moves about the centre of mass; its track is not followed.
  const size_t heaviest = static_cast<size_t>(
      std::max_element(run.masses.begin(), run.masses.end()) - run.masses.begin());
  double largest = 0.0;
  for (size_t k = 1; k < run.samples.size(); ++k) {
    const std::vector<V3> a = velocities(run.samples[k - 1]), b = velocities(run.samples[k]);
    for (size_t i = 0; i < a.size(); ++i) {
      if (i == heaviest)
        continue;
      const double turn = std::atan2(Norm(Cross(a[i], b[i])), Dot(a[i], b[i])) * 180.0 / kPi;
      largest = std::max(largest, turn);
    }
  }
  return largest;
}

// Each kind of check measures one figure, divides it by the check's unit factor and passes when it
// lies within tolerance of expect; a period of 31557600 s in "d" is 365.25, which passes for
// expect 365 and tolerance 0.5. Any exception thrown while measuring becomes a failed finding with
// its message.
Finding Evaluate(const Check& check, const Lesson& lesson,
                 const std::function<const LessonRun&(const RunSetting&)>& runs) {
  Finding f;
  const double unit = UnitFactor(check.unit);
  const double expect = std::stod(check.expect);
  const double tolerance = std::stod(check.tolerance);
  const LessonRun& run = runs(check.run);
  if (run.samples.size() < 2) {
    f.detail = "the run has no samples";
    return f;
  }
  const Measure m(run);
  const auto within = [&](double value) { return std::fabs(value - expect) <= tolerance; };
  try {
    if (check.what == "period") {
      f.measured = m.Period(m.Index(check.body), m.Index(check.around)) / unit;
      f.passed = within(f.measured);
    } else if (check.what == "periodRatio") {
      const int around = m.Index(check.around);
      // A ratio of two periods, so the unit factor is not applied.
      f.measured = m.Period(m.Index(check.body), around) / m.Period(m.Index(check.ref), around);
      f.passed = within(f.measured);
    } else if (check.what == "minDistance" || check.what == "maxDistance" ||
               check.what == "timeOfMinDistance" || check.what == "timeOfMaxDistance") {
      // The nearest or farthest the two bodies come, or when they do.
      const bool nearest = check.what == "minDistance" || check.what == "timeOfMinDistance";
      // rfind at position 0 tests for the "timeOf" prefix.
      const bool time = check.what.rfind("timeOf", 0) == 0;
      const int a = m.Index(check.body), b = m.Index(check.around);
      // The strict comparisons keep the earliest sample when the distance ties.
      double best = m.Distance(run.samples.front(), a, b), when = 0.0;
      for (const Sample& s : run.samples) {
        const double d = m.Distance(s, a, b);
        if (nearest ? d < best : d > best) {
          best = d;
          when = s.time;
        }
      }
      f.measured = (time ? when : best) / unit;
      f.passed = within(f.measured);
    } else if (check.what == "distanceRange" || check.what == "angleRange") {
      // Every sample lies in the range; the figure shown is the one farthest from `expect`.
      const int a = m.Index(check.body), b = m.Index(check.around);
      const int ref = check.what == "angleRange" ? m.Index(check.ref) : -1;
      // Starting at expect makes the result the sample farthest from it; angles stay in degrees,
      // while distances are divided by the unit.
      f.measured = expect;
      for (const Sample& s : run.samples) {
        const double value = ref >= 0 ? m.Angle(s, a, ref, b) : m.Distance(s, a, b) / unit;
        if (std::fabs(value - expect) > std::fabs(f.measured - expect))
          f.measured = value;
      }
      f.passed = within(f.measured);
    } else if (check.what == "speedAt") {
      // at is given in the lesson's span unit; on equal time gaps the earlier sample is kept.
      const double at = std::stod(check.at) * UnitFactor(lesson.spanUnit);
      const Sample* nearest = &run.samples.front();
      for (const Sample& s : run.samples) {
        if (std::fabs(s.time - at) < std::fabs(nearest->time - at))
          nearest = &s;
      }
      f.measured = Norm(m.RelVel(*nearest, m.Index(check.body), m.Index(check.around))) / unit;
      f.passed = within(f.measured);
      f.detail = "at " + Shown(nearest->time) + " s";
    } else if (check.what == "energyDrift") {
      f.measured = Measure::Drift(run) / unit;
      f.passed = within(f.measured);
    } else if (check.what == "energyRatio") {
      RunSetting second = check.run;
      second.dt = check.dt2;
      // Compares the drift of a second run with time step dt2 against the drift of this run.
      f.measured = Measure::Drift(runs(second)) / Measure::Drift(run);
      f.passed = within(f.measured);
    } else if (check.what == "escapeSpeed") {
      // The body leaves the group for good: its energy relative to the group's centre of mass
      // is not negative, it moves away, and its speed is the stated one.
      const Sample& end = run.samples.back();
      const int body = m.Index(check.body);
      double mass = 0.0;
      V3 pos, vel;
      for (const std::string& name : check.from) {
        const int i = m.Index(name);
        mass += run.masses[static_cast<size_t>(i)];
        pos = pos + run.masses[static_cast<size_t>(i)] * Measure::Pos(end, i);
        vel = vel + run.masses[static_cast<size_t>(i)] * Measure::Vel(end, i);
      }
      if (check.from.empty())
        throw std::runtime_error("escapeSpeed needs \"from\"");
      // Position and velocity of the body relative to the centre of mass of the "from" bodies at
      // the last sample.
      const V3 r = Measure::Pos(end, body) - (1.0 / mass) * pos;
      const V3 v = Measure::Vel(end, body) - (1.0 / mass) * vel;
      const double energy = 0.5 * Dot(v, v) - run.gravConst *
                                                  (mass + run.masses[static_cast<size_t>(body)]) /
                                                  Norm(r);
      f.measured = Norm(v) / unit;
      // Passes only when the speed matches, the energy per kilogram 0.5 v² − G(M + m)/r is not
      // negative, and r·v > 0, meaning the body moves away.
      f.passed = within(f.measured) && energy >= 0.0 && Dot(r, v) > 0.0;
      f.detail = "energy per kg " + Shown(energy) + " J/kg, r.v " + Shown(Dot(r, v));
    } else if (check.what == "return") {
      // The time at which every body is back nearest to its start (after the first tenth of the
      // span), and how far the farthest one is then.
      const Sample& first = run.samples.front();
      double bestGap = std::numeric_limits<double>::infinity(), when = 0.0;
      for (const Sample& s : run.samples) {
        // Samples in the first tenth of the span are skipped, since every body starts at zero
        // distance from its start; for a 100-day span, samples before day 10 are ignored.
        if (s.time < 0.1 * lesson.span)
          continue;
        double gap = 0.0;
        for (size_t i = 0; i < run.names.size(); ++i) {
          const int b = static_cast<int>(i);
          // The gap of a sample is the largest distance any body has moved from its starting
          // position.
          gap = std::max(gap, Norm(Measure::Pos(s, b) - Measure::Pos(first, b)));
        }
        if (gap < bestGap) {
          bestGap = gap;
          when = s.time;
        }
      }
      // within is given in withinUnit and compared in metres with the best gap.
      const double limit = std::stod(check.within) * UnitFactor(check.withinUnit);
      f.measured = when / unit;
      f.passed = within(f.measured) && bestGap <= limit;
      f.detail = "farthest body " + Shown(bestGap / UnitFactor(check.withinUnit)) + " " +
                 UnitWord(check.withinUnit) + " from its start";
    } else if (check.what == "stopTime") {
      // When the run stopped by itself (the stop itself is checked with the run).
      f.measured = run.samples.back().time / unit;
      // Also needs a stop other than "none".
      f.passed = within(f.measured) && run.stop != "none";
      f.detail = "stop: " + run.stop;
    } else {
      f.detail = "unknown check \"" + check.what + '"';
    }
  } catch (const std::exception& e) {
    f.passed = false;
    f.detail = e.what();
  }
  // A time the student reads off the time box or a graph is known only to the time between two
  // paintings: that must not be coarser than the tolerance the page states.
  const bool timeFigure = check.what == "period" || check.what == "timeOfMinDistance" ||
                          check.what == "timeOfMaxDistance" || check.what == "return";
  // Only turns a pass into a failure: with tolerance 0.5 d (43200 s) and samples 86400 s apart,
  // the check fails even when the figure matches.
  if (timeFigure && f.passed && LongestSampleGap(run) > tolerance * unit) {
    f.passed = false;
    f.detail = "the time box and the graphs change only every " +
               Shown(LongestSampleGap(run) / unit) + " " + check.unit +
               ", coarser than the tolerance";
  }
  return f;
}

}  // namespace kelvara::lessons
