/*
 * Builds simulation file records for tests and writes them into scratch folders under the system
 * temp directory. MakeRecord fills slots from grid-style texts, and SunEarthRecord is built with
 * it. SampleRecord instead sets every field by hand to a distinct value. ScratchFolder::Write
 * encodes a record with EncodeSimFile and hands the bytes to WriteBytes, which returns the written
 * file's path.
 */
#pragma once
// Simulation files for tests: records built from grid texts and written to a scratch folder.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "setup/SimFile.h"

namespace kelvara::test {

/// One body as the grid holds it: name, mass, radius, x, y, z, vx, vy, vz texts.
struct GridBody {
  std::string name, m, r, x, y, z, vx, vy, vz;
};

inline SimFileRecord MakeRecord(std::initializer_list<GridBody> bodies) {
  SimFileRecord record;
  // Slot i takes the i-th body in list order, starting at 0, and bodyCount ends as the number of
  // bodies given.
  int i = 0;
  for (const GridBody& b : bodies) {
    record.name[i] = b.name;
    record.mass[i] = b.m;
    record.radius[i] = b.r;
    record.x[i] = b.x;
    record.y[i] = b.y;
    record.z[i] = b.z;
    record.vx[i] = b.vx;
    record.vy[i] = b.vy;
    record.vz[i] = b.vz;
    ++i;
  }
  record.bodyCount = i;
  // Every entry is set true, including slots that hold no body.
  for (bool& shown : record.showIntermediateFor)
    shown = true;
  return record;
}

/// A three-body record with a distinct value in every field.
inline SimFileRecord SampleRecord() {
  SimFileRecord r;
  r.bodyCount = 3;
  r.name = {"Sun", "Earth", "Moon"};
  r.mass = {"1.989e30", "5.97e24", "7.35e22"};
  r.radius = {"696000", "6371", "1737"};
  r.x = {"0", "149.6e6", "P+384400"};
  r.y = {"0", "0", "0"};
  r.z = {"1", "2", "3"};
  r.vx = {"0", "0", "0"};
  r.vy = {"0", "29780", "P+1022"};
  r.vz = {"-1", "-2", "-3"};
  r.autoScale = false;
  r.scaleText = "4e8";
  r.centreBody = 2;
  r.blackBackground = false;
  r.dtFactor = 2e-6L;
  r.timeStep = 3600.0L;
  r.projectionPlane = 3;
  r.viewDistanceText = "0.75";
  r.viewAngleText = "35";
  r.showTime = false;
  r.showSpeeds = true;
  r.showEnergies = true;
  r.showCentreOfMass = true;
  r.showGraphs = true;
  r.variableTimeStep = true;
  r.enlargeSmallBodies = true;
  r.timeInSeconds = false;
  r.cmVelText = {"10", "20", "30"};
  r.anchorCentreOfMass = 2;
  r.anchorBody = 3;
  r.windowWidth = 800;
  r.windowHeight = 600;
  for (size_t i = 0; i < r.bodyColour.size(); ++i) {
    // Each slot gets its own colour: slot 0 is 0x00102030, slot 1 is 0x00102031, and so on.
    r.bodyColour[i] = 0x00102030u + static_cast<uint32_t>(i);
  }
  r.showTracks = false;
  r.showOrbitProjection = true;
  r.showIntermediatePositions = true;
  r.intermediateInterval = 86400.0L;
  r.showIntermediateFor = {true,  false, true,  false, false, false,
                           false, false, false, false, true};
  r.gravConst = 6.67e-11L;
  r.showHints = false;
  r.connectingLines = true;
  return r;
}

/// The Sun and the Earth as the ready-made bodies give them.
inline SimFileRecord SunEarthRecord() {
  // These texts use a decimal comma, as in "1,99E30", where SampleRecord uses points.
  return MakeRecord({{"Sun", "1,99E30", "7E5", "0", "0", "0", "0", "0", "0"},
                     {"Earth", "5,98E24", "6378", "1,495E8", "0", "0", "0", "29790", "0"}});
}

/// A scratch folder removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    // The process id plus a per-process counter keeps the folders apart: the second folder made in
    // process 4242 is kelvara-test-4242-1.
    path_ = std::filesystem::temp_directory_path() /
            ("kelvara-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The error_code overload does not throw, so a failed removal is ignored rather than escaping
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  std::string Write(const std::string& name, const SimFileRecord& record) const {
    const auto bytes = EncodeSimFile(record);
    return WriteBytes(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string WriteBytes(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the path is returned; if the open fails, the path is returned all the same.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  // Shared by all ScratchFolder objects in the process and incremented once per construction.
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace kelvara::test
