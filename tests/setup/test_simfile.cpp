/*
 * Tests the fixed-size simulation file: EncodeSimFile lays a SimFileRecord out at fixed byte
 * offsets, and DecodeSimFile checks the header and body count before reading the record back. The
 * in-memory tests check the offsets, one byte per switch, cutting and clamping of texts, and
 * byte-for-byte round trips; two further tests cover the UTF-8 and Windows-1252 conversion. The
 * SimFileOnDisk fixture gives each test a fresh folder, in which WriteSimFile and ReadSimFile are
 * driven into failures through size limits, permissions, special files, long names and symbolic
 * links. On a failed write the old file must stay unchanged, and no temporary may be left beside
 * it.
 */
#include "setup/SimFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include "SimFiles.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ScopedFifo.h"
#include "setup/Extended80.h"
#include "setup/FileAccess.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using test::SampleRecord;
using Bytes = std::array<uint8_t, kSimFileSize>;

// Reads four bytes little-endian, so the bytes 03 00 00 00 give 3.
uint32_t U32At(const Bytes& b, size_t offset) {
  return static_cast<uint32_t>(b[offset]) | static_cast<uint32_t>(b[offset + 1]) << 8 |
         static_cast<uint32_t>(b[offset + 2]) << 16 | static_cast<uint32_t>(b[offset + 3]) << 24;
}

/// The short string at offset: its length byte and text, and whether the padding is zero.
std::string ShortStringAt(const Bytes& b, size_t offset, size_t capacity, bool* padded = nullptr) {
  // The first byte is the length and the text follows it, so a field of capacity 50 occupies 51
  // bytes.
  const size_t length = b[offset];
  if (padded != nullptr) {
    *padded = true;
    // Only the bytes after the text, up to the capacity, must be zero; for "Sun" in a 50-byte
    // field that is 47 bytes.
    for (size_t i = length; i < capacity; ++i) {
      *padded = *padded && b[offset + 1 + i] == 0;
    }
  }
  return std::string(reinterpret_cast<const char*>(b.data() + offset + 1), length);
}

// Compares the ten raw bytes with EncodeExtended80's encoding rather than decoding them, so the
// exact encoding is what gets checked.
bool ExtendedAt(const Bytes& b, size_t offset, long double value) {
  const std::array<uint8_t, 10> expected = EncodeExtended80(value);
  return std::equal(expected.begin(), expected.end(), b.begin() + offset);
}

