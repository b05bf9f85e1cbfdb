#pragma once
// The orbit-data read-out of the simulation page, without any window: the size of its box for
// the sections that are on (Banedata's layout), the lines of its text for the current state
// (WriteReadouts' text), the number format of its values and the page rectangle of a printout.

#include <array>
#include <string>
#include <vector>

#include "core/SimulationState.h"
#include "resources/OrbitDataStrings.h"
#include "setup/NumberText.h"
#include "view/ViewSettings.h"

namespace kelvara {

/// The read-out box's fixed geometry and colour.
inline constexpr int kOrbitDataWidth = 135;       ///< [px]
inline constexpr int kOrbitDataTop = 4;           ///< [px]
inline constexpr int kOrbitDataRightMargin = 22;  ///< gap to the page's right edge [px]
inline constexpr int kOrbitDataLineHeight = 15;   ///< [px]
inline constexpr int kOrbitDataFontPixels = 11;   ///< font "Arial" [px]
inline constexpr int kOrbitDataTabStop =
    56;  ///< least tab stop: an 8-letter name of narrow letters [px]
inline constexpr Colour kOrbitDataBackground = RgbColour(0xE3, 0xF7, 0xFF);

/// The body names of the read-outs, [1..10] (the parameters page's short names).
using ShortNames = std::array<std::string, kMaxBodies + 1>;

/// The texts the lines are built from, indexed by OrbitDataTextId; the window fills it with the
/// translated texts.
using OrbitDataLabels = std::array<std::string, static_cast<size_t>(OrbitDataTextId::Count_)>;

/// The string table's texts as they stand.
OrbitDataLabels DefaultOrbitDataLabels();

/// The box's size and visibility for the sections that are on.
struct OrbitDataLayout {
  bool shown = false;  ///< at least one section is on (orbitDataShown)
  int lineCount = 0;   ///< lines of the sections that are on, without their closing empty lines
  int sectionCount = 0;
  int height = 0;  ///< (lineCount + sectionCount) · 15 [px]
};

/// Banedata's layout for n = bodyCount bodies and the view's four section switches.
OrbitDataLayout OrbitDataBoxLayout(int bodyCount, const ViewSettings& view);

/// The left edge of a box `boxWidth` wide on a page `simPageWidth` wide [px].
int OrbitDataLeft(int simPageWidth, int boxWidth = kOrbitDataWidth);

/// A value as the read-out shows it: scientific notation with 4 significant digits, the exponent
/// with its sign and without leading zeros ("2.978E+4", "-5.300E+33", "0.000E+0"), `decimal` as
/// the decimal separator.
std::string ReadoutNumber(double value, char decimal = ProcessSeparators().decimal);

/// The read-out's lines for the sections that are on, in the order speeds, accelerations,
/// distances, energies; each section ends with an empty line.
std::vector<std::string> OrbitDataLines(const SimulationState& s, const ViewSettings& view,
                                        const ShortNames& names,
                                        const OrbitDataLabels& labels = DefaultOrbitDataLabels(),
                                        char decimal = ProcessSeparators().decimal);

/// The lines joined by '\n' (the read-out box's whole text).
std::string JoinLines(const std::vector<std::string>& lines);

/// A rectangle by its edges, as a page rectangle is given [printer px].
struct EdgeRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

/// Where a printout puts the text on a page of the given size [printer px]:
/// (w / 10, h / 14, w · 9 / 10, h · 93 / 100), integer divisions.
EdgeRect OrbitDataPrintRect(int pageWidth, int pageHeight);

}  // namespace kelvara
