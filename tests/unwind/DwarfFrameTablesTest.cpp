#include "core/unwind/DwarfFrameTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Test tables lie in one buffer; nothing beyond it counts as readable.
uint8_t gMemory[128];
uint32_t BufferExtent(const uint8_t* at) {
  return at >= gMemory && at < gMemory + sizeof gMemory ? uint32_t(gMemory + sizeof gMemory - at) : 0;
}
uint32_t AddressAt(size_t offset) { return uint32_t(reinterpret_cast<uintptr_t>(gMemory + offset)); }

// Writes bytes at the end of the used part of gMemory.
class Tables {
 public:
  Tables() { std::memset(gMemory, 0xCC, sizeof gMemory); }
  size_t Put(const Bytes& bytes) {
    size_t at = used_;
    std::memcpy(gMemory + at, bytes.data(), bytes.size());
    used_ += bytes.size();
    return at;
  }
  size_t Used() const { return used_; }

 private:
  size_t used_ = 0;
};

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Le32(uint32_t value) { return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)}; }

std::string Report(int line, const char* condition, const char* message = "") {
  return "RuntimeCore\\DwarfExceptions: " + std::to_string(line) + "\nFailure Condition: " + condition +
         "\n" + message;
}

// Runs `work` with the assertion reports answered and gives what they wrote.
template <typename Work>
std::string Reports(Work work) {
  AssertionWatcher watcher;
  testing::internal::CaptureStderr();
  work();
  return testing::internal::GetCapturedStderr();
}

int ReportCount(const std::string& output) {
  int count = 0;
  for (size_t at = output.find("Failure Condition"); at != std::string::npos;
       at = output.find("Failure Condition", at + 1))
    ++count;
  return count;
}

struct PointerCase {
  const char* name;
  Bytes bytes;
  uint8_t encoding;
  int64_t value;     // added to the field's address when pcRelative
  bool pcRelative;
  uint32_t consumed;
  std::string report;  // empty: none
};

class EncodedPointer : public testing::TestWithParam<PointerCase> {};