// The layout traced by this test: a 7-letter header text at 0, the body count at 8, nine columns
// of ten 51-byte entries from 12 to 4601, then the settings through byte 4933.
TEST(SimFileEncode, FieldsSitAtTheirOffsets) {
  const Bytes b = EncodeSimFile(SampleRecord());

  // The header text must be exactly these seven letters; DecodeSimFile rejects any other length or
  // letter.
  EXPECT_EQ(ShortStringAt(b, 0, 7), "TRELKON");
  EXPECT_EQ(U32At(b, 8), 3u);
  // Body texts: ten entries of 51 bytes per column; radius before mass.
  struct Entry {
    size_t offset;
    const char* text;
  };
  // Each column starts 510 bytes after the previous one (12, 522, 1032, … 4092), and entry i sits
  // 51·i bytes into it; "Moon" is entry 2 of column 0, at 12 + 102 = 114.
  const Entry entries[] = {
      {12, "Sun"},
      {12 + 51, "Earth"},
      {12 + 102, "Moon"},
      {522, "696000"},
      {522 + 102, "1737"},
      {1032, "1.989e30"},
      {1032 + 51, "5.97e24"},
      {1542 + 102, "P+384400"},
      {2052 + 51, "0"},
      {2562 + 102, "3"},
      {3072, "0"},
      {3582 + 102, "P+1022"},
      {4092, "-1"},
      {4092 + 102, "-3"},
  };
  for (const Entry& e : entries) {
    bool padded = false;
    // padded starts false, so the expectation below only passes if ShortStringAt has checked the
    // padding.
    EXPECT_EQ(ShortStringAt(b, e.offset, 50, &padded), e.text) << "offset " << e.offset;
    EXPECT_TRUE(padded) << "offset " << e.offset;
  }
  // Entries 4..10 of every column are zero.
  for (size_t column = 0; column < 9; ++column) {
    // The sample has three bodies, so entries 3 to 9 must be wholly zero, length byte included.
    for (size_t entry = 3; entry < 10; ++entry) {
      // For example, column 1 entry 3 starts at 12 + 510 + 153 = 675.
      const size_t offset = 12 + column * 510 + entry * 51;
      for (size_t i = 0; i < 51; ++i) {
        ASSERT_EQ(b[offset + i], 0) << "column " << column << " entry " << entry;
      }
    }
  }

  // Byte 4602 comes straight after the body table, at 12 + 9·510.
  EXPECT_EQ(b[4602], 0);  // window-width scale
  // The scale text has capacity 30, so it ends at 4633 and the next number starts at 4634.
  EXPECT_EQ(ShortStringAt(b, 4603, 30), "4e8");
  EXPECT_EQ(U32At(b, 4634), 2u);
  EXPECT_EQ(b[4638], 0);  // white
  // Two 10-byte extended values follow each other, at 4639 and 4649.
  EXPECT_TRUE(ExtendedAt(b, 4639, 2e-6L));
  EXPECT_TRUE(ExtendedAt(b, 4649, 3600.0L));
  EXPECT_EQ(U32At(b, 4659), 3u);
  EXPECT_EQ(ShortStringAt(b, 4663, 30), "0.75");
  // The text at 4694 ends at 4724, where the run of one-byte switches from 4725 to 4741 begins.
  EXPECT_EQ(ShortStringAt(b, 4694, 30), "35");
  EXPECT_EQ(ShortStringAt(b, 4742, 30), "10");
  EXPECT_EQ(ShortStringAt(b, 4773, 30), "20");
  EXPECT_EQ(ShortStringAt(b, 4804, 30), "30");
  EXPECT_EQ(U32At(b, 4835), 2u);
  EXPECT_EQ(U32At(b, 4839), 3u);
  EXPECT_EQ(U32At(b, 4843), 800u);
  EXPECT_EQ(U32At(b, 4847), 600u);
  // Eleven colours of four bytes each fill 4851 to 4894; colour 11 is 0x00102030 + 10 =
  // 0x0010203A.
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(U32At(b, 4851 + 4 * i), 0x00102030u + i) << "colour " << i + 1;
  }
  EXPECT_TRUE(ExtendedAt(b, 4898, 86400.0L));
  // Eleven one-byte flags, one per colour slot, follow the extended value that ends at 4907.
  const uint8_t intermediateFor[11] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(0, std::memcmp(b.data() + 4908, intermediateFor, 11));
  EXPECT_TRUE(ExtendedAt(b, 4919, 6.67e-11L));
  EXPECT_EQ(b[4929], 0);
  EXPECT_EQ(b[4930], 1);
  // Reserved bytes, including the last three.
  for (size_t offset : {4737u, 4740u, 4931u, 4932u, 4933u}) {
    EXPECT_EQ(b[offset], 0) << "offset " << offset;
  }
}

