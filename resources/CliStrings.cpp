/*
 * Keeps kelvara-cli's texts untranslated, in a table of string_views ordered like CliTextId.
 * CliString returns one entry by id. CliText copies an entry and puts the caller's arguments in
 * place of %1 to %9. No translator is involved, so the texts reach the terminal exactly as written
 * here. An id outside the table gives an empty view from CliString, and CliText then returns an
 * empty string.
 */
#include "resources/CliStrings.h"

#include <array>

namespace kelvara {
namespace {

// Entries are found by position, so every text must sit at the index of its CliTextId, and a new
// text needs its id at the same place in the enum, before Count_. Adjacent literals such as the
// long help lines join into a single entry. FileMessage and FieldMessage have the same text "%1:
// %2" but are separate entries.
constexpr std::array<std::string_view, static_cast<size_t>(CliTextId::Count_)> kTexts = {
    // Help.
    "Headless runs of Kelvara simulation files: check, describe, create, run and render them.",
    "Run the checks that opening the file and pressing OK would: prints OK (exit 0), or every "
    "message on standard error (exit 1 for a refused set-up, 2 for a file that cannot be read).",
    "Print the file's record as one JSON object, the form that create reads back.",
    "Set the file up as OK would, start it as Start would and run it; print the final state as "
    "one JSON object. Every number is SI: metres, seconds, kilograms, m/s, joules.",
    "Set the file up as OK would, run it with the window's painting and save the simulation page "
    "as a PNG image, or as a JPEG image when the output's name ends in .jpg or .jpeg.",
    "Make a simulation file from a JSON description (the form info prints), checked as OK "
    "checks the Parameters page.",
    "Runs reproduce themselves bit for bit: the same file and options give the same numbers, run "
    "after run. A step shortened by --at, --times or --exact changes the run after it compared "
    "with the window's.",
    "simulation file (- for standard input)",
    "JSON description (- for standard input)",
    "end after N steps (whole number, 1e6 allowed)",
    "end at the first step that reaches SECONDS of simulated time",
    "shorten the last step so that the run ends exactly at --time",
    "a CSV row every N steps (default 2000, the painting interval)",
    "CSV rows at these simulated times (comma-separated seconds); the step before each is "
    "shortened to land on it",
    "CSV rows at the simulated times listed in FILE (seconds, separated by blanks, commas or new "
    "lines; # begins a comment)",
    "write CSV rows of the state to FILE (- for standard output)",
    "write the final JSON to FILE instead of standard output",
    "save the final state as a simulation file that continues the run",
    "time step: auto (computed from the bodies) or SECONDS (fixed, at least 1e-20)",
    "gravitational constant [N m^2/kg^2] for this run",
    "steps to run before the page is saved",
    "image to write: PNG, or JPEG for a name ending in .jpg or .jpeg (- for standard output, "
    "PNG)",
    "width of the drawing area in pixels (default 1200)",
    "height of the drawing area in pixels (default 800)",
    "folder of the body pictures (default: Pictures in the program's data folder)",
    "seed of the stellar background's random choices (1 to 4294967295)",
    "simulation file to write (- for standard output)",
    "print the version and exit",
    "print this help and exit",
    // Errors about the arguments.
    "Run with --help for more information.",
    "unknown command '%1'",
    "%1 needs a whole number of steps, not '%2'",
    "%1 needs a number of seconds, not '%2'",
    "%1 needs a whole number from %2 to %3, not '%4'",
    "give --steps, --time, --at or --times to say when the run ends",
    "line %1: '%2' is not a time in seconds",
    "the time step is %1 s, so the simulated time cannot reach %2 s",
    "%1 and %2 cannot both go to the standard output",
    "the output '%1' is the input file",
    // Errors about files.
    "%1: %2",
    "%1: %2",
    "row %1, %2: %3",
    "warning: %1",
    "cannot write '%1': %2",
    "cannot write the standard output",
    "cannot read '%1': %2",
    "standard input",
    "read error",
    // The description of `create`.
    "unknown field",
    "expected a text",
    "expected a number or a text",
    "expected a whole number",
    "expected true or false",
    "expected an object",
    "expected a list of %1",
    "expected one of %1",
    "expected a colour \"#rrggbb\" or a whole number 0x00BBGGRR",
    "expected 2 to 10 bodies",
    "a text longer than %1 characters does not fit into the file",
    // Progress on a terminal.
    "%1 steps, t = %2 s, %3 steps/s",
};

}  // namespace

std::string_view CliString(CliTextId id) {
  const auto index = static_cast<size_t>(id);
  // An id at or past Count_, for example an integer cast to the enum, gives an empty view instead
  // of an index past the array.
  return index < kTexts.size() ? kTexts[index] : std::string_view{};
}

// Scans the text once, left to right. Arguments are appended as they are and never scanned again,
// so an argument holding "%2" stays literal.
std::string CliText(CliTextId id, std::initializer_list<std::string_view> arguments) {
  const std::string_view text = CliString(id);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // At the last character next is '\0', so a '%' that ends the text is copied as a plain
    // character.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Only one digit is read, so "%10" is %1 followed by '0'. Example: "row %1, %2: %3" with {"4",
    // "mass", "bad"} gives "row 4, mass: bad".
    if (text[i] == '%' && next >= '1' && next <= '9') {
      const auto k = static_cast<size_t>(next - '1');
      // A placeholder past the given arguments is kept literally. With two arguments, "%3" stays
      // "%3".
      if (k < arguments.size()) {
        out += *(arguments.begin() + k);
        // Skips the digit that was consumed together with the '%'.
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace kelvara
