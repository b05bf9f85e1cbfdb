/*
 * Encodes and decodes the fixed-size binary simulation record of kSimFileSize bytes. The record
 * holds a length-prefixed magic text, little-endian 32-bit integers, one-byte flags, 10-byte
 * extended floats and short strings. Each short string is a length byte followed by a fixed
 * capacity of Windows-1252 bytes. Texts are UTF-8 in memory and converted only at this boundary,
 * and every Windows-1252 byte survives the round trip. EncodeSimFile starts from a zeroed buffer.
 * DecodeSimFile rejects short input, a wrong magic and a body count outside 2..10 before reading
 * the rest. ReadSimFile and WriteSimFile wrap these around file access.
 */
#include "setup/SimFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "setup/Extended80.h"
#include "setup/FileAccess.h"

namespace kelvara {
namespace {

// Stored from byte 1, after a length byte of 7 at byte 0.
constexpr char kMagic[] = "TRELKON";
constexpr size_t kMagicLength = 7;
// Each body text takes 51 bytes: a length byte plus 50 characters. Ten of them fill the 510 bytes
// between kOffName and kOffRadius.
constexpr size_t kBodyTextCapacity = 50;
// Each field text takes 31 bytes. For example, kOffScaleText 4603 plus 31 gives kOffCentreBody
// 4634.
constexpr size_t kFieldTextCapacity = 30;
constexpr int32_t kMinBodies = 2;
constexpr int32_t kMaxBodies = 10;

// Offsets of the record's fields.
constexpr size_t kOffBodyCount = 8;
// Entry i of a body array lies at offset + i*51; for example, body 3's name is at 12 + 2*51 = 114.
constexpr size_t kOffName = 12;
constexpr size_t kOffRadius = 522;
// In the file, radius comes before mass, unlike the grid's column order; the offsets keep each
// array in its own place.
constexpr size_t kOffMass = 1032;
constexpr size_t kOffX = 1542;
constexpr size_t kOffY = 2052;
constexpr size_t kOffZ = 2562;
constexpr size_t kOffVx = 3072;
constexpr size_t kOffVy = 3582;
constexpr size_t kOffVz = 4092;
constexpr size_t kOffAutoScale = 4602;
constexpr size_t kOffScaleText = 4603;
constexpr size_t kOffCentreBody = 4634;
constexpr size_t kOffBlackBackground = 4638;
// Extended values take 10 bytes, so the time step follows at 4649.
constexpr size_t kOffDtFactor = 4639;
constexpr size_t kOffTimeStep = 4649;
constexpr size_t kOffProjectionPlane = 4659;
constexpr size_t kOffViewDistance = 4663;
constexpr size_t kOffViewAngle = 4694;
constexpr size_t kOffShowTime = 4725;  // then eleven more switches, one byte each
constexpr size_t kOffVariableTimeStep = 4738;
constexpr size_t kOffEnlargeSmallBodies = 4739;
constexpr size_t kOffTimeInSeconds = 4741;
constexpr size_t kOffCmVel = 4742;  // three texts of 31 bytes
constexpr size_t kOffAnchorCentreOfMass = 4835;
constexpr size_t kOffAnchorBody = 4839;
constexpr size_t kOffWindowWidth = 4843;
constexpr size_t kOffWindowHeight = 4847;
// Four bytes per colour, which leaves room for eleven colours before kOffShowTracks (4895 - 4851 =
// 44).
constexpr size_t kOffBodyColour = 4851;
constexpr size_t kOffShowTracks = 4895;
constexpr size_t kOffShowOrbitProjection = 4896;
constexpr size_t kOffShowIntermediatePositions = 4897;
constexpr size_t kOffIntermediateInterval = 4898;
// One byte per flag, eleven flags up to kOffGravConst at 4919.
constexpr size_t kOffShowIntermediateFor = 4908;
constexpr size_t kOffGravConst = 4919;
constexpr size_t kOffShowHints = 4929;
constexpr size_t kOffConnectingLines = 4930;

using Record = std::array<uint8_t, kSimFileSize>;

/// The body-text arrays in file order with their record members.
struct BodyColumn {
  size_t offset;
  std::array<std::string, 10> SimFileRecord::*member;
};
// Drives both the encoding and the decoding of the nine body arrays, so the two walk the same
// offsets.
constexpr BodyColumn kBodyColumns[] = {
    {kOffName, &SimFileRecord::name}, {kOffRadius, &SimFileRecord::radius},
    {kOffMass, &SimFileRecord::mass}, {kOffX, &SimFileRecord::x},
    {kOffY, &SimFileRecord::y},       {kOffZ, &SimFileRecord::z},
    {kOffVx, &SimFileRecord::vx},     {kOffVy, &SimFileRecord::vy},
    {kOffVz, &SimFileRecord::vz},
};

/// The twelve display switches stored one after the other from kOffShowTime.
constexpr bool SimFileRecord::*kSwitches[] = {
    &SimFileRecord::showTime,
    &SimFileRecord::showStartPositions,
    &SimFileRecord::showSpeeds,
    &SimFileRecord::showAccelerations,
    &SimFileRecord::showDistances,
    &SimFileRecord::showEnergies,
    &SimFileRecord::showVelocityVectors,
    &SimFileRecord::showAccelerationVectors,
    &SimFileRecord::showCentreOfMass,
    &SimFileRecord::showCoordinateSystem,
    &SimFileRecord::showStellarBackground,
    &SimFileRecord::showGraphs,
};

// Windows-1252 bytes 0x80..0x9F as Unicode code points. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, as Windows itself converts them, so that
// every byte survives a round trip.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t Cp1252CodePoint(uint8_t byte) {
  // Only 0x80..0x9F need the table; every other byte equals its code point, as in Latin-1.
  if (byte >= 0x80 && byte < 0xA0) {
    return kCp1252High[byte - 0x80];
  }
  return byte;
}

/// The Windows-1252 byte of a code point, or '?' when the code page has none.
char Cp1252Byte(char32_t cp) {
  // ASCII and 0xA0..0xFF map straight back. Other code points are searched for in the table, so
  // U+20AC gives 0x80 while a C1 control absent from the table gives '?'.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<char>(cp);
  }
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) {
      return static_cast<char>(0x80 + i);
    }
  }
  return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Three bytes at most are written; every code point Cp1252CodePoint yields is below U+10000. For
  // example, U+20AC becomes E2 82 AC.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

