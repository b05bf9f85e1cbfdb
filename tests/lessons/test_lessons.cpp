// The lesson library, lesson by lesson: the simulation file the build made from the lesson's
// source opens and sets up with no message; the page beside it is whole, ends with the back
// arrow, and has no broken local link or image; it states every figure the source checks, with
// its tolerance; and a headless run of the lesson's span, through the set-up and stepping code of
// kelvara-cli, shows no stop the lesson does not intend and gives those figures as the window's
// read-outs and graphs show them, with tracks that read as curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "LessonChecks.h"
#include "LessonPage.h"
#include "core/SimulationLoop.h"

namespace kelvara::lessons {

/// A lesson in test messages: its folder and name.
void PrintTo(const Lesson& lesson, std::ostream* out) {
  *out << lesson.relative.string();
}

namespace {

namespace fs = std::filesystem;

const fs::path kActivities = KELVARA_ACTIVITIES_DIR;

/// Steps between two paintings of the simulation page.
constexpr uint64_t kPaint = SimulationLoop::kPaintInterval;
/// The sharpest bend [degrees] of a drawn track between two paintings that still reads as a curve.
constexpr double kLargestTurn = 10.0;

/// The headings every page has, in this order.
const char* const kSections[] = {"Aim",
                                 "The physics",
                                 "Tasks",
                                 "Questions",
                                 "What you should find",
                                 "Source of the data",
                                 "Note for the teacher"};

const std::vector<Lesson>& AllLessons() {
  static const std::vector<Lesson> lessons = LoadLessons(KELVARA_LESSON_SOURCES);
  return lessons;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path SimFile(const Lesson& l) {
  return kActivities / (l.relative.string() + ".sim");
}
fs::path PageFile(const Lesson& l) {
  return kActivities / (l.relative.string() + ".htm");
}

class LessonTest : public ::testing::TestWithParam<Lesson> {
 protected:
  void SetUp() override { ASSERT_EQ(GetParam().loadError, "") << GetParam().relative; }
};

TEST_P(LessonTest, FileSetsUpWithoutAnyMessage) {
  const Lesson& lesson = GetParam();
  ASSERT_TRUE(fs::is_regular_file(SimFile(lesson))) << SimFile(lesson);
  const LessonRun run = RunLesson(SimFile(lesson), 0.0, 1);
  EXPECT_TRUE(run.setUp);
  std::string messages;
  for (const std::string& m : run.setupMessages)
    messages += m + "\n";
  EXPECT_EQ(messages, "");
}

TEST_P(LessonTest, PageIsWholeAndItsLinksAndImagesResolve) {
  const Lesson& lesson = GetParam();
  const fs::path page = PageFile(lesson);
  ASSERT_TRUE(fs::is_regular_file(page)) << page;
  const std::string html = ReadAll(page);
  EXPECT_NE(html.find("</html>"), std::string::npos) << "the page is cut short";
  const std::string text = VisibleText(html);
  EXPECT_NE(text.find(lesson.title), std::string::npos)
      << "the page has not the title " << lesson.title;

  size_t after = 0;
  for (const char* section : kSections) {
    const size_t at = html.find(std::string("<h2>") + section + "</h2>", after);
    EXPECT_NE(at, std::string::npos) << "no heading \"" << section << "\" in its place";
    if (at != std::string::npos)
      after = at;
  }

  // Every local link and image lies beside the page, under a bare name, so that it also
  // resolves in a copy that gathers all lessons in one folder.
  const std::vector<std::string> anchors = Anchors(html);
  for (const Reference& ref : References(html)) {
    if (IsExternal(ref.target))
      continue;
    const size_t hash = ref.target.find('#');
    const std::string file = ref.target.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? "" : ref.target.substr(hash + 1);
    SCOPED_TRACE(ref.attribute + "=\"" + ref.target + "\"");
    if (file.empty()) {
      EXPECT_NE(std::find(anchors.begin(), anchors.end(), fragment), anchors.end());
      continue;
    }
    EXPECT_EQ(file.find_first_of("/\\"), std::string::npos) << "not a bare file name";
    const fs::path target = page.parent_path() / file;
    ASSERT_TRUE(fs::is_regular_file(target)) << target;
    if (!fragment.empty()) {
      const std::vector<std::string> there = Anchors(ReadAll(target));
      EXPECT_NE(std::find(there.begin(), there.end(), fragment), there.end());
    }
  }

  // The page ends with the back arrow: nothing a reader sees comes after it.
  const size_t arrow = html.rfind("src=\"arrow.gif\"");
  ASSERT_NE(arrow, std::string::npos) << "no back arrow";
  EXPECT_EQ(html.find("<img", arrow), std::string::npos) << "an image after the back arrow";
  const std::string rest = VisibleText(html.substr(html.find('>', arrow) + 1));
  EXPECT_TRUE(rest.empty() || rest == " ") << "text after the back arrow: " << rest;
}

TEST_P(LessonTest, PageStatesEveryFigureWithItsTolerance) {
  const Lesson& lesson = GetParam();
  const std::string text = VisibleText(ReadAll(PageFile(lesson)));
  if (lesson.cliEvery != 0) {
    const std::string every = "--every " + std::to_string(lesson.cliEvery);
    EXPECT_NE(text.find(every), std::string::npos) << "the page does not say " << every;
  }
  for (const Check& check : lesson.checks) {
    const std::string figure = StatedFigure(check.expect, check.tolerance, check.unit);
    EXPECT_NE(text.find(figure), std::string::npos) << "the page does not state " << figure;
    if (!check.within.empty()) {
      const std::string within = check.within + " " + UnitWord(check.withinUnit);
      EXPECT_NE(text.find(within), std::string::npos) << "the page does not state " << within;
    }
  }
}

TEST_P(LessonTest, RunGivesWhatThePageStates) {
  const Lesson& lesson = GetParam();
  std::map<std::string, std::pair<RunSetting, LessonRun>> runs;
  const auto runWith = [&](const RunSetting& setting) -> const LessonRun& {
    auto it = runs.find(setting.Key());
    if (it == runs.end()) {
      // Sampled where the window paints, which is where the student's read-outs and graphs
      // change, or as the rows of kelvara-cli run when the page has the student use it.
      const uint64_t every = lesson.cliEvery != 0 ? lesson.cliEvery : kPaint;
      LessonRun run = RunLesson(SimFile(lesson), lesson.span, every, setting);
      it = runs.emplace(setting.Key(), std::make_pair(setting, std::move(run))).first;
    }
    return it->second.second;
  };
  for (const Check& check : lesson.checks) {
    const Finding found = Evaluate(check, lesson, runWith);
    const std::string figure = StatedFigure(check.expect, check.tolerance, check.unit);
    std::cout << "  " << lesson.relative.string() << ": " << check.what << ' ' << check.body
              << (check.ref.empty() ? "" : "/" + check.ref) << " = " << found.measured
              << " (page: " << figure << ") " << found.detail << '\n';
    EXPECT_TRUE(found.passed) << check.what << ' ' << check.body << ": measured " << found.measured
                              << ", the page states " << figure << "; " << found.detail;
  }
  runWith(RunSetting{});
  for (const auto& [key, entry] : runs) {
    const auto& [setting, run] = entry;
    SCOPED_TRACE("run " + key);
    EXPECT_TRUE(run.setUp);
    EXPECT_EQ(run.stop, setting.stop.empty() ? lesson.stop : setting.stop) << run.message;
    ASSERT_FALSE(run.samples.empty());
    if (run.stop == "none") {
      EXPECT_GE(run.samples.back().time, lesson.span) << "the run ended early";
    }
    // A run with the file's own time step draws tracks that read as curves in the window.
    if (!setting.dt) {
      std::optional<LessonRun> own;
      if (lesson.cliEvery != 0)
        own = RunLesson(SimFile(lesson), lesson.span, kPaint, setting);
      const LessonRun& painted = own ? *own : run;
      EXPECT_LE(LargestTurnBetweenSamples(painted), kLargestTurn)
          << "a track bends too sharply between two paintings, " << LongestSampleGap(painted)
          << " s apart";
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<Lesson>& info) {
  std::string name = info.param.relative.string();
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch)))
      ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Library, LessonTest, ::testing::ValuesIn(AllLessons()), CaseName);

// The user's copy may gather the files of all levels into one folder: two different files must
// never share a name there.
TEST(LessonLibrary, FilesOfAllLevelsKeepApartInOneFolder) {
  std::map<std::string, fs::path> seen;
  for (const auto& entry : fs::recursive_directory_iterator(kActivities)) {
    if (!entry.is_regular_file())
      continue;
    const std::string name = entry.path().filename().string();
    const auto [it, fresh] = seen.emplace(name, entry.path());
    if (!fresh) {
      EXPECT_EQ(ReadAll(it->second), ReadAll(entry.path()))
          << entry.path() << " and " << it->second << " differ under one name";
    }
  }
}

// Every page shipped belongs to a lesson, and every lesson has its page.
TEST(LessonLibrary, EveryPageBelongsToALesson) {
  for (const auto& entry : fs::recursive_directory_iterator(kActivities)) {
    if (entry.path().extension() != ".htm")
      continue;
    fs::path sim = entry.path();
    sim.replace_extension(".sim");
    EXPECT_TRUE(fs::is_regular_file(sim)) << entry.path() << " has no simulation file";
  }
}

}  // namespace
}  // namespace kelvara::lessons
