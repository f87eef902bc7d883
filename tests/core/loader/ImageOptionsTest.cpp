#include <gtest/gtest.h>

#include "core/loader/LoaderFixture.h"
#include "strings/classic/StringRecord.h"
#include "support/AssertionWatcher.h"

namespace {

class ImageOptions : public testing::Test {
 protected:
  std::vector<uint8_t> code, data;
  TestLoader loader{code, data};
  void Apply(Bytes& options) { loader.ApplyOptions(options.Data(), options.Size()); }
};

TEST_F(ImageOptions, AnMdiRecordWithoutTitleTurnsMdiOnAndTheLastTitleWins) {
  Bytes options;
  options.U8(0).U32(0);
  Apply(options);
  EXPECT_TRUE(loader.MdiMode());
  EXPECT_TRUE(loader.MdiTitleString().IsEmpty());
  options.U8(0).U32(5).Raw("First").U32(0x0600).U8(0).U32(6).Raw("Second").U32(0x08000100).U8(0).U32(-1);
  Apply(options);
  MORVstring title = loader.MdiTitleString();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(title.DataPtr()), title.ByteLength()), "Second");
  EXPECT_EQ(title.Encoding(), kEncodingUTF8);
}

TEST_F(ImageOptions, UnknownKindsAreReportedByteByByteAndTruncatedTitlesStop) {
  AssertionWatcher watcher;
  Bytes options;
  options.U8(7).U8(8).U8(0).U32(10).Raw("short");
  Apply(options);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[0].find("Common\\Loaders\\LoaderWindows: 203\nFailure Condition: 0"), std::string::npos);
  EXPECT_NE(reports[2].find("option fits the options section"), std::string::npos);
  EXPECT_FALSE(loader.MdiMode());
}

}  // namespace