/// Decodes one UTF-8 sequence at text[pos]. Returns the code point and advances pos past it; an
/// ill-formed sequence gives nothing and advances past its longest valid beginning (at least
/// one byte), so that each ill-formed part becomes one replacement.
bool NextCodePoint(std::string_view text, size_t& pos, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    ++pos;
    return true;
  }
  int length = 0;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  // Lead bytes 0xC0 and 0xC1 (overlong forms) and 0xF5 and above, like a stray continuation byte,
  // fall to the last branch and count as one bad byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0)
      low = 0xA0;  // no overlong forms
    if (lead == 0xED)
      high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0)
      low = 0x90;
    if (lead == 0xF4)
      high = 0x8F;  // nothing above U+10FFFF
  } else {
    ++pos;
    return false;
  }
  size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    // Only the second byte has the narrowed range; later bytes may be 0x80..0xBF.
    const uint8_t lo = k == 1 ? low : 0x80;
    const uint8_t hi = k == 1 ? high : 0xBF;
    if (i >= text.size() || byte(i) < lo || byte(i) > hi) {
      // Stops before the offending byte, so that byte is decoded again on its own. A truncated "E2
      // 82" at the end becomes a single '?'.
      pos = i;
      return false;
    }
    // Each continuation byte adds 6 bits. For E2 82 AC: 2, then 2*64 + 2 = 130, then 130*64 + 44 =
    // 0x20AC.
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  pos = i;
  return true;
}

// Little-endian fields.

void PutInt32(Record& r, size_t offset, int32_t value) {
  // The unsigned cast keeps the two's-complement bits, lowest byte first; for example, -1 is
  // written as FF FF FF FF.
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    r[offset + i] = static_cast<uint8_t>(u >> (8 * i));
  }
}

uint32_t GetUInt32(const uint8_t* data, size_t offset) {
  uint32_t u = 0;
  // Reads from the highest byte down, so the byte at offset ends up lowest.
  for (int i = 3; i >= 0; --i) {
    u = (u << 8) | data[offset + i];
  }
  return u;
}

int32_t GetInt32(const uint8_t* data, size_t offset) {
  return static_cast<int32_t>(GetUInt32(data, offset));
}

void PutBool(Record& r, size_t offset, bool value) {
  // Writes 1 or 0; on reading, any non-zero byte counts as true.
  r[offset] = value ? 1 : 0;
}

bool GetBool(const uint8_t* data, size_t offset) {
  return data[offset] != 0;
}

void PutExtended(Record& r, size_t offset, long double value) {
  const std::array<uint8_t, 10> bytes = EncodeExtended80(value);
  std::copy(bytes.begin(), bytes.end(), r.begin() + offset);
}

