#pragma once
// What a simulation page shows: the View menu's switches, the Parameters page's check boxes for
// the coordinate system, the stellar background and the graphs, and the unit of the elapsed time.
// One set, held by the view settings, the simulation file's record and the situation the main
// window's action rules look at, and copied between them as a whole.

namespace kelvara {

struct DisplaySwitches {
  bool showTime = true;
  bool showTracks = true;
  bool showCentreOfMass = false;
  bool showStartPositions = false;
  bool showIntermediatePositions = false;
  bool showSpeeds = false;
  bool showAccelerations = false;
  bool showDistances = false;
  bool showEnergies = false;
  bool showVelocityVectors = false;
  bool showAccelerationVectors = false;
  bool showOrbitProjection = false;
  bool showCoordinateSystem = false;
  bool showStellarBackground = false;
  bool showGraphs = false;
  bool timeInSeconds = true;  ///< else years and days

  /// The switches alone, to copy them from one holder to another: a.Switches() = b.Switches().
  DisplaySwitches& Switches() { return *this; }
  const DisplaySwitches& Switches() const { return *this; }
};

}  // namespace kelvara