// Turns each switch on alone and requires exactly one byte of the whole record to change, and to
// change to 1.
TEST(SimFileEncode, EachSwitchHasItsOwnByte) {
  struct Switch {
    bool SimFileRecord::*member;
    size_t offset;
  };
  const Switch switches[] = {
      {&SimFileRecord::autoScale, 4602},
      {&SimFileRecord::blackBackground, 4638},
      {&SimFileRecord::showTime, 4725},
      {&SimFileRecord::showStartPositions, 4726},
      {&SimFileRecord::showSpeeds, 4727},
      {&SimFileRecord::showAccelerations, 4728},
      {&SimFileRecord::showDistances, 4729},
      {&SimFileRecord::showEnergies, 4730},
      {&SimFileRecord::showVelocityVectors, 4731},
      {&SimFileRecord::showAccelerationVectors, 4732},
      {&SimFileRecord::showCentreOfMass, 4733},
      {&SimFileRecord::showCoordinateSystem, 4734},
      {&SimFileRecord::showStellarBackground, 4735},
      {&SimFileRecord::showGraphs, 4736},
      {&SimFileRecord::variableTimeStep, 4738},
      {&SimFileRecord::enlargeSmallBodies, 4739},
      {&SimFileRecord::timeInSeconds, 4741},
      {&SimFileRecord::showTracks, 4895},
      {&SimFileRecord::showOrbitProjection, 4896},
      {&SimFileRecord::showIntermediatePositions, 4897},
      {&SimFileRecord::showHints, 4929},
      {&SimFileRecord::connectingLines, 4930},
  };
  // The base record has every listed switch off; its other fields keep their defaults.
  SimFileRecord off;
  for (const Switch& s : switches) {
    off.*s.member = false;
  }
  const Bytes base = EncodeSimFile(off);
  for (const Switch& s : switches) {
    SimFileRecord on = off;
    on.*s.member = true;
    const Bytes b = EncodeSimFile(on);
    for (size_t i = 0; i < kSimFileSize; ++i) {
      // Checking every byte, not only the switch's own, catches a switch that writes to a
      // neighbouring byte too.
      ASSERT_EQ(b[i], i == s.offset ? 1 : base[i]) << "switch at " << s.offset << ", byte " << i;
    }
    // Any nonzero byte reads as set.
    Bytes dirty = base;
    // 0x80 is nonzero but not 1, so decoding must treat any nonzero byte as true instead of
    // comparing with 1.
    dirty[s.offset] = 0x80;
    const SimFileReadResult read = DecodeSimFile(dirty.data(), dirty.size());
    ASSERT_EQ(read.error, SimFileError::None);
    EXPECT_TRUE(read.record.*s.member) << "switch at " << s.offset;
  }
}

// Texts longer than their field are cut after conversion to Windows-1252, not before it.
TEST(SimFileEncode, TextsAreCutToTheirCapacity) {
  SimFileRecord r = SampleRecord();
  r.name[0] = std::string(60, 'a');
  r.scaleText = std::string(40, '7');
  r.cmVelText[2] = std::string(45, '9');
  // 40 two-byte UTF-8 characters are 40 Windows-1252 bytes: they fit and are not cut at 25.
  std::string umlauts;
  for (int i = 0; i < 40; ++i) {
    umlauts += "\xC3\xA4";  // ä
  }
  r.name[1] = umlauts + "0123456789xyz";
  const Bytes b = EncodeSimFile(r);
  // 60 letters are cut to the name capacity of 50.
  EXPECT_EQ(ShortStringAt(b, 12, 50), std::string(50, 'a'));
  EXPECT_EQ(ShortStringAt(b, 63, 50), std::string(40, '\xE4') + "0123456789");
  // Both the scale text and cmVelText[2] have capacity 30.
  EXPECT_EQ(ShortStringAt(b, 4603, 30), std::string(30, '7'));
  EXPECT_EQ(ShortStringAt(b, 4804, 30), std::string(30, '9'));
  EXPECT_EQ(U32At(b, 4835), 2u);  // the field after the last text is untouched
}

