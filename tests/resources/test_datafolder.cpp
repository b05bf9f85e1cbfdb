// The data-folder rule both programs share: beside the program, the installed data folder seen
// from it, then the data locations; and the XDG walk kelvara-cli uses for those locations.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SimFiles.h"
#include "resources/DataFolder.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// --- FindProgramFolder -------------------------------------------------------------------------

/// The folders of a scratch tree that may hold Pictures/: the program's own folder
/// (prefix/bin), the installed data folder (prefix/share/kelvara), and "kelvara" in three data
/// locations (home, sys1, sys2), searched in that order.
struct FolderCase {
  const char* name;
  std::vector<const char*> withPictures;  ///< folders of the tree that get a Pictures/ folder
  const char* expected;                   ///< the program folder, relative to the tree
};

class FindProgramFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FindProgramFolderTest, TakesTheFirstFolderThatHoldsPictures) {
  const FolderCase& c = GetParam();
  const test::ScratchFolder tree;
  for (const char* folder :
       {"prefix/bin", "prefix/share/kelvara", "home/kelvara", "sys1/kelvara", "sys2/kelvara"})
    fs::create_directories(tree.File(folder));
  for (const char* folder : c.withPictures)
    fs::create_directories(tree.File(folder) + "/Pictures");
  const std::vector<std::string> locations = {tree.File("home"), tree.File("sys1"),
                                              tree.File("sys2")};
  // The program's folder is given without the closing separator; the answer always has one.
  EXPECT_EQ(FindProgramFolder(tree.File("prefix/bin"), locations), tree.File(c.expected) + "/");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FindProgramFolderTest,
    ::testing::Values(
        FolderCase{"BuildTree", {"prefix/bin"}, "prefix/bin"},
        FolderCase{"BesideWinsOverInstalled", {"prefix/bin", "prefix/share/kelvara"}, "prefix/bin"},
        FolderCase{"InstalledUnderAnyPrefix", {"prefix/share/kelvara"}, "prefix/share/kelvara"},
        FolderCase{"InstalledWinsOverLocations",
                   {"prefix/share/kelvara", "home/kelvara"},
                   "prefix/share/kelvara"},
        FolderCase{"FirstLocationThatHoldsPictures", {"sys2/kelvara"}, "sys2/kelvara"},
        FolderCase{"LocationsInTheirOrder", {"home/kelvara", "sys2/kelvara"}, "home/kelvara"},
        FolderCase{"NoneHoldsPicturesGivesTheProgramsFolder", {}, "prefix/bin"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(FindProgramFolder, WithoutTheProgramsFolderOnlyTheLocationsCount) {
  const test::ScratchFolder tree;
  fs::create_directories(tree.File("data/kelvara/Pictures"));
  EXPECT_EQ(FindProgramFolder("", {tree.File("none"), tree.File("data")}),
            tree.File("data/kelvara") + "/");
  EXPECT_EQ(FindProgramFolder("", {tree.File("none")}), "");
}

TEST(ExecutableFolder, IsTheFolderOfThisTest) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::is_regular_file(folder + "kelvara_resources_tests"));
}

// --- XdgDataLocations --------------------------------------------------------------------------

/// Sets (or, with nullopt, clears) an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

struct XdgCase {
  const char* name;
  std::optional<std::string> dataHome, dataDirs, home;
  std::vector<std::string> expected;
};

class XdgDataLocationsTest : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgDataLocationsTest, FollowTheBaseDirectoryRules) {
  const XdgCase& c = GetParam();
  const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
  const ScopedVariable dataDirs("XDG_DATA_DIRS", c.dataDirs);
  const ScopedVariable home("HOME", c.home);
  EXPECT_EQ(XdgDataLocations(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, XdgDataLocationsTest,
    ::testing::Values(XdgCase{"BothSet", "/h", "/a:/b", "/u", {"/h", "/a", "/b"}},
                      XdgCase{"Defaults",
                              std::nullopt,
                              std::nullopt,
                              "/u",
                              {"/u/.local/share", "/usr/local/share", "/usr/share"}},
                      XdgCase{"EmptyMeansNotSet",
                              "",
                              "",
                              "/u/",
                              {"/u/.local/share", "/usr/local/share", "/usr/share"}},
                      XdgCase{"RelativeEntriesAreIgnored",
                              "rel",
                              "/a::rel:/b/",
                              "/u",
                              {"/u/.local/share", "/a", "/b/"}},
                      XdgCase{"NoHomeNoDataHome", std::nullopt, "/a", std::nullopt, {"/a"}}),
    [](const ::testing::TestParamInfo<XdgCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvara
