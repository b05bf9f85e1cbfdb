/*
 * Holds the English texts of the orbit-data read-out in a Qt-free table indexed by
 * OrbitDataTextId. The fallback macro lets the file build without Qt while keeping the markers
 * that Qt's tools extract. Texts leave here untranslated, and translating them is left to the
 * caller.
 */
#include "resources/OrbitDataStrings.h"

#include <array>
#include <cstddef>

// Qt's translation tools find the texts by this marker; the core itself needs no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kelvara {
namespace {

// Order follows OrbitDataTextId. The leading spaces of the titles belong to the texts and are
// kept.
constexpr std::array<std::string_view, static_cast<size_t>(OrbitDataTextId::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", " Speed (m/s)"),
    QT_TRANSLATE_NOOP("ResourceStrings", " Acceleration (m/s/s)"),
    QT_TRANSLATE_NOOP("ResourceStrings", " Distance (km)"),
    QT_TRANSLATE_NOOP("ResourceStrings", " Kinetic energy (J)"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Total Ek"),
    QT_TRANSLATE_NOOP("ResourceStrings", " Potential energy (J)"),
    QT_TRANSLATE_NOOP("ResourceStrings", " Total energy (J)"),
    QT_TRANSLATE_NOOP("ResourceStrings", " - "),
    QT_TRANSLATE_NOOP("ResourceStrings", "Orbital data"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Could not find a default printer"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Orbit data"),
};

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view OrbitDataString(OrbitDataTextId id) {
  return kTexts[static_cast<size_t>(id)];
}

}  // namespace kelvara
