#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "files/backends/DataFileFactories.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/backends/HandleDataFile.h"
#include "files/backends/StdioDataFile.h"
#include "files/backends/StringMemoryMechanism.h"
#include "support/TestFolder.h"

namespace {

using Mechanism = std::unique_ptr<StreamMechanism>;

// Each back-end holding the three bytes "abc", positioned at 0.
struct BackEnd {
  const char* name;
  std::function<Mechanism(const TestFolder&)> make;
  bool readAtEndSucceeds;  // a Win32 file reads 0 bytes at its end
  bool positionsPastTheEnd;
  bool writable;
};

Mechanism Win32File(const TestFolder& folder) {
  folder.Write(L"abc.bin", "abc");
  return Mechanism(OpenDataFile(3, MORVstring(folder.Utf8(L"abc.bin").c_str(), kEncodingUTF8),
                                nullptr));
}

Mechanism StdioFile(const TestFolder& folder) {
  folder.Write(L"abc.bin", "abc");
  auto* file = new StdioDataFile;
  EXPECT_TRUE(file->Open(MORVstring(folder.Utf8(L"abc.bin").c_str(), kEncodingUTF8), 3));
  return Mechanism(file);
}

Mechanism Growable(const TestFolder&) {
  auto* m = new GrowableMemoryMechanism;
  m->Write("abc", 3);
  m->SetPosition(0);
  return Mechanism(m);
}

Mechanism StringView(const TestFolder&) {
  return Mechanism(new StringMemoryMechanism(MORVstring("abc", kEncodingASCII)));
}

const BackEnd kBackEnds[] = {
    {"Win32", Win32File, true, true, true},
    {"Stdio", StdioFile, false, true, true},
    {"Growable", Growable, false, false, true},
    {"StringView", StringView, false, false, false},
};

class BackEnds : public testing::TestWithParam<BackEnd> {
 protected:
  TestFolder folder_;
};

TEST_P(BackEnds, ReadsZeroBytesAnywhereAndStopsAtTheEnd) {
  Mechanism m = GetParam().make(folder_);
  ASSERT_TRUE(m);
  char buffer[8] = {};
  uint32_t got = 99;
  EXPECT_TRUE(m->Read(buffer, 0, &got));
  EXPECT_EQ(got, 0u);
  EXPECT_FALSE(m->IsEOF());
  EXPECT_TRUE(m->Read(buffer, 8, &got));
  EXPECT_EQ(std::string(buffer, got), "abc");
  EXPECT_TRUE(m->IsEOF());
  EXPECT_TRUE(m->Read(buffer, 0, &got)) << "0 bytes at the end";
  EXPECT_EQ(m->Read(buffer, 8, &got), GetParam().readAtEndSucceeds);
  EXPECT_EQ(got, 0u);
}

TEST_P(BackEnds, PositionPastTheEnd) {
  Mechanism m = GetParam().make(folder_);
  EXPECT_TRUE(m->SetPosition(10));
  EXPECT_EQ(m->Position(), GetParam().positionsPastTheEnd ? 10 : 3);
  EXPECT_TRUE(m->IsEOF());
  EXPECT_EQ(m->Length(), 3);
}

TEST_P(BackEnds, LengthBelowThePosition) {
  Mechanism m = GetParam().make(folder_);
  m->SetPosition(3);
  if (!GetParam().writable) {
    EXPECT_FALSE(m->SetLength(1));
    EXPECT_EQ(m->lastError, 100u);
    EXPECT_FALSE(m->Write("x", 1));
    EXPECT_EQ(m->Length(), 3);
    return;
  }
  EXPECT_TRUE(m->SetLength(1));
  EXPECT_EQ(m->Length(), 1);
  // Files keep the position beyond the new end; memory cuts it back.
  EXPECT_EQ(m->Position(), GetParam().positionsPastTheEnd ? 3 : 1);
  EXPECT_EQ(m->lastError, 0u);
}

INSTANTIATE_TEST_SUITE_P(All, BackEnds, testing::ValuesIn(kBackEnds),
                         [](const testing::TestParamInfo<BackEnd>& info) {
                           return std::string(info.param.name);
                         });

TEST(GrowableMemory, LongerLengthReadsZeros) {
  GrowableMemoryMechanism m;
  m.Write("abcdef", 6);
  ASSERT_TRUE(m.SetLength(2));
  ASSERT_TRUE(m.SetLength(5000));
  m.SetPosition(0);
  std::string bytes(5000, 'x');
  uint32_t got = 0;
  EXPECT_TRUE(m.Read(bytes.data(), 5000, &got));
  EXPECT_EQ(got, 5000u);
  EXPECT_EQ(bytes, std::string("ab") + std::string(4998, '\0'));
}

TEST(GrowableMemory, WritesInTheMiddleKeepTheLength) {
  GrowableMemoryMechanism m;
  m.Write("abcdef", 6);
  m.SetPosition(2);
  m.Write("XY", 2);
  EXPECT_EQ(m.Length(), 6);
  EXPECT_EQ(m.Position(), 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.Data()), 6), "abXYef");
  EXPECT_FALSE(m.SetLength(int64_t{1} << 32)) << "lengths are 32-bit";
  EXPECT_EQ(m.Length(), 6);
}

TEST(StringView, ClosedViewIsEmpty) {
  MORVstring data("abc", kEncodingASCII);
  StringMemoryMechanism m(data);
  EXPECT_EQ(data.Record()->usageCount, 2u);
  EXPECT_TRUE(m.Close());
  EXPECT_EQ(data.Record()->usageCount, 1u) << "the String is dropped at Close";
  char buffer[4];
  uint32_t got = 9;
  EXPECT_FALSE(m.Read(buffer, 4, &got));
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(m.Length(), 0);
}

}  // namespace