// Decoding and encoding again must give the identical bytes, so no field may be lost or altered by
// the pair.
TEST(SimFileDecode, RoundTripsByteForByte) {
  const Bytes first = EncodeSimFile(SampleRecord());
  const SimFileReadResult read = DecodeSimFile(first.data(), first.size());
  ASSERT_EQ(read.error, SimFileError::None);
  EXPECT_EQ(read.record.name[2], "Moon");
  EXPECT_EQ(read.record.radius[0], "696000");
  EXPECT_EQ(read.record.mass[0], "1.989e30");
  EXPECT_EQ(read.record.timeStep, 3600.0L);
  EXPECT_EQ(read.record.bodyColour[10], 0x0010203Au);
  EXPECT_EQ(EncodeSimFile(read.record), first);
}

TEST(SimFileDecode, IgnoresPaddingReservedBytesUnusedEntriesAndTail) {
  const Bytes clean = EncodeSimFile(SampleRecord());
  std::vector<uint8_t> dirty(clean.begin(), clean.end());
  // Offset 21 lies in the padding after "Sun", whose three letters take bytes 13 to 15.
  dirty[12 + 1 + 3 + 5] = 'X';  // after "Sun"
  // Entry 3 at 165 is beyond the three bodies, so its text must not reach name[3].
  dirty[12 + 3 * 51] = 5;       // a fourth name, beyond the body count
  std::memcpy(&dirty[12 + 3 * 51 + 1], "Ghost", 5);
  dirty[4603 + 1 + 3 + 2] = 'Y';  // after the scale text
  dirty[4737] = 0xFF;
  dirty[4740] = 0xFF;
  dirty[4931] = 0xAA;
  dirty[4933] = 0x55;
  // The bytes after the record are ignored by the decoder, whatever their value.
  dirty.resize(6000, 0xEE);  // a longer file: only the first record counts
  const SimFileReadResult read = DecodeSimFile(dirty.data(), dirty.size());
  ASSERT_EQ(read.error, SimFileError::None);
  EXPECT_EQ(read.record.name[3], "");
  // Re-encoding equal to the clean bytes shows that every dirty byte was dropped on reading.
  EXPECT_EQ(EncodeSimFile(read.record), clean);
}

TEST(SimFileDecode, LengthBytesAboveTheCapacityAreClamped) {
  Bytes b = EncodeSimFile(SampleRecord());
  // A length of 255 in a 50-byte field is read as 50, so the text is the 50 'n' bytes.
  b[12] = 255;
  std::memset(&b[13], 'n', 50);
  // Likewise 31 is cut to the scale text's 30.
  b[4603] = 31;
  std::memset(&b[4604], '5', 30);
  const SimFileReadResult read = DecodeSimFile(b.data(), b.size());
  ASSERT_EQ(read.error, SimFileError::None);
  EXPECT_EQ(read.record.name[0], std::string(50, 'n'));
  EXPECT_EQ(read.record.radius[0], "696000");  // the next field is not swallowed
  EXPECT_EQ(read.record.scaleText, std::string(30, '5'));
  // centreBody at 4634 is still 2, so the clamped scale text did not run into the byte after it.
  EXPECT_EQ(read.record.centreBody, 2);
}

