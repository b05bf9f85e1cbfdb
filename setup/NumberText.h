#pragma once
// The rules for every field in which a number is typed: trimming, the tolerant decimal
// separator, the "P+" prefix of a body given relative to the one above, and the number syntax.

#include <optional>
#include <string>
#include <string_view>

namespace kelvara {

/// The decimal separator of the user's number format and the other one of '.' and ','.
struct Separators {
  char decimal = '.';
  char other = ',';
};

/// Separators derived from a decimal separator: other is '.' when decimal is ',', else ','.
Separators SeparatorsFor(char decimal);

/// The process-wide separators (set once at start-up; '.' and ',' until then).
const Separators& ProcessSeparators();
void SetProcessSeparators(const Separators& separators);

/// Trims leading and trailing blanks and control characters, then replaces the first
/// `other` separator by the `decimal` one. The variable-length variant, changed in place.
void NormaliseNumberText(std::string& text, const Separators& sep = ProcessSeparators());
/// The same for a short string of at most 50 characters (grid cells of a simulation file):
/// trimmed, cut to 50 characters, then the separator replaced.
std::string NormaliseNumberText50(std::string_view text,
                                  const Separators& sep = ProcessSeparators());
/// The same with 30 characters (the other number fields of a simulation file).
std::string NormaliseNumberText30(std::string_view text,
                                  const Separators& sep = ProcessSeparators());

/// Removes a leading "P+" (any case) and returns true; else leaves the text and returns false.
bool StripRelativePrefix(std::string& text);

/// A typed field's text as a dialog's OK reads it: normalised in place (the field then shows the
/// normalised text), then parsed. Empty when the text is not a number.
std::optional<long double> NormaliseAndParse(std::string& text,
                                             const Separators& sep = ProcessSeparators());

/// Parses optional spaces, an optional sign, digits with at most one decimal separator, an
/// optional exponent (E or e, optional sign, digits) and optional spaces, into an extended value.
/// No thousands separators. A value beyond the extended range is not a number.
std::optional<long double> ParseNumber(std::string_view text,
                                       const Separators& sep = ProcessSeparators());

}  // namespace kelvara
