// The simulation file reader on arbitrary bytes. Whatever decodes must encode and decode again to
// the same record, and fill a new window with values inside the page's ranges. Bytes after the
// record also exercise the text conversion and choose the decimal separator.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "setup/Extended80.h"
#include "setup/PageRecord.h"
#include "setup/SimFile.h"

namespace {

using namespace kelvara;

// The message goes to stderr, then abort makes libFuzzer report a crash and keep the failing
// input.
void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_simfile: %s\n", what);
  std::abort();
}

void Check(bool condition, const char* what) {
  if (!condition) {
    Fail(what);
  }
}

/// Extended values are equal when they encode alike (so NaNs compare by their pattern).
bool SameExtended(long double a, long double b) {
  // Comparing encodings also separates +0 from −0, because the 80-bit encoding carries the sign
  // bit.
  return EncodeExtended80(a) == EncodeExtended80(b);
}

bool SameRecord(const SimFileRecord& a, const SimFileRecord& b) {
  // Every field of the record is compared: long doubles through SameExtended, the rest with ==. A
  // field added to SimFileRecord but not listed here would escape the round-trip check.
  return a.bodyCount == b.bodyCount && a.name == b.name && a.radius == b.radius &&
         a.mass == b.mass && a.x == b.x && a.y == b.y && a.z == b.z && a.vx == b.vx &&
         a.vy == b.vy && a.vz == b.vz && a.autoScale == b.autoScale && a.scaleText == b.scaleText &&
         a.centreBody == b.centreBody && a.blackBackground == b.blackBackground &&
         SameExtended(a.dtFactor, b.dtFactor) && SameExtended(a.timeStep, b.timeStep) &&
         a.projectionPlane == b.projectionPlane && a.viewDistanceText == b.viewDistanceText &&
         a.viewAngleText == b.viewAngleText && a.showTime == b.showTime &&
         a.showStartPositions == b.showStartPositions && a.showSpeeds == b.showSpeeds &&
         a.showAccelerations == b.showAccelerations && a.showDistances == b.showDistances &&
         a.showEnergies == b.showEnergies && a.showVelocityVectors == b.showVelocityVectors &&
         a.showAccelerationVectors == b.showAccelerationVectors &&
         a.showCentreOfMass == b.showCentreOfMass &&
         a.showCoordinateSystem == b.showCoordinateSystem &&
         a.showStellarBackground == b.showStellarBackground && a.showGraphs == b.showGraphs &&
         a.variableTimeStep == b.variableTimeStep && a.enlargeSmallBodies == b.enlargeSmallBodies &&
         a.timeInSeconds == b.timeInSeconds && a.cmVelText == b.cmVelText &&
         a.anchorCentreOfMass == b.anchorCentreOfMass && a.anchorBody == b.anchorBody &&
         a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
         a.bodyColour == b.bodyColour && a.showTracks == b.showTracks &&
         a.showOrbitProjection == b.showOrbitProjection &&
         a.showIntermediatePositions == b.showIntermediatePositions &&
         SameExtended(a.intermediateInterval, b.intermediateInterval) &&
         a.showIntermediateFor == b.showIntermediateFor && SameExtended(a.gravConst, b.gravConst) &&
         a.showHints == b.showHints && a.connectingLines == b.connectingLines;
}

void CheckTextConversion(std::string_view bytes) {
  // Conversion may merge or drop bytes, so the Windows-1252 text must never be longer than the
  // UTF-8 input, and that text must survive the trip to UTF-8 and back unchanged.
  const std::string cp1252 = Utf8ToCp1252(bytes);
  Check(cp1252.size() <= bytes.size(), "conversion to Windows-1252 grew the text");
  Check(Utf8ToCp1252(Cp1252ToUtf8(cp1252)) == cp1252, "Windows-1252 text did not round-trip");
}

// A fresh page is filled from a decoded record; the fill must clamp every choice to the page's
// range whatever the bytes held.
void CheckWindow(const SimFileRecord& record, const Separators& sep) {
  // Made on the heap: clang 14 crashes compiling a ParameterPage on the stack (the nested array
  // of strings in its grid member).
  const auto pageHolder = std::make_unique<ParameterPage>();
  ParameterPage& page = *pageHolder;
  ViewSettings view;
  SimulationState state;
  WindowFileFields fields;
  FillWindowFromRecord(record, page, view, state, fields, sep);
  Check(page.bodyCount == record.bodyCount, "body count changed");
  Check(page.projectionItem >= 0 && page.projectionItem <= 3, "projection item out of range");
  Check(page.positionItem == 0 || page.positionItem == 1, "position item out of range");
  // The reference body is 1-based and has no zero case, while the centre body allows 0.
  Check(page.referenceBody >= 1 && page.referenceBody <= page.bodyCount,
        "reference body out of range");
  Check(view.centreBody >= 0 && view.centreBody <= page.bodyCount, "centre body out of range");
  Check(page.anchorCentreOfMassItem >= 0 && page.anchorCentreOfMassItem <= 3 &&
            page.anchorBodyItem >= 0 && page.anchorBodyItem <= 3,
        "anchor out of range");
  // Grid rows for bodies start at 1 while record names start at 0, so row r holds name r − 1.
  for (int row = 1; row <= page.bodyCount; ++row) {
    Check(page.grid[row][kColName] == record.name[row - 1], "name changed");
    // The limit counts Windows-1252 bytes, the file's encoding, not the grid's UTF-8 bytes.
    Check(Utf8ToCp1252(page.grid[row][kColMass]).size() <= 50, "grid text longer than 50");
  }
  Check(Utf8ToCp1252(page.scaleText).size() <= 30, "field text longer than 30");

  // What Save writes from that window decodes again.
  const SimFileRecord saved = RecordFromWindow(page, view, state, fields, 640, 480);
  // Only a clean decode is checked here; the exact match of round trips is checked on the raw
  // record in LLVMFuzzerTestOneInput.
  const std::array<uint8_t, kSimFileSize> bytes = EncodeSimFile(saved);
  Check(DecodeSimFile(bytes.data(), bytes.size()).error == SimFileError::None,
        "a saved window does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The tail is whatever follows a full record; it is empty when the input is no longer than
  // kSimFileSize.
  const std::string_view tail =
      size > kSimFileSize ? std::string_view(reinterpret_cast<const char*>(data) + kSimFileSize,
                                             size - kSimFileSize)
                          : std::string_view();
  CheckTextConversion(tail);

  // Most arbitrary inputs fail to decode here and end the run without further checks.
  const SimFileReadResult first = DecodeSimFile(data, size);
  if (first.error != SimFileError::None) {
    return 0;
  }
  // Decode, encode and decode again must give the same record, and encoding that record again must
  // give the same bytes, so after one decode the encoding is a fixed point.
  const std::array<uint8_t, kSimFileSize> encoded = EncodeSimFile(first.record);
  const SimFileReadResult second = DecodeSimFile(encoded.data(), encoded.size());
  Check(second.error == SimFileError::None, "an encoded record does not decode");
  Check(SameRecord(first.record, second.record), "the record changed in a round trip");
  Check(EncodeSimFile(second.record) == encoded, "the encoding changed in a round trip");

  // The lowest bit of the first tail byte picks the separator: a tail starting with 'a' (0x61,
  // odd) gives ',', while an even byte or an empty tail gives '.'.
  const char decimal = !tail.empty() && (tail[0] & 1) != 0 ? ',' : '.';
  // The second record is used, which the checks above have proved equal to the first.
  CheckWindow(second.record, SeparatorsFor(decimal));
  return 0;
}
