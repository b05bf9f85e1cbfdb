#pragma once
// The texts of the orbit-data read-out: section titles, fixed pieces of its lines, the print job's
// title and the printer message. The table itself needs no Qt (the read-out's lines are built in
// the core); the window passes each text through its translator (context "ResourceStrings").

#include <string_view>

namespace kelvara {

enum class OrbitDataTextId {
  SpeedTitle,         ///< " Speed (m/s)"
  AccelerationTitle,  ///< " Acceleration (m/s/s)"
  DistanceTitle,      ///< " Distance (km)"
  KineticTitle,       ///< " Kinetic energy (J)"
  TotalKinetic,       ///< "Total Ek"
  PotentialTitle,     ///< " Potential energy (J)"
  TotalTitle,         ///< " Total energy (J)"
  PairJoin,           ///< " - " between the two body numbers of a distance
  PrintJobTitle,      ///< "Orbital data"
  NoPrinter,          ///< "Could not find a default printer"
  BoxName,            ///< "Orbit data" (accessible name of the read-out box)
  Count_
};

/// The untranslated text of one entry, as the string table holds it.
std::string_view OrbitDataString(OrbitDataTextId id);

}  // namespace kelvara