/// A short string: the length byte, then the text cut to the capacity (the rest stays zero).
void PutShortString(Record& r, size_t offset, size_t capacity, std::string_view utf8) {
  // The cut counts Windows-1252 bytes, so a 60-character name keeps its first 50. Bytes after the
  // length stay zero because the buffer starts zeroed.
  const std::string bytes = Utf8ToCp1252(utf8);
  const size_t length = std::min(bytes.size(), capacity);
  r[offset] = static_cast<uint8_t>(length);
  std::memcpy(r.data() + offset + 1, bytes.data(), length);
}

/// A short string's text; a length byte above the capacity counts as the capacity.
std::string GetShortString(const uint8_t* data, size_t offset, size_t capacity) {
  // For example, a length byte of 200 in a 30-byte field reads 30 bytes, never past the field.
  const size_t length = std::min<size_t>(data[offset], capacity);
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data + offset + 1), length));
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    AppendUtf8(out, Cp1252CodePoint(static_cast<uint8_t>(c)));
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    char32_t cp = 0;
    // An ill-formed sequence yields one '?', just as a character without a Windows-1252 byte does.
    out += NextCodePoint(text, pos, cp) ? Cp1252Byte(cp) : '?';
  }
  return out;
}

std::array<uint8_t, kSimFileSize> EncodeSimFile(const SimFileRecord& record) {
  // Zero-initialised, so unused body entries and bytes that no field writes stay zero.
  Record r{};
  r[0] = static_cast<uint8_t>(kMagicLength);
  std::memcpy(r.data() + 1, kMagic, kMagicLength);
  PutInt32(r, kOffBodyCount, record.bodyCount);

  // The stored count is written as given, but at most ten entries are written and a negative count
  // writes none.
  const int32_t entries = std::clamp(record.bodyCount, 0, kMaxBodies);
  for (const BodyColumn& column : kBodyColumns) {
    const std::array<std::string, 10>& texts = record.*column.member;
    for (int32_t i = 0; i < entries; ++i) {
      // For example, entry 2 of the vx array goes to 3072 + 2*51 = 3174.
      PutShortString(r, column.offset + i * (kBodyTextCapacity + 1), kBodyTextCapacity, texts[i]);
    }
  }

  PutBool(r, kOffAutoScale, record.autoScale);
  PutShortString(r, kOffScaleText, kFieldTextCapacity, record.scaleText);
  PutInt32(r, kOffCentreBody, record.centreBody);
  PutBool(r, kOffBlackBackground, record.blackBackground);
  PutExtended(r, kOffDtFactor, record.dtFactor);
  PutExtended(r, kOffTimeStep, record.timeStep);
  PutInt32(r, kOffProjectionPlane, record.projectionPlane);
  PutShortString(r, kOffViewDistance, kFieldTextCapacity, record.viewDistanceText);
  PutShortString(r, kOffViewAngle, kFieldTextCapacity, record.viewAngleText);
  // Twelve consecutive bytes from 4725, in kSwitches order.
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    PutBool(r, kOffShowTime + i, record.*kSwitches[i]);
  }
  PutBool(r, kOffVariableTimeStep, record.variableTimeStep);
  PutBool(r, kOffEnlargeSmallBodies, record.enlargeSmallBodies);
  PutBool(r, kOffTimeInSeconds, record.timeInSeconds);
  for (size_t i = 0; i < record.cmVelText.size(); ++i) {
    PutShortString(r, kOffCmVel + i * (kFieldTextCapacity + 1), kFieldTextCapacity,
                   record.cmVelText[i]);
  }
  PutInt32(r, kOffAnchorCentreOfMass, record.anchorCentreOfMass);
  PutInt32(r, kOffAnchorBody, record.anchorBody);
  PutInt32(r, kOffWindowWidth, record.windowWidth);
  PutInt32(r, kOffWindowHeight, record.windowHeight);
  for (size_t i = 0; i < record.bodyColour.size(); ++i) {
    // Colours are stored as the bit pattern of an unsigned value; GetUInt32 reads them back
    // unsigned.
    PutInt32(r, kOffBodyColour + 4 * i, static_cast<int32_t>(record.bodyColour[i]));
  }
  PutBool(r, kOffShowTracks, record.showTracks);
  PutBool(r, kOffShowOrbitProjection, record.showOrbitProjection);
  PutBool(r, kOffShowIntermediatePositions, record.showIntermediatePositions);
  PutExtended(r, kOffIntermediateInterval, record.intermediateInterval);
  for (size_t i = 0; i < record.showIntermediateFor.size(); ++i) {
    PutBool(r, kOffShowIntermediateFor + i, record.showIntermediateFor[i]);
  }
  PutExtended(r, kOffGravConst, record.gravConst);
  PutBool(r, kOffShowHints, record.showHints);
  PutBool(r, kOffConnectingLines, record.connectingLines);
  return r;
}

