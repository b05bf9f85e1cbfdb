#include "setup/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <string>

namespace kelvara {
namespace {

Separators& MutableProcessSeparators() {
  static Separators separators;
  return separators;
}

/// Blanks and control characters: every byte up to and including the space.
bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

/// The text without leading and trailing blanks and control characters.
std::string_view Trimmed(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsBlankOrControl(text[first])) {
    ++first;
  }
  size_t last = text.size();
  while (last > first && IsBlankOrControl(text[last - 1])) {
    --last;
  }
  return text.substr(first, last - first);
}

/// Replaces the first `other` separator (only the first) by the `decimal` one.
void ReplaceFirstOtherSeparator(std::string& text, const Separators& sep) {
  const size_t at = text.find(sep.other);
  if (at != std::string::npos) {
    text[at] = sep.decimal;
  }
}

std::string NormaliseShort(std::string_view text, size_t maxLength, const Separators& sep) {
  std::string out(Trimmed(text).substr(0, maxLength));
  ReplaceFirstOtherSeparator(out, sep);
  return out;
}

/// Appends the digits at text[pos...] to out and advances pos; returns how many there were.
size_t TakeDigits(std::string_view text, size_t& pos, std::string& out) {
  const size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) {
    out += text[pos];
    ++pos;
  }
  return pos - start;
}

void SkipSpaces(std::string_view text, size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
}

/// Checks the number syntax and returns the number in the canonical form of the "C" locale
/// (sign, digits, '.', digits, 'e', sign, digits), or nothing when the syntax is wrong.
std::optional<std::string> CanonicalNumberText(std::string_view text, char decimal) {
  std::string out;
  size_t pos = 0;
  SkipSpaces(text, pos);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    out += text[pos];
    ++pos;
  }
  size_t mantissaDigits = TakeDigits(text, pos, out);
  if (pos < text.size() && text[pos] == decimal) {
    out += '.';
    ++pos;
    mantissaDigits += TakeDigits(text, pos, out);
  }
  if (mantissaDigits == 0) {
    return std::nullopt;
  }
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    out += 'e';
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      out += text[pos];
      ++pos;
    }
    if (TakeDigits(text, pos, out) == 0) {
      return std::nullopt;
    }
  }
  SkipSpaces(text, pos);
  if (pos != text.size()) {
    return std::nullopt;
  }
  return out;
}

/// The "C" locale, so that the user's locale never changes how a number is read.
locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

Separators SeparatorsFor(char decimal) {
  Separators sep;
  sep.decimal = decimal;
  sep.other = decimal == ',' ? '.' : ',';
  return sep;
}

const Separators& ProcessSeparators() {
  return MutableProcessSeparators();
}

void SetProcessSeparators(const Separators& separators) {
  MutableProcessSeparators() = separators;
}

void NormaliseNumberText(std::string& text, const Separators& sep) {
  text = std::string(Trimmed(text));
  ReplaceFirstOtherSeparator(text, sep);
}

std::string NormaliseNumberText50(std::string_view text, const Separators& sep) {
  return NormaliseShort(text, 50, sep);
}

std::string NormaliseNumberText30(std::string_view text, const Separators& sep) {
  return NormaliseShort(text, 30, sep);
}

bool StripRelativePrefix(std::string& text) {
  if (text.size() >= 2 && (text[0] == 'P' || text[0] == 'p') && text[1] == '+') {
    text.erase(0, 2);
    return true;
  }
  return false;
}

std::optional<long double> NormaliseAndParse(std::string& text, const Separators& sep) {
  NormaliseNumberText(text, sep);
  return ParseNumber(text, sep);
}

std::optional<long double> ParseNumber(std::string_view text, const Separators& sep) {
  const std::optional<std::string> canonical = CanonicalNumberText(text, sep.decimal);
  if (!canonical) {
    return std::nullopt;
  }
  const locale_t locale = ClassicLocale();
  if (locale == static_cast<locale_t>(nullptr)) {
    return std::nullopt;
  }
  const long double value = strtold_l(canonical->c_str(), nullptr, locale);
  // Overflow gives an infinity; underflow to zero or a denormal is a number.
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kelvara
