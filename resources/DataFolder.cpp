/*
 * Locates the folder of the installed data for both programs. ExecutableFolder reads the
 * executable's folder through /proc/self/exe. XdgDataLocations builds the XDG search list.
 * FindProgramFolder tries folders made from both, in order, until one has a "Pictures" subfolder.
 * Every non-empty result ends in '/', so callers append file names directly.
 */
#include "resources/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "resources/BuildConfig.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// An empty folder stays empty, so an unknown folder never turns into the root "/".
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/')
    folder += '/';
  return folder;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// The error_code overload turns a missing or unreadable path into false instead of throwing.
bool HoldsPictures(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / "Pictures", error);
}

}  // namespace

std::string ExecutableFolder() {
  std::error_code error;
  // On a system without /proc/self/exe, read_symlink sets error and the function returns an empty
  // string.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty())
    return {};
  return WithSlash(executable.parent_path().string());
}

std::vector<std::string> XdgDataLocations() {
  std::vector<std::string> locations;
  const auto add = [&locations](std::string_view folder) {
    if (!folder.empty() && folder.front() == '/')
      locations.emplace_back(folder);
  };
  // A relative or empty XDG_DATA_HOME counts as not set.
  const std::string home = Variable("XDG_DATA_HOME");
  if (!home.empty() && home.front() == '/')
    add(home);
  else if (const std::string user = Variable("HOME"); !user.empty())
    add(WithSlash(user) + ".local/share");

  std::string dirs = Variable("XDG_DATA_DIRS");
  if (dirs.empty())
    dirs = "/usr/local/share:/usr/share";
  std::string_view rest = dirs;
  // Splits on ':'. Empty pieces from "::" or a trailing colon are dropped by add, and so are
  // relative ones. Example: "/a::b:/c" yields "/a" and "/c".
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    add(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return locations;
}

std::string FindProgramFolder(const std::string& executableFolder,
                              const std::vector<std::string>& dataLocations) {
  std::vector<fs::path> candidates;
  if (!executableFolder.empty()) {
    candidates.emplace_back(executableFolder);
    candidates.push_back(fs::path(executableFolder) / kDataFolderFromPrograms);
  }
  for (const std::string& location : dataLocations) {
    if (!location.empty())
      candidates.push_back(fs::path(location) / kDataFolderName);
  }
  for (const fs::path& folder : candidates) {
    // The first folder that matches wins, so a folder beside the executable is taken before any
    // installed data folder.
    if (HoldsPictures(folder))
      return WithSlash(folder.lexically_normal().string());
  }
  return WithSlash(executableFolder);
}

}  // namespace kelvara
