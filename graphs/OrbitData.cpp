/*
 * Builds the orbit-data read-out without any window: its lines for a state, the box's size for the
 * sections that are on, the number format and the print rectangle. OrbitDataLines calls the
 * section builders in a fixed order. Each builder appends title lines from the label table,
 * tab-separated name and value lines, and the empty line that closes its section.
 * OrbitDataBoxLayout counts those same lines, so the two must change together.
 */
#include "graphs/OrbitData.h"

#include <cstdio>

#include "core/Physics.h"

namespace kelvara {

namespace {

// Indexes the label table by the text id's underlying value, so the table follows the enum's
// order.
const std::string& Label(const OrbitDataLabels& labels, OrbitDataTextId id) {
  return labels[static_cast<size_t>(id)];
}

// The title, then one name and speed per body 1..bodyCount, then the closing empty line. The
// layout counts this as n + 1 lines and one section.
void AddSpeeds(const SimulationState& s, const ShortNames& names, const OrbitDataLabels& labels,
               char decimal, std::vector<std::string>& lines) {
  lines.push_back(Label(labels, OrbitDataTextId::SpeedTitle));
  for (int i = 1; i <= s.bodyCount; ++i)
    lines.push_back(names[i] + '\t' + ReadoutNumber(Speed(s, i), decimal));
  lines.emplace_back();
}

void AddAccelerations(const SimulationState& s, const ShortNames& names,
                      const OrbitDataLabels& labels, char decimal,
                      std::vector<std::string>& lines) {
  lines.push_back(Label(labels, OrbitDataTextId::AccelerationTitle));
  for (int i = 1; i <= s.bodyCount; ++i)
    lines.push_back(names[i] + '\t' + ReadoutNumber(AccelerationMagnitude(s, i), decimal));
  lines.emplace_back();
}

// One line per unordered pair i < j, named by the two body numbers joined by the PairJoin text.
// For 3 bodies that is 1–2, 1–3 and 2–3, or n(n − 1)/2 lines. Each value is the stored distance
// divided by 1000.
void AddDistances(const SimulationState& s, const OrbitDataLabels& labels, char decimal,
                  std::vector<std::string>& lines) {
  lines.push_back(Label(labels, OrbitDataTextId::DistanceTitle));
  for (int i = 1; i < s.bodyCount; ++i) {
    for (int j = i + 1; j <= s.bodyCount; ++j) {
      lines.push_back(std::to_string(i) + Label(labels, OrbitDataTextId::PairJoin) +
                      std::to_string(j) + '\t' + ReadoutNumber(s.distance[i][j] / 1000, decimal));
    }
  }
  lines.emplace_back();
}

// Kinetic energy per body and in total, then the potential energy, then their sum, each block
// closed by an empty line. Without the last empty line this is n + 8 lines.
void AddEnergies(const SimulationState& s, const ShortNames& names, const OrbitDataLabels& labels,
                 char decimal, std::vector<std::string>& lines) {
  lines.push_back(Label(labels, OrbitDataTextId::KineticTitle));
  for (int i = 1; i <= s.bodyCount; ++i)
    lines.push_back(names[i] + '\t' + ReadoutNumber(KineticEnergy(s, i), decimal));
  const double kinetic = KineticEnergy(s);
  lines.push_back(Label(labels, OrbitDataTextId::TotalKinetic) + '\t' +
                  ReadoutNumber(kinetic, decimal));
  lines.emplace_back();
  const double potential = PotentialEnergy(s);
  lines.push_back(Label(labels, OrbitDataTextId::PotentialTitle));
  lines.push_back('\t' + ReadoutNumber(potential, decimal));
  lines.emplace_back();
  lines.push_back(Label(labels, OrbitDataTextId::TotalTitle));
  lines.push_back('\t' + ReadoutNumber(potential + kinetic, decimal));
  lines.emplace_back();
}

}  // namespace

OrbitDataLabels DefaultOrbitDataLabels() {
  OrbitDataLabels labels;
  for (size_t k = 0; k < labels.size(); ++k)
    labels[k] = std::string(OrbitDataString(static_cast<OrbitDataTextId>(k)));
  return labels;
}

// Each section that is on adds its lines and one section for its closing empty line. For 3 bodies
// with all four on: 4 + 4 + 4 + 11 = 23 lines and 4 sections, so the height is (23 + 4) · 15 = 405
// px.
OrbitDataLayout OrbitDataBoxLayout(int bodyCount, const ViewSettings& view) {
  const int n = bodyCount;
  OrbitDataLayout layout;
  auto add = [&layout](bool on, int lines) {
    if (on) {
      layout.lineCount += lines;
      layout.sectionCount += 1;
    }
  };
  add(view.showSpeeds, n + 1);
  add(view.showAccelerations, n + 1);
  add(view.showDistances, n * (n - 1) / 2 + 1);
  add(view.showEnergies, n + 8);
  layout.height = (layout.lineCount + layout.sectionCount) * kOrbitDataLineHeight;
  layout.shown =
      view.showSpeeds || view.showAccelerations || view.showDistances || view.showEnergies;
  return layout;
}

// Example: 800 − 135 − 22 = 643.
int OrbitDataLeft(int simPageWidth, int boxWidth) {
  return simPageWidth - boxWidth - kOrbitDataRightMargin;
}

std::string ReadoutNumber(double value, char decimal) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3E", value);
  std::string text(buffer);
  const size_t e = text.find('E');
  if (e == std::string::npos || e + 2 > text.size())
    return text;  // INF or NAN
  // The exponent: keep its sign, drop leading zeros but keep one digit.
  size_t firstDigit = e + 2;
  // Skips zeros after the exponent's sign but keeps the last character, so "2.978E+04" becomes
  // "2.978E+4" and "0.000E+00" becomes "0.000E+0".
  while (firstDigit + 1 < text.size() && text[firstDigit] == '0')
    ++firstDigit;
  text.erase(e + 2, firstDigit - (e + 2));
  const size_t point = text.find('.');
  if (point != std::string::npos)
    text[point] = decimal;
  return text;
}

std::vector<std::string> OrbitDataLines(const SimulationState& s, const ViewSettings& view,
                                        const ShortNames& names, const OrbitDataLabels& labels,
                                        char decimal) {
  std::vector<std::string> lines;
  if (view.showSpeeds)
    AddSpeeds(s, names, labels, decimal, lines);
  if (view.showAccelerations)
    AddAccelerations(s, names, labels, decimal, lines);
  if (view.showDistances)
    AddDistances(s, labels, decimal, lines);
  if (view.showEnergies)
    AddEnergies(s, names, labels, decimal, lines);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0)
      text += '\n';
    text += lines[k];
  }
  return text;
}

EdgeRect OrbitDataPrintRect(int pageWidth, int pageHeight) {
  // Example: a 1000 × 1400 page gives (100, 100, 900, 1302).
  return {pageWidth / 10, pageHeight / 14, pageWidth * 9 / 10, pageHeight * 93 / 100};
}

}  // namespace kelvara