TEST(SimFileDecode, RejectsShortFilesWrongMagicAndBadBodyCounts) {
  const Bytes good = EncodeSimFile(SampleRecord());
  // Any size below kSimFileSize is refused as unreadable, before the contents are looked at.
  EXPECT_EQ(DecodeSimFile(good.data(), kSimFileSize - 1).error, SimFileError::UnableToRead);
  EXPECT_EQ(DecodeSimFile(good.data(), 4896).error, SimFileError::UnableToRead);
  EXPECT_EQ(DecodeSimFile(good.data(), 0).error, SimFileError::UnableToRead);
  // A null buffer is refused like an empty one, even with a full size given.
  EXPECT_EQ(DecodeSimFile(nullptr, kSimFileSize).error, SimFileError::UnableToRead);

  struct Patch {
    const char* label;
    size_t offset;
    std::vector<uint8_t> bytes;
    SimFileError expected;
  };
  const Patch patches[] = {
      {"length byte 6", 0, {6}, SimFileError::InvalidFormat},
      {"length byte 8", 0, {8}, SimFileError::InvalidFormat},
      {"lower-case letter", 1, {'t'}, SimFileError::InvalidFormat},
      {"last letter", 7, {'X'}, SimFileError::InvalidFormat},
      {"zero bodies", 8, {0, 0, 0, 0}, SimFileError::InvalidFormat},
      {"one body", 8, {1, 0, 0, 0}, SimFileError::InvalidFormat},
      {"eleven bodies", 8, {11, 0, 0, 0}, SimFileError::InvalidFormat},
      {"minus one body", 8, {0xFF, 0xFF, 0xFF, 0xFF}, SimFileError::InvalidFormat},
      {"2^24 + 3 bodies", 8, {3, 0, 0, 1}, SimFileError::InvalidFormat},
      {"two bodies", 8, {2, 0, 0, 0}, SimFileError::None},
      {"ten bodies", 8, {10, 0, 0, 0}, SimFileError::None},
  };
  // Each patch is applied to a fresh copy, so only one field differs from the good record at a
  // time.
  for (const Patch& p : patches) {
    Bytes b = good;
    std::copy(p.bytes.begin(), p.bytes.end(), b.begin() + p.offset);
    EXPECT_EQ(DecodeSimFile(b.data(), b.size()).error, p.expected) << p.label;
  }
}

