#pragma once
// The simulation file: one byte-packed, little-endian record of 4934 bytes that begins with the
// magic "TRELKON". Number fields are stored as the text the user sees. Strings are short strings
// (a length byte, then the characters in the Windows-1252 code page, zero-padded).

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "view/Colour.h"
#include "view/DisplaySwitches.h"

namespace kelvara {

inline constexpr size_t kSimFileSize = 4934;

/// The record's fields: the display switches (the base), the others in file order. Texts are held
/// as UTF-8; the codec converts them from and to Windows-1252. Arrays of body entries have ten
/// entries, [0] for body 1.
struct SimFileRecord : DisplaySwitches {
  int32_t bodyCount = 2;
  std::array<std::string, 10> name{};
  std::array<std::string, 10> radius{};          ///< km
  std::array<std::string, 10> mass{};            ///< kg
  std::array<std::string, 10> x{}, y{}, z{};     ///< km; x may begin with "P+"
  std::array<std::string, 10> vx{}, vy{}, vz{};  ///< m/s
  bool autoScale = true;
  std::string scaleText;  ///< km
  int32_t centreBody = 0;
  bool blackBackground = true;
  long double dtFactor = 1e-6L;
  long double timeStep = 1.0L;  ///< s
  int32_t projectionPlane = 1;
  std::string viewDistanceText = "0.5";
  std::string viewAngleText = "20";
  bool variableTimeStep = false;
  bool enlargeSmallBodies = false;
  std::array<std::string, 3> cmVelText = {"0", "0", "0"};
  int32_t anchorCentreOfMass = 0;
  int32_t anchorBody = 0;
  int32_t windowWidth = 0;                  ///< at saving; ignored on reading
  int32_t windowHeight = 0;                 ///< at saving; ignored on reading
  std::array<Colour, 11> bodyColour{};      ///< [0] for body 1
  long double intermediateInterval = 0.0L;  ///< s; 0 = not set
  std::array<bool, 11> showIntermediateFor{};
  long double gravConst = 6.674e-11L;
  bool showHints = true;
  bool connectingLines = false;
};

enum class SimFileError {
  None,
  UnableToRead,   ///< "Unable to read file."
  InvalidFormat,  ///< "Invalid file format."
};

struct SimFileReadResult {
  SimFileError error = SimFileError::None;
  SimFileRecord record;
};

/// The 4934 bytes of a record; texts cut to their capacity, unused body entries zero.
std::array<uint8_t, kSimFileSize> EncodeSimFile(const SimFileRecord& record);

/// Decodes a file's bytes; never reads outside [data, data + size). Fewer than 4934 bytes is
/// UnableToRead; a wrong magic or a body count outside 2..10 is InvalidFormat.
SimFileReadResult DecodeSimFile(const uint8_t* data, size_t size);

/// Reads and decodes a file; a file that cannot be opened or read, or that is no regular file
/// (a FIFO, a device, a folder), is UnableToRead. Never waits for a writer.
SimFileReadResult ReadSimFile(const std::filesystem::path& path);

/// Writes the record so that a failure never destroys an existing file (see ReplacingFile).
/// Returns false and sets errorCode (errno) on failure.
bool WriteSimFile(const std::filesystem::path& path, const SimFileRecord& record,
                  int* errorCode = nullptr);

/// Windows-1252 bytes to UTF-8, and back (characters outside the code page become '?').
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

}  // namespace kelvara
