/*
 * Supplies the translated texts of the run controls and the caption suffix of each projection
 * plane. The source texts sit in a table indexed by RunText and are marked with QT_TRANSLATE_NOOP,
 * so the translation tools pick them up under the context "ResourceStrings". They are translated
 * only when asked for.
 */
#include "resources/RunStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {

namespace {

// The entries must stay in RunText's order, because the enum value is used directly as the index;
// the size is tied to Count_.
constexpr std::array<const char*, static_cast<size_t>(RunText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Starts and stops the simulation."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Restart simulation with the data in Parameters window"),
    QT_TRANSLATE_NOOP("ResourceStrings", "ReStart"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - xy plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - xz plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - yz plane"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - 3D view"),
    QT_TRANSLATE_NOOP("ResourceStrings", "0 s"),
    QT_TRANSLATE_NOOP("ResourceStrings", "0 s "),
    QT_TRANSLATE_NOOP("ResourceStrings", "0 y 0 d "),
    QT_TRANSLATE_NOOP("ResourceStrings", "%1 y %2 d "),
    QT_TRANSLATE_NOOP("ResourceStrings", "Time"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Slower"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Faster"),
};

}  // namespace

QString RunWindowText(RunText id) {
  // The lookup runs on every call, so the caller always gets the language installed at that
  // moment.
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

// Plane numbers 1 to 4 match ViewSettings::projectionPlane, which is the page's projection item
// plus one.
QString ProjectionSuffix(int projectionPlane) {
  switch (projectionPlane) {
    case 1:
      return RunWindowText(RunText::SuffixXy);
    case 2:
      return RunWindowText(RunText::SuffixXz);
    case 3:
      return RunWindowText(RunText::SuffixYz);
    case 4:
      return RunWindowText(RunText::Suffix3D);
    default:
      return {};
  }
}

}  // namespace kelvara