SimFileReadResult DecodeSimFile(const uint8_t* data, size_t size) {
  SimFileReadResult result;
  // Input shorter than the record is unreadable; a longer input is accepted and only its first
  // kSimFileSize bytes are read.
  if (data == nullptr || size < kSimFileSize) {
    result.error = SimFileError::UnableToRead;
    return result;
  }
  // Both the length byte and the seven magic characters must match.
  if (data[0] != kMagicLength || std::memcmp(data + 1, kMagic, kMagicLength) != 0) {
    result.error = SimFileError::InvalidFormat;
    return result;
  }
  SimFileRecord& rec = result.record;
  rec.bodyCount = GetInt32(data, kOffBodyCount);
  // Checked before any body text is read, since the count decides how many entries are taken.
  if (rec.bodyCount < kMinBodies || rec.bodyCount > kMaxBodies) {
    result.error = SimFileError::InvalidFormat;
    return result;
  }

  for (const BodyColumn& column : kBodyColumns) {
    std::array<std::string, 10>& texts = rec.*column.member;
    // Entries beyond the count are left empty even when the file holds bytes there.
    for (int32_t i = 0; i < 10; ++i) {
      texts[i] =
          i < rec.bodyCount
              ? GetShortString(data, column.offset + i * (kBodyTextCapacity + 1), kBodyTextCapacity)
              : std::string();
    }
  }

  rec.autoScale = GetBool(data, kOffAutoScale);
  rec.scaleText = GetShortString(data, kOffScaleText, kFieldTextCapacity);
  rec.centreBody = GetInt32(data, kOffCentreBody);
  rec.blackBackground = GetBool(data, kOffBlackBackground);
  rec.dtFactor = DecodeExtended80(data + kOffDtFactor);
  rec.timeStep = DecodeExtended80(data + kOffTimeStep);
  rec.projectionPlane = GetInt32(data, kOffProjectionPlane);
  rec.viewDistanceText = GetShortString(data, kOffViewDistance, kFieldTextCapacity);
  rec.viewAngleText = GetShortString(data, kOffViewAngle, kFieldTextCapacity);
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    rec.*kSwitches[i] = GetBool(data, kOffShowTime + i);
  }
  rec.variableTimeStep = GetBool(data, kOffVariableTimeStep);
  rec.enlargeSmallBodies = GetBool(data, kOffEnlargeSmallBodies);
  rec.timeInSeconds = GetBool(data, kOffTimeInSeconds);
  for (size_t i = 0; i < rec.cmVelText.size(); ++i) {
    rec.cmVelText[i] =
        GetShortString(data, kOffCmVel + i * (kFieldTextCapacity + 1), kFieldTextCapacity);
  }
  rec.anchorCentreOfMass = GetInt32(data, kOffAnchorCentreOfMass);
  rec.anchorBody = GetInt32(data, kOffAnchorBody);
  rec.windowWidth = GetInt32(data, kOffWindowWidth);
  rec.windowHeight = GetInt32(data, kOffWindowHeight);
  for (size_t i = 0; i < rec.bodyColour.size(); ++i) {
    rec.bodyColour[i] = GetUInt32(data, kOffBodyColour + 4 * i);
  }
  rec.showTracks = GetBool(data, kOffShowTracks);
  rec.showOrbitProjection = GetBool(data, kOffShowOrbitProjection);
  rec.showIntermediatePositions = GetBool(data, kOffShowIntermediatePositions);
  rec.intermediateInterval = DecodeExtended80(data + kOffIntermediateInterval);
  for (size_t i = 0; i < rec.showIntermediateFor.size(); ++i) {
    rec.showIntermediateFor[i] = GetBool(data, kOffShowIntermediateFor + i);
  }
  rec.gravConst = DecodeExtended80(data + kOffGravConst);
  rec.showHints = GetBool(data, kOffShowHints);
  rec.connectingLines = GetBool(data, kOffConnectingLines);
  return result;
}

SimFileReadResult ReadSimFile(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  // Any failure to read the file is reported as UnableToRead, like a too-short record.
  if (!ReadRegularFile(path, kSimFileSize, bytes)) {
    SimFileReadResult result;
    result.error = SimFileError::UnableToRead;
    return result;
  }
  return DecodeSimFile(bytes.data(), bytes.size());
}

bool WriteSimFile(const std::filesystem::path& path, const SimFileRecord& record, int* errorCode) {
  const std::array<uint8_t, kSimFileSize> bytes = EncodeSimFile(record);
  // The whole record is written in one call, and a zero return means success.
  const int error = ReplaceFileContents(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // The code is stored even when it is zero; a null errorCode just drops it.
  if (errorCode != nullptr)
    *errorCode = error;
  return error == 0;
}

}  // namespace kelvara