TEST_P(EncodedPointer, ReadsItsFormatAndApplication) {
  const PointerCase& c = GetParam();
  Tables tables;
  tables.Put(c.bytes);
  DwarfReader reader(gMemory, uint32_t(c.bytes.size()));
  uint32_t value = 0;
  std::string output = Reports([&] { value = ReadEncodedPointer(reader, c.encoding, BufferExtent); });
  EXPECT_EQ(value, uint32_t(c.value + (c.pcRelative ? AddressAt(0) : 0)));
  EXPECT_EQ(reader.Position(), c.consumed);
  if (c.report.empty())
    EXPECT_EQ(output.find("Failure Condition"), std::string::npos) << output;
  else
    EXPECT_NE(output.find(c.report), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EncodedPointer,
    testing::Values(
        PointerCase{"Omitted", {1}, 0xFF, 0, false, 0, ""},
        PointerCase{"Uleb128", {0xE5, 0x8E, 0x26}, 0x01, 624485, false, 3, ""},
        PointerCase{"Udata2", {0x34, 0x12}, 0x02, 0x1234, false, 2, ""},
        PointerCase{"Udata4", {0x78, 0x56, 0x34, 0x12}, 0x03, 0x12345678, false, 4, ""},
        PointerCase{"Udata8Truncated", {1, 0, 0, 0, 1, 0, 0, 0}, 0x04, 1, false, 8, ""},
        PointerCase{"Sleb128", {0x7F}, 0x09, -1, false, 1, ""},
        PointerCase{"Sdata2", {0xFE, 0xFF}, 0x0A, -2, false, 2, ""},
        PointerCase{"Sdata8", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0x0C, -1, false, 8, ""},
        PointerCase{"PcRelativeSdata4", {8, 0, 0, 0}, 0x1B, 8, true, 4, ""},
        PointerCase{"PcRelativeNegativeSdata2", {0xF0, 0xFF}, 0x1A, -16, true, 2, ""},
        PointerCase{"PcRelativeSleb128", {0x7C}, 0x19, -4, true, 1, ""},
        PointerCase{"PcRelativeUnsignedIsReported", {8, 0, 0, 0}, 0x13, 8, true, 4,
                    Report(221, "encoding & DW_EH_PE_signed", "Odd, this value should be signed...")},
        PointerCase{"IndirectPcRelative", {4, 0, 0, 0, 0x78, 0x56, 0x34, 0x12}, 0x9B, 0x12345678, false, 4, ""},
        PointerCase{"AbsolutePointerIsUnsupported", {8, 0, 0, 0}, 0x00, 0, false, 0, Report(194, "0")},
        PointerCase{"FormatSevenIsUnsupported", {8, 0, 0, 0}, 0x07, 0, false, 0, Report(194, "0")},
        PointerCase{"OtherApplicationIsReported", {8, 0, 0, 0}, 0x2B, 0, false, 4, Report(225, "0")},
        PointerCase{"PastTheTableIsReported", {8, 0}, 0x0B, 0, false, 0,
                    Report(71, "Position() + sizeof(T) <= mLength")}),
    CaseName());

TEST(DwarfReader, ReportsTheFirstReadPastItsLengthOnly) {
  Tables tables;
  tables.Put({0x80, 0x80, 0x80});
  DwarfReader reader(gMemory, 3);
  std::string output = Reports([&] {
    EXPECT_EQ(reader.Uleb128(), 0u);  // the continuation runs past the end
    EXPECT_EQ(reader.U32(), 0u);
    reader.Skip(1);
  });
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(output.find(Report(71, "Position() + sizeof(T) <= mLength")), output.find("RuntimeCore")) << output;
  EXPECT_EQ(ReportCount(output), 1) << output;
}

TEST(DwarfReader, SkipPastTheLengthIsReported) {
  Tables tables;
  DwarfReader reader(gMemory, 4);
  std::string output = Reports([&] { reader.Skip(5); });
  EXPECT_NE(output.find(Report(116, "Position() + size <= mLength")), std::string::npos) << output;
}

TEST(DwarfReader, Sleb128ExtendsTheSignOfItsLastByte) {
  Tables tables;
  tables.Put({0x40, 0x80, 0x7F, 0x3F});
  DwarfReader reader(gMemory, 4);
  EXPECT_EQ(reader.Sleb128(), -64);
  EXPECT_EQ(reader.Sleb128(), -128);
  EXPECT_EQ(reader.Sleb128(), 63);
}

constexpr uint32_t kFunction = 0x10000000;

// A CIE, an FDE of kFunction (range 0x100) and its LSDA with the call sites
// {0x10, 0x08, pad 0x40} and {0x20, 0x04, pad 0}.
const uint8_t* BuildTables(Tables& tables, const char* augmentation, uint8_t siteEncoding = 0x01,
                           uint8_t siteTableLength = 8) {
  Bytes cie{0, 0, 0, 0, 0, 0, 0, 0, 1};  // length, CIE id, version
  cie.insert(cie.end(), augmentation, augmentation + std::strlen(augmentation) + 1);
  cie.insert(cie.end(), {1, 0x7C, 8, 2, 0x1B, 0x1B});
  Bytes length = Le32(uint32_t(cie.size() - 4));
  std::copy(length.begin(), length.end(), cie.begin());
  tables.Put(Bytes(4, 0) + cie);  // the CIE starts at 4
  size_t fde = tables.Used();
  tables.Put(Le32(17) + Le32(uint32_t(fde + 4 - 4)));
  tables.Put(Le32(kFunction - AddressAt(tables.Used())) + Le32(0x100) + Bytes{4});
  size_t lsdaField = tables.Used();
  tables.Put(Le32(uint32_t(tables.Used() + 4 - lsdaField)));
  tables.Put({0xFF, 0xFF, siteEncoding, siteTableLength, 0x10, 0x08, 0x40, 0, 0x20, 0x04, 0, 0});
  return gMemory + fde;
}

struct SiteCase {
  const char* name;
  uint32_t offset;     // of the return address in the function
  uint32_t landingPad; // 0: no call site holds it
};

class CallSites : public testing::TestWithParam<SiteCase> {};

TEST_P(CallSites, GiveTheFirstSiteAroundTheAddressEndsIncluded) {
  Tables tables;
  const uint8_t* fde = BuildTables(tables, "zLR");
  LandingPadSearch search = LandingPadForAddress(fde, kFunction + GetParam().offset, BufferExtent);
  EXPECT_TRUE(search.hasLsda);
  EXPECT_EQ(search.functionStart, kFunction);
  EXPECT_EQ(search.landingPad, GetParam().landingPad);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CallSites,
    testing::Values(SiteCase{"AtTheStart", 0x10, kFunction + 0x40},
                    SiteCase{"AtStartPlusLength", 0x18, kFunction + 0x40},
                    SiteCase{"JustPastTheSite", 0x19, 0},
                    SiteCase{"PadZeroIsTheFunctionStart", 0x22, kFunction},
                    SiteCase{"BeforeEverySite", 0x0F, 0}),
    CaseName());

TEST(CallSites, CieWithoutLsdaEncodingHasNoLsda) {
  Tables tables;
  const uint8_t* fde = BuildTables(tables, "zR");
  EXPECT_FALSE(LandingPadForAddress(fde, kFunction + 0x10, BufferExtent).hasLsda);
}

TEST(CallSites, UnsupportedSiteEncodingIsReportedOnce) {
  Tables tables;
  const uint8_t* fde = BuildTables(tables, "zLR", 0x00);
  LandingPadSearch search;
  std::string output = Reports([&] { search = LandingPadForAddress(fde, kFunction + 0x10, BufferExtent); });
  EXPECT_EQ(search.landingPad, 0u);
  EXPECT_NE(output.find(Report(194, "0")), std::string::npos) << output;
  EXPECT_EQ(ReportCount(output), 1) << output;
}

TEST(CallSites, TableLongerThanTheMemoryStopsAtItsEnd) {
  Tables tables;
  const uint8_t* fde = BuildTables(tables, "zLR", 0x01, 0x7F);
  std::memset(gMemory + tables.Used(), 0x80, sizeof gMemory - tables.Used());
  LandingPadSearch search;
  std::string output = Reports([&] { search = LandingPadForAddress(fde, kFunction + 0x30, BufferExtent); });
  EXPECT_EQ(search.landingPad, 0u);
  EXPECT_NE(output.find(Report(71, "Position() + sizeof(T) <= mLength")), std::string::npos) << output;
}

TEST(FdeRange, HoldsBothEnds) {
  Tables tables;
  const uint8_t* fde = BuildTables(tables, "zLR");
  EXPECT_TRUE(FdeCovers(fde, kFunction));
  EXPECT_TRUE(FdeCovers(fde, kFunction + 0x100));
  EXPECT_FALSE(FdeCovers(fde, kFunction - 1));
  EXPECT_FALSE(FdeCovers(fde, kFunction + 0x101));
}

}  // namespace
