/*
 * Checks the draw file format and the Archive look-ups: draw records are serialized behind a
 * two-byte header and parsed back. Numbers above 90 and files holding more than kMaxDraws records
 * throw qv::Error. A partial last record is dropped with a warning. Reads outside the loaded draws
 * or the national list give 0 or nothing.
 */
#include <gtest/gtest.h>

#include "archive/archive.h"
#include "platform/errors.h"

namespace {

// The header string needs at least two characters, and only its first two become the header bytes.
std::string fileOf(const std::vector<qv::DrawRecord>& draws, std::string header = "QV") {
  qv::ArchiveFile f;
  f.header = {static_cast<std::uint8_t>(header[0]), static_cast<std::uint8_t>(header[1])};
  f.draws = draws;
  return qv::serializeArchiveFile(f);
}

qv::DrawRecord record(int first) {
  qv::DrawRecord r{};
  // Number k of record(first) is (first + k) % 90 + 1, so record(0) holds 1 to 50 and record(10)
  // holds 11 to 60.
  for (int k = 0; k < 50; ++k) r[k] = static_cast<std::uint8_t>((first + k) % 90 + 1);
  return r;
}

}  // namespace

TEST(ArchiveFile, LoadsRecordsInPositionOrderAndIgnoresTheHeader) {
  qv::DrawRecord second = record(10);
  for (int k = 15; k < 20; ++k) second[k] = 0;  // Genova not drawn
  const std::string bytes = fileOf({record(0), second});
  // 2 header bytes plus 2 records of 50 bytes each.
  ASSERT_EQ(bytes.size(), 102u);
  const qv::ArchiveFile a = qv::parseArchiveFile(bytes);
  const qv::ArchiveFile b = qv::parseArchiveFile(fileOf({record(0), second}, "\xFF\x01"));
  EXPECT_EQ(a.draws, b.draws);
  EXPECT_FALSE(a.warning);

  qv::Archive archive;
  archive.draws = a.draws;
  EXPECT_EQ(archive.count(), 2);
  EXPECT_EQ(archive.cell(1, 1), 1);
  EXPECT_EQ(archive.cell(50, 1), 50);
  // Draw 2, wheel 1, first number is record(10)[0], which is 11. In the next check, wheel 4's
  // third number is byte 17, one of the bytes zeroed above.
  EXPECT_EQ(archive.number(2, 1, 1), 11);
  EXPECT_EQ(archive.number(2, 4, 3), 0);
  EXPECT_EQ(archive.cell(1, 3), 0) << "beyond the loaded draws reads 0";
  EXPECT_EQ(archive.cell(51, 1), 0) << "no national wheel loaded";
  EXPECT_EQ(qv::serializeArchiveFile(qv::parseArchiveFile(bytes)), bytes);
}

TEST(ArchiveFile, RefusesANumberAboveNinetyNamingTheDraw) {
  qv::DrawRecord bad = record(0);
  bad[7] = 91;
  try {
    qv::parseArchiveFile(fileOf({record(0), record(1), bad}));
    FAIL();
  } catch (const qv::Error& e) {
    EXPECT_NE(std::string(e.what()).find("estrazione n° 3"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("91"), std::string::npos);
  }
}

TEST(ArchiveFile, RefusesMoreDrawsThanTheArchiveHolds) {
  EXPECT_NO_THROW(qv::parseArchiveFile(fileOf(std::vector<qv::DrawRecord>(qv::kMaxDraws, record(3)))));
  EXPECT_THROW(qv::parseArchiveFile(fileOf(std::vector<qv::DrawRecord>(qv::kMaxDraws + 1, record(3)))),
               qv::Error);
}

TEST(ArchiveFile, IgnoresAPartialLastRecordWithAWarning) {
  std::string bytes = fileOf({record(0), record(1)});
  // Twenty bytes, fewer than the 50 of a record, follow two whole ones, so the warning names
  // record 3.
  bytes += std::string(20, '\x05');
  const qv::ArchiveFile f = qv::parseArchiveFile(bytes);
  EXPECT_EQ(f.draws.size(), 2u);
  ASSERT_TRUE(f.warning);
  EXPECT_NE(f.warning->find("n° 3"), std::string::npos) << *f.warning;
}

TEST(ArchiveFile, EmptyOrHeaderOnlyFileHasNoDraws) {
  EXPECT_TRUE(qv::parseArchiveFile("").draws.empty());
  EXPECT_TRUE(qv::parseArchiveFile("QV").draws.empty());
}

TEST(Archive, NationalDrawOfAMainDraw) {
  qv::Archive archive;
  archive.draws.assign(3895, record(0));
  archive.national = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  EXPECT_FALSE(archive.nationalOf(3892));
  EXPECT_EQ(archive.nationalOf(3893), (qv::NationalDraw{1, 2, 3, 4, 5}));
  // Rows 51 to 55 read the national list by its own index: column 2 is its second entry, whose
  // fifth number is 10.
  EXPECT_EQ(archive.cell(55, 2), 10);
  EXPECT_FALSE(archive.nationalOf(3895)) << "beyond the national file";
}