TEST(SimFileText, ConvertsBetweenUtf8AndWindows1252) {
  struct Case {
    const char* label;
    std::string utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"ASCII", "Sun 1.5e3", "Sun 1.5e3"},
      {"Latin-1 letters", "J\xC3\xB6rmungandr \xC3\x85", "J\xF6rmungandr \xC5"},
      {"euro sign", "\xE2\x82\xAC", "\x80"},
      {"quotes and dashes", "\xE2\x80\x9C\xE2\x80\x94\xE2\x80\x9D", "\x93\x97\x94"},
      {"Y with diaeresis", "\xC5\xB8", "\x9F"},
      {"code page gap", "\xC2\x81\xC2\x9D", "\x81\x9D"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.label;
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.label;
  }
  // Every byte converts to UTF-8 and back unchanged.
  std::string all;
  for (int i = 0; i < 256; ++i) {
    all += static_cast<char>(i);
  }
  // All 256 byte values survive the round trip, the gaps included, so no text read from a file is
  // altered by loading and saving it.
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// A character outside Windows-1252 gives one '?', and so does a truncated sequence. An overlong
// form, a surrogate or a code above U+10FFFF gives one '?' per byte.
TEST(SimFileText, UnmappableAndInvalidUtf8BecomeQuestionMarks) {
  const struct {
    const char* label;
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"CJK", "\xE6\x97\xA5", "?"},
      {"emoji",
       "a\xF0\x9F\x9A\x80"
       "b",
       "a?b"},
      {"C1 control without a glyph", "\xC2\x80", "?"},
      {"stray continuation",
       "a\x80"
       "b",
       "a?b"},
      {"truncated sequence", "a\xE2\x82", "a?"},
      {"truncated before ASCII", "\xE2\x82z", "?z"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"invalid lead", "\xFF", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.label;
  }
}

class SimFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep each test's folder apart from every other run and
    // test.
    folder_ = fs::temp_directory_path() /
              ("kelvara-simfile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an earlier run with the same name are removed first.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    // Gives write access back to the folder, which ReadOnlyFolderOrFileIsNotWritten takes away, so
    // the folder can be removed; the error_code keeps teardown from throwing.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder_, ec);
  }

  static std::vector<uint8_t> Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Counts folder entries, which shows whether a temporary file was left behind.
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(SimFileOnDisk, WritesAndReadsBack) {
  const fs::path file = folder_ / "orbit.sim";
  // The old file is longer than the record, so an equal comparison below shows that no tail of it
  // remains.
  Put(file, std::vector<uint8_t>(9000, 0x33));  // a longer old file is replaced entirely
  // Starts at -1 to show that a successful write sets the code to 0.
  int error = -1;
  ASSERT_TRUE(WriteSimFile(file.string(), SampleRecord(), &error));
  EXPECT_EQ(error, 0);
  const Bytes expected = EncodeSimFile(SampleRecord());
  EXPECT_EQ(Contents(file), std::vector<uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary left beside it

  const SimFileReadResult read = ReadSimFile(file.string());
  ASSERT_EQ(read.error, SimFileError::None);
  EXPECT_EQ(EncodeSimFile(read.record), expected);
}

TEST_F(SimFileOnDisk, ReadFailuresAreReported) {
  EXPECT_EQ(ReadSimFile((folder_ / "missing.sim").string()).error, SimFileError::UnableToRead);
  // A folder is refused as unreadable.
  EXPECT_EQ(ReadSimFile(folder_.string()).error, SimFileError::UnableToRead);
  const Bytes full = EncodeSimFile(SampleRecord());
  Put(folder_ / "short.sim", std::vector<uint8_t>(full.begin(), full.begin() + 4900));
  EXPECT_EQ(ReadSimFile((folder_ / "short.sim").string()).error, SimFileError::UnableToRead);
  std::vector<uint8_t> wrong(full.begin(), full.end());
  // Changing a letter of the header gives InvalidFormat, not UnableToRead.
  wrong[3] = 'x';
  Put(folder_ / "wrong.sim", wrong);
  EXPECT_EQ(ReadSimFile((folder_ / "wrong.sim").string()).error, SimFileError::InvalidFormat);
}

TEST_F(SimFileOnDisk, FailedWriteIntoMissingFolderReportsErrno) {
  int error = 0;
  // The missing folder "nowhere" makes the write fail with ENOENT.
  EXPECT_FALSE(WriteSimFile((folder_ / "nowhere" / "a.sim").string(), SampleRecord(), &error));
  EXPECT_EQ(error, ENOENT);
}

TEST_F(SimFileOnDisk, FailedWriteLeavesTheOldFileIntact) {
  const fs::path file = folder_ / "old.sim";
  const std::vector<uint8_t> old(5000, 0x42);
  Put(file, old);

  // The file system refuses more than 1000 bytes per file: the write fails part-way.
  struct sigaction ignore {
  }, previous{};
  // With SIGXFSZ ignored, writing past RLIMIT_FSIZE fails with EFBIG instead of ending the
  // process.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // 1000 bytes is less than the record, so the new file cannot be completed.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  // The limit and the handler are put back straight after the write, before Contents reads the
  // 5000-byte old file.
  const bool written = WriteSimFile(file.string(), SampleRecord(), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Contents(file), old);
  // One entry shows that the part-written temporary was removed.
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SimFileOnDisk, ReadOnlyFolderOrFileIsNotWritten) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  const fs::path file = folder_ / "kept.sim";
  const std::vector<uint8_t> old(4934, 0x17);
  Put(file, old);

  // A read-only file is refused with EACCES, although the folder is writable.
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  int error = 0;
  EXPECT_FALSE(WriteSimFile(file.string(), SampleRecord(), &error));
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(Contents(file), old);

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  // The file is writable again but the folder is not: the temporary cannot be made beside it, so
  // the write fails with EACCES as well.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  EXPECT_FALSE(WriteSimFile(file.string(), SampleRecord(), &error));
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(Contents(file), old);
  EXPECT_EQ(FilesInFolder(), 1u);
}

// A file whose open or read would wait (a FIFO with or without a writer, a device that never
// ends) is refused at once, as a folder is.
TEST_F(SimFileOnDisk, SpecialFilesAreRefusedWithoutWaiting) {
  struct Case {
    const char* what;
    bool fifo, holdWriter;
    std::string path;
  };
  const Case cases[] = {
      {"FIFO without a writer", true, false, (folder_ / "quiet.sim").string()},
      {"FIFO whose writer stays open", true, true, (folder_ / "open.sim").string()},
      {"endless device", false, false, "/dev/zero"},
      {"folder", false, false, folder_.string()},
  };
  for (const Case& c : cases) {
    // Each FIFO lives only for its own loop pass.
    std::unique_ptr<test::ScopedFifo> fifo;
    if (c.fifo) {
      fifo = std::make_unique<test::ScopedFifo>(c.path, c.holdWriter);
      ASSERT_TRUE(fifo->Made()) << c.what;
    }
    EXPECT_EQ(ReadSimFile(c.path).error, SimFileError::UnableToRead) << c.what;
    if (fifo) {
      // The expectation fails when Rescued reports true, with the message that the read waited.
      EXPECT_FALSE(fifo->Rescued()) << c.what << ": the read waited for a writer";
    }
  }
}

// The temporary file has a short name of its own, so that names up to the system's limit of
// 255 bytes can be saved.
TEST_F(SimFileOnDisk, NamesAtTheLengthLimitAreSaved) {
  // The lengths include ".sim", so length − 4 letters plus the extension give names of exactly
  // 245, 250 and 255 bytes.
  for (const size_t length : {245u, 250u, 255u}) {
    const fs::path file = folder_ / (std::string(length - 4, 'n') + ".sim");
    int error = -1;
    ASSERT_TRUE(WriteSimFile(file, SampleRecord(), &error)) << length << ": " << error;
    EXPECT_EQ(ReadSimFile(file).error, SimFileError::None) << length;
    // A second save replaces the file that now exists at the longest name.
    EXPECT_TRUE(WriteSimFile(file, SampleRecord(), &error)) << length << " again: " << error;
    EXPECT_EQ(FilesInFolder(), 1u) << length;
    fs::remove(file);
  }
}

// A save through a symbolic link writes the file at the end of the links, which stay links; a
// link to a file that does not exist yet creates that file.
TEST_F(SimFileOnDisk, SymbolicLinksStayLinks) {
  // Each case lists its links in the order they are made; "target.sim" is the file at the end of
  // every chain.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
    bool targetExists;
  };
  const std::string target = (folder_ / "target.sim").string();
  const Case cases[] = {
      {"link to a file", {{"link.sim", "target.sim"}}, true},
      {"dangling link, relative", {{"link.sim", "target.sim"}}, false},
      {"dangling link, absolute", {{"link.sim", target}}, false},
      {"chain of two links", {{"link.sim", "middle.sim"}, {"middle.sim", "target.sim"}}, true},
  };
  const Bytes expected = EncodeSimFile(SampleRecord());
  for (const Case& c : cases) {
    // Every case starts in an empty folder, so no file from the previous case is counted.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // In the dangling cases the target is absent and must be created by the write.
    if (c.targetExists)
      Put(target, std::vector<uint8_t>(100, 0x11));
    for (const auto& [name, to] : c.links)
      fs::create_symlink(to, folder_ / name);

    int error = -1;
    ASSERT_TRUE(WriteSimFile(folder_ / "link.sim", SampleRecord(), &error)) << c.what << error;
    for (const auto& [name, to] : c.links)
      EXPECT_TRUE(fs::is_symlink(folder_ / name)) << c.what << ": " << name;
    // symlink_status does not follow links, so the target itself must be a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << c.what;
    EXPECT_EQ(Contents(target), std::vector<uint8_t>(expected.begin(), expected.end())) << c.what;
    // The links plus the target, and no temporary.
    EXPECT_EQ(FilesInFolder(), c.links.size() + 1) << c.what;
  }
}

