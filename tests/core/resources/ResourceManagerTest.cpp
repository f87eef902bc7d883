/*
 * Builds resource sections byte by byte, registers them with a ResourceManager and checks lookup
 * by id and by name, file offsets and the handling of damaged records. A record is a 14-byte
 * header of type, id, name length and data length, followed by the data and then the name. Tests
 * append their records to the section first and call Register once it is complete.
 */
#include <gtest/gtest.h>

#include "core/loader/LoaderFixture.h"
#include "core/resources/ResourceManager.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

constexpr uint32_t kText = FourCharCode("TEXT");

Bytes& IdRecord(Bytes& bytes, uint32_t type, uint16_t id, const std::string& data) {
  return bytes.U32(type).U16(id).U32(0).U32(static_cast<uint32_t>(data.size())).Raw(data);
}
Bytes& NamedRecord(Bytes& bytes, uint32_t type, const std::string& name, const std::string& data) {
  // The id is fixed at 7 so that tests can ask for id 7 and see that a named record does not
  // answer. The name length counts the closing zero.
  bytes.U32(type).U16(7).U32(static_cast<uint32_t>(name.size() + 1));
  return bytes.U32(static_cast<uint32_t>(data.size())).Raw(data).Raw(name).U8(0);
}
std::string DataOf(const ResourceRecord& record) {
  return std::string(reinterpret_cast<const char*>(record.data), record.size);
}

class Resources : public testing::Test {
 protected:
  Bytes section;
  ResourceManager manager;
  void Register() { manager.RegisterSection(section.Data(), section.Size(), 1000); }
};

TEST_F(Resources, FirstRegisteredWinsAndFileOffsetsCountFromTheSection) {
  IdRecord(section, kText, 128, "first");
  IdRecord(section, kText, 128, "second");
  Register();
  ResourceRecord found = manager.ResourceFindById(kText, 128);
  EXPECT_EQ(DataOf(found), "first");
  // Data starts after the 14-byte header, so the first offset is 1014. The second adds five bytes
  // of "first" and another header: 1033.
  EXPECT_EQ(found.fileOffset, 1000u + 14);
  EXPECT_EQ(manager.Count(), 2u);
  EXPECT_EQ(manager.At(1).fileOffset, 1000u + 14 + 5 + 14);
}

TEST_F(Resources, NamesIgnoreCaseAndIdsNeverFindNamedRecords) {
  NamedRecord(section, 1, "README", "named");
  IdRecord(section, 1, 7, "by id");
  Register();
  EXPECT_EQ(DataOf(manager.ResourceFindByName(1, "readme")), "named");
  EXPECT_EQ(DataOf(manager.ResourceFindById(1, 7)), "by id");
  // A null name gives an empty record instead of a match.
  EXPECT_EQ(manager.ResourceFindByName(1, nullptr).data, nullptr);
  EXPECT_EQ(manager.ResourceFindByName(3, "readme").data, nullptr);
}

TEST_F(Resources, AnIdLookupIgnoresNamedRecordsOfTheSameType) {
  NamedRecord(section, 1, "x", "named");
  Register();
  EXPECT_EQ(manager.ResourceFindById(1, 7).data, nullptr);
  EXPECT_EQ(manager.ResourceFindById(1, 0).data, nullptr);
}

struct BadSection {
  const char* name;
  std::vector<uint8_t> tail;
};

class BadResources : public Resources, public testing::WithParamInterface<BadSection> {};

// A record that runs past the section is reported; the records before it stay.
TEST_P(BadResources, AreReportedAfterTheGoodRecords) {
  AssertionWatcher watcher;
  IdRecord(section, kText, 1, "ok");
  section.Vector().insert(section.Vector().end(), GetParam().tail.begin(), GetParam().tail.end());
  Register();
  EXPECT_EQ(manager.Count(), 1u);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("record fits the resource section"), std::string::npos);
}

// The good record takes 16 bytes, and each tail breaks one rule after it. ShortHeader has 6 of 14
// header bytes. HugeLength aims at wrapping: the data would start at 30, and 30 + 0xFFFFFFF0 is 14
// in 32 bits, which looks in range. NamePastTheEnd has one data byte and then three of nine name
// bytes. NameWithoutZero fits, but its last name byte is not zero.
INSTANTIATE_TEST_SUITE_P(
    Table, BadResources,
    testing::Values(BadSection{"ShortHeader", Bytes().U32(kText).U16(2).Vector()},
                    BadSection{"DataPastTheEnd", Bytes().U32(kText).U16(2).U32(0).U32(50).Raw("abc").Vector()},
                    BadSection{"HugeLength", Bytes().U32(kText).U16(2).U32(0).U32(0xFFFFFFF0).Vector()},
                    BadSection{"NamePastTheEnd", Bytes().U32(1).U16(0).U32(9).U32(1).Raw("dabc").Vector()},
                    BadSection{"NameWithoutZero", Bytes().U32(1).U16(0).U32(3).U32(0).Raw("abc").Vector()}),
    CaseName());

}  // namespace
