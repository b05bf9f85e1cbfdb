/*
 * Holds the program's message texts in a Qt-free table indexed by MessageId, with two helpers for
 * using them without a translator. FillTemplate substitutes the place holders %1 to %9 in a text.
 * WithNewlines turns the table's '\r' separators into '\n'. Both helpers take any text, not only
 * table entries, and ResourceString hands out views into the table itself.
 */
#include "resources/ResourceStrings.h"

#include <array>

// Qt's translation tools find the texts by this marker; the core itself needs no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kelvara {
namespace {

// Order follows MessageId and the size comes from Count_. The macro fallback leaves each entry a
// plain literal, so the views refer to static storage and never dangle.
constexpr std::array<std::string_view, static_cast<size_t>(MessageId::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "%1 and %2 have collided!\rSimulation terminated."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The speed has become greater than 10% of the speed of light!\r"
                      "May be due to unrealistic values of some of the parameters.\r"
                      "Simulation terminated."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The program tried to perform an illegal floating point operation.\r"
                      "The simulation rate (i.e. dt) may be too large,\r"
                      "the distance between two bodies has become very large,\r"
                      "or you have entered implausible values for some of the parameters."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Body %1"),
    QT_TRANSLATE_NOOP(
        "ResourceStrings",
        "Invalid number format.\rUse +, - , digits, decimal separator and E\re.g. -3.45E7"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid number."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Mass must be greater than zero."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Unrealistically large mass!"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Radius must be greater than zero."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Unrealistically large radius!"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Unrealistically large position coordinate!"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Speed is greater than 10% of speed of light.\r"
                      "The simulation will not give correct results.\r"
                      "Please decrease speed."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid number in scale field."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Scale must be greater than zero."),
    QT_TRANSLATE_NOOP("ResourceStrings", "The chosen scale was too small.\rIt has been increased."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid number in view distance field."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid number in view angle field."),
    QT_TRANSLATE_NOOP("ResourceStrings", "View distance must be in the interval 0.2 to 10."),
    QT_TRANSLATE_NOOP("ResourceStrings", "View angle must be in the interval -90 to 90 degrees."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid value for vx."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid value for vy."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid value for vz."),
    QT_TRANSLATE_NOOP("ResourceStrings", "vx is greater than 10% of speed of light"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vy is greater than 10% of speed of light"),
    QT_TRANSLATE_NOOP("ResourceStrings", "vz is greater than 10% of speed of light"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Body no %1"),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "%1 and %2 are too close.\rIncrease distance or decrease radii."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid value for dt"),
    QT_TRANSLATE_NOOP("ResourceStrings", "dt must be greater than 0."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid value for G."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "dt cannot be computed automatically when G is zero or negative.\r"
                      "Set dt manually, or give G a positive value."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Unable to read file."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid file format."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid filename."),
    QT_TRANSLATE_NOOP("ResourceStrings", "No write access.\rTry another file name."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Invalid disk."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Disk is write protected."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Disk not ready."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Insufficient disk space."),
    QT_TRANSLATE_NOOP("ResourceStrings", "An unknown error occurred while writing to the disk."),
};

}  // namespace

std::string_view ResourceString(MessageId id) {
  const auto index = static_cast<size_t>(id);
  // An id outside the table, such as Count_, yields an empty view rather than an out-of-range
  // read.
  return index < kTexts.size() ? kTexts[index] : std::string_view{};
}

std::string FillTemplate(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  // The reserve is only a starting size; arguments longer than their place holders make the string
  // grow.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only a single digit after '%' counts, so "%10" is read as %1 followed by '0'. A '%' at the
    // end of the text or before a non-digit is copied as it is.
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // k is the zero-based argument index, so "%2" gives k = 1. With the Collision text and args
      // {"Sun", "Earth"}, the result begins "Sun and Earth have collided!" followed by the '\r'
      // line.
      const auto k = static_cast<size_t>(text[i + 1] - '1');
      // A k beyond the arguments falls through to the plain copy, so "%3" with two arguments stays
      // in the output unchanged.
      if (k < args.size()) {
        out += *(args.begin() + k);
        // Skips the digit so it is not copied after the argument.
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// Works on a copy, replacing each '\r' in place, so a text without one comes back unchanged.
// Carriage returns inside arguments already filled in are converted as well.
std::string WithNewlines(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r')
      c = '\n';
  }
  return out;
}

}  // namespace kelvara
