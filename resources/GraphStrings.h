#pragma once
// The texts of the Graphs page, from the program's string table (context "ResourceStrings" of
// the translator).

#include <QString>

namespace kelvara {

enum class GraphText {
  ScrollHint,         ///< "Click on a graph to copy it to the clipboard"
  DistanceTitle,      ///< "Distance /  km"
  AccelerationTitle,  ///< "Acceleration /  m/s/s"
  SpeedTitle,         ///< "Speed/  m/s"
  EnergyTitle,        ///< "Energy /  J"
  TimeTitle,          ///< "Time /s"
  OutOfMemory,        ///< "Insufficient memory to draw the graph."
  SaveCsv,            ///< "Save Graph Data as CSV..."
  SaveCsvCaption,     ///< "Save Graph Data"
  CsvFilter,          ///< "CSV files (*.csv)"
  CsvWriteFailed,     ///< "Could not write the file."
  CsvTime,            ///< "Time /s" (CSV column)
  CsvDistance12,      ///< "Distance 1-2 /km"
  CsvDistance13,      ///< "Distance 1-3 /km"
  CsvDistance23,      ///< "Distance 2-3 /km"
  CsvSpeed1,          ///< "Speed 1 /m/s"
  CsvSpeed2,          ///< "Speed 2 /m/s"
  CsvSpeed3,          ///< "Speed 3 /m/s"
  CsvAcceleration1,   ///< "Acceleration 1 /m/s2"
  CsvAcceleration2,   ///< "Acceleration 2 /m/s2"
  CsvAcceleration3,   ///< "Acceleration 3 /m/s2"
  CsvKinetic,         ///< "Kinetic energy /J"
  CsvPotential,       ///< "Potential energy /J"
  LegendKinetic,      ///< "Kinetic energy" (legend)
  LegendPotential,    ///< "Potential energy" (legend)
  LegendPair,         ///< "%1 - %2" (legend of a distance: the two bodies' names)
  Count_
};

/// The translated text of one entry.
QString GraphPageText(GraphText id);

}  // namespace kelvara
