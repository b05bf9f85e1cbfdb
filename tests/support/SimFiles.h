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
  for (bool& shown : record.showIntermediateFor)
    shown = true;
  return record;
}

/// The Sun and the Earth as the ready-made bodies give them.
inline SimFileRecord SunEarthRecord() {
  return MakeRecord({{"Sun", "1,99E30", "7E5", "0", "0", "0", "0", "0", "0"},
                     {"Earth", "5,98E24", "6378", "1,495E8", "0", "0", "0", "29790", "0"}});
}

/// A scratch folder removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("kelvara-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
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
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace kelvara::test
