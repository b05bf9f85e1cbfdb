#include "resources/ResourceStrings.h"

#include <array>

namespace kelvara {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(MessageId::Count_)> kTexts = {
    " and ",
    " have collided!\rSimulation terminated.",
    "The speed has become greater than 10% of the speed of light!\r"
    "May be due to unrealistic values of some of the parameters.\r"
    "Simulation terminated.",
    "The program tried to perform an illegal floating point operation.\r"
    "The simulation rate (i.e. dt) may be too large,\r"
    "the distance between two bodies has become very large,\r"
    "or you have entered implausible values for some of the parameters.",
    "Body ",
    "Invalid number format.\rUse +, - , digits, decimal separator and E\re.g. -3.45E7",
    "Invalid number.",
    "Mass must be greater than zero.",
    "Unrealistically large mass!",
    "Radius must be greater than zero.",
    "Unrealistically large radius!",
    "Unrealistically large position coordinate!",
    "Speed is greater than 10% of speed of light.\r"
    "The simulation will not give correct results.\r"
    "Please decrease speed.",
    "Invalid number in scale field.",
    "Scale must be greater than zero.",
    "The chosen scale was too small.\rIt has been increased.",
    "Invalid number in view distance field.",
    "Invalid number in view angle field.",
    "View distance must be in the interval 0.2 to 10.",
    "View angle must be in the interval -90 to 90 degrees.",
    "Invalid value for vx.",
    "Invalid value for vy.",
    "Invalid value for vz.",
    "vx is greater than 10% of speed of light",
    "vy is greater than 10% of speed of light",
    "vz is greater than 10% of speed of light",
    "Body no ",
    " and ",
    " are too close.\rIncrease distance or decrease radii.",
    "Invalid value for dt",
    "dt must be greater than 0.",
    "Unable to read file.",
    "Invalid file format.",
    "Invalid filename.",
    "No write access.\rTry another file name.",
    "Invalid disk.",
    "Disk is write protected.",
    "Disk not ready.",
    "Insufficient disk space.",
    "An unknown error occurred while writing to the disk.",
};

}  // namespace

std::string_view ResourceString(MessageId id) {
  const auto index = static_cast<size_t>(id);
  return index < kTexts.size() ? kTexts[index] : std::string_view{};
}

std::string WithNewlines(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r')
      c = '\n';
  }
  return out;
}

}  // namespace kelvara