// Targets that cannot be replaced by a regular file are refused and stay as they are.
TEST_F(SimFileOnDisk, TargetsThatAreNoFileAreRefused) {
  // Two links that point at each other, and one pointing at itself, give ELOOP when followed.
  fs::create_symlink("loop-b.sim", folder_ / "loop-a.sim");
  fs::create_symlink("loop-a.sim", folder_ / "loop-b.sim");
  fs::create_symlink("self.sim", folder_ / "self.sim");
  ASSERT_EQ(::mkfifo((folder_ / "fifo.sim").c_str(), 0600), 0);
  fs::create_directory(folder_ / "folder.sim");
  // A regular file named "plain" makes any path below it fail with ENOTDIR.
  Put(folder_ / "plain", {1, 2, 3});
  // A device node of its own where the system allows making one (/dev/null's numbers).
  const bool device = ::mknod((folder_ / "device.sim").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

  struct Case {
    const char* name;
    int error;
  };
  const Case cases[] = {
      {"loop-a.sim", ELOOP},
      {"self.sim", ELOOP},
      {"fifo.sim", kNotARegularFile},
      {"folder.sim", EISDIR},
      {"plain/under-a-file.sim", ENOTDIR},
      {"device.sim", kNotARegularFile},
  };
  // Counted once; no failed write may add or remove an entry.
  const size_t files = FilesInFolder();
  for (const Case& c : cases) {
    // The device case runs only when mknod succeeded.
    if (std::string(c.name) == "device.sim" && !device)
      continue;
    const fs::file_type before = fs::symlink_status(folder_ / c.name).type();
    int error = 0;
    EXPECT_FALSE(WriteSimFile(folder_ / c.name, SampleRecord(), &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    // The entry keeps its type, so a link stays a link and a FIFO stays a FIFO.
    EXPECT_EQ(fs::symlink_status(folder_ / c.name).type(), before) << c.name;
    EXPECT_EQ(FilesInFolder(), files) << c.name;
  }
}

// Path errors give InvalidFilename; permission errors and kNotARegularFile give NoWriteAccess; any
// code not listed, such as EIO or 0, gives UnknownWriteError.
TEST(WriteErrors, CodesPickTheirMessages) {
  const std::pair<int, MessageId> cases[] = {
      {ENOENT, MessageId::InvalidFilename},
      {ENOTDIR, MessageId::InvalidFilename},
      {ELOOP, MessageId::InvalidFilename},
      {EISDIR, MessageId::InvalidFilename},
      {EACCES, MessageId::NoWriteAccess},
      {EPERM, MessageId::NoWriteAccess},
      {kNotARegularFile, MessageId::NoWriteAccess},
      {EROFS, MessageId::DiskWriteProtected},
      {ENOSPC, MessageId::InsufficientDiskSpace},
      {EDQUOT, MessageId::InsufficientDiskSpace},
      {EFBIG, MessageId::InsufficientDiskSpace},
      {ENODEV, MessageId::DiskNotReady},
      {ENXIO, MessageId::DiskNotReady},
      {EIO, MessageId::UnknownWriteError},
      {0, MessageId::UnknownWriteError},
  };
  for (const auto& [code, id] : cases)
    EXPECT_EQ(WriteErrorMessage(code), id) << code;
}

// An output given up before Commit leaves the old file and no temporary.
TEST_F(SimFileOnDisk, AnUncommittedReplacementChangesNothing) {
  const fs::path file = folder_ / "kept.csv";
  Put(file, {7, 7, 7});
  {
    // Leaving the block without Commit destroys the output, which must discard what was written.
    ReplacingFile out;
    ASSERT_TRUE(out.Open(file));
    EXPECT_TRUE(out.Write(std::string(200000, 'x')));
    // Two entries: the old file and the temporary holding the 200000 bytes.
    EXPECT_EQ(FilesInFolder(), 2u);
  }
  // The old three bytes are unchanged and the temporary is gone.
  EXPECT_EQ(Contents(file), std::vector<uint8_t>({7, 7, 7}));
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
}  // namespace kelvara
