#pragma once
// A lesson of the library as its source describes it (lessons/src/<folder>/<name>.json): the
// "lesson" object gives the span a student runs, the stop the lesson intends, and the results its
// page tells the student to find, each with the tolerance the page states. The "simulation" object
// beside it is what kelvara-cli create turns into the .sim.
//
// A run of a lesson goes through the set-up and the stepping loop that kelvara-cli run drives;
// each check measures its figure from the samples of such a run, taken where the window paints
// (every SimulationLoop::kPaintInterval steps), because only there do the student's read-outs,
// time box and graphs change.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvara::lessons {

/// How a run of the lesson is started: as the file stands, or as the page asks the student to
/// change it (a time step set by hand in the time-step dialog, a body's velocity typed on the
/// Parameters page), and the stop that run is meant to end with ("" for the lesson's own).
struct RunSetting {
  std::optional<double> dt;           ///< [s]
  std::string body;                   ///< the body whose velocity is changed
  std::vector<std::string> velocity;  ///< its new vx, vy, vz texts [m/s]
  std::string stop;

  /// Tells the runs apart.
  std::string Key() const;
};

/// One result a page states. The numbers are texts, as the page writes them.
struct Check {
  std::string what;  ///< period, periodRatio, minDistance, maxDistance, distanceRange,
                     ///< angleRange, timeOfMinDistance, timeOfMaxDistance, speedAt, energyDrift,
                     ///< energyRatio, escapeSpeed, return
  std::string body, around, ref;
  std::vector<std::string> from;  ///< escapeSpeed: the bodies the escaping one leaves
  std::string expect, tolerance, unit;
  std::string within, withinUnit;  ///< return: how close every body comes back
  std::string at;                  ///< speedAt: the time, in the lesson's span unit
  RunSetting run;                  ///< the run the figure is measured on
  std::optional<double> dt2;       ///< [s] energyRatio: the second run's time step
};

struct Lesson {
  std::string name;                ///< the file name without its extension (the caption)
  std::filesystem::path relative;  ///< folder and name, without extension ("Advanced/X")
  std::string loadError;           ///< why the source could not be read; empty when it could
  std::string title;
  double span = 0.0;  ///< [s]
  std::string spanUnit;
  std::string stop = "none";  ///< the stop the lesson intends
  /// When not 0, the page has the student measure with kelvara-cli run --every cliEvery (whose
  /// rows carry every digit) instead of with the window's read-outs and graphs.
  uint64_t cliEvery = 0;
  std::vector<Check> checks;
};

/// Every lesson source under `sources`, sorted by relative path.
std::vector<Lesson> LoadLessons(const std::filesystem::path& sources);

/// The SI value of one `unit` (1 for ratios and degrees); 0 for an unknown unit.
double UnitFactor(const std::string& unit);
/// The unit as a page writes it after a figure ("days", "million km"); empty for a ratio.
std::string UnitWord(const std::string& unit);
/// The figure as the page must state it: "365.25 ± 0.5 days".
std::string StatedFigure(const std::string& expect, const std::string& tolerance,
                         const std::string& unit);

/// The state of one instant: time, total energy, and per body x, y, z, vx, vy, vz.
struct Sample {
  double time = 0.0;
  double energy = 0.0;
  std::vector<std::array<double, 6>> bodies;
};

struct LessonRun {
  bool setUp = false;
  std::vector<std::string> setupMessages;  ///< every message of the set-up, warnings included
  std::string stop;                        ///< "none", "collision", "speed", "arithmetic"
  std::string message;                     ///< the stop report's text
  std::vector<std::string> names;
  std::vector<double> masses;
  double gravConst = 0.0;
  std::vector<Sample> samples;  ///< the start, then one every `every` steps
};

/// Opens the simulation file, makes the setting's change to its page, and sets it up as
/// kelvara-cli run does (with the setting's time step set by hand), then runs it for `span`
/// seconds, sampling every `every` steps.
LessonRun RunLesson(const std::filesystem::path& simFile, double span, uint64_t every,
                    const RunSetting& setting = {});

/// The longest time between two consecutive samples of the run [s]: with samples taken where the
/// window paints, the finest time a student can read off the time box or a graph.
double LongestSampleGap(const LessonRun& run);

/// The largest angle [degrees] by which the direction of motion of a body other than the
/// heaviest (about the centre of mass) turns between two consecutive samples: with samples taken
/// where the window paints, how sharply the drawn track bends from one painting to the next.
double LargestTurnBetweenSamples(const LessonRun& run);

/// What a check found: the figure in the check's unit, and whether it lies within the stated
/// tolerance (and meets the check's other conditions); `detail` says what was seen.
struct Finding {
  double measured = 0.0;
  bool passed = false;
  std::string detail;
};

/// Measures the check on the runs it needs; `runs` gives the run of a setting.
Finding Evaluate(const Check& check, const Lesson& lesson,
                 const std::function<const LessonRun&(const RunSetting&)>& runs);

}  // namespace kelvara::lessons
