#pragma once
// kelvara-cli render: a simulation file set up as OK would, run for a number of steps with the
// window's own painting, and its simulation page saved as a PNG image.

#include <iosfwd>
#include <string>
#include <vector>

namespace kelvara::cli {

/// The command line `render FILE.sim --steps N --out PAGE.png [...]` (args begin with "render"),
/// as kelvara-cli runs it; returns an exit code (ExitCode) and prints one JSON object about the
/// run to `out`.
int CommandRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelvara::cli
