#include <gtest/gtest.h>

#include <string>

#include "net/sockets/ChunkBuffer.h"

namespace {

std::string ReadAll(ChunkBuffer& buffer, bool consume) {
  std::string bytes(buffer.Total(), '\0');
  bytes.resize(buffer.Read(bytes.data(), static_cast<uint32_t>(bytes.size()), consume));
  return bytes;
}

TEST(ChunkBuffer, AppendsAcrossChunksAndReadsInOrder) {
  ChunkBuffer buffer(4);
  buffer.Append("", 0);
  EXPECT_EQ(buffer.Total(), 0u);
  ASSERT_NE(buffer.Head(), nullptr) << "an empty append still makes the first chunk";
  buffer.Append("abcd", 4);
  EXPECT_EQ(buffer.Head()->mNext, nullptr) << "exactly one chunk's worth fills one";
  buffer.Append("efghij", 6);
  EXPECT_EQ(buffer.Total(), 10u);
  EXPECT_EQ(ReadAll(buffer, false), "abcdefghij");
  EXPECT_EQ(buffer.Total(), 10u) << "reading without consume keeps everything";

  char two[2];
  EXPECT_EQ(buffer.Read(two, 2, true), 2u);
  uint32_t span = 0;
  const uint8_t* head = ChunkNodePeek(buffer.Head(), &span);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(head), span), "cd");
  buffer.Consume(2);  // exactly the head chunk's rest: it goes to the pool
  EXPECT_EQ(buffer.PooledChunks(), 1u);
  EXPECT_EQ(ReadAll(buffer, true), "efghij");
  EXPECT_EQ(buffer.Total(), 0u);
  EXPECT_EQ(buffer.Head(), nullptr);
  EXPECT_EQ(buffer.PooledChunks(), 3u) << "emptied chunks wait for reuse";

  buffer.Append("xyz", 3);
  EXPECT_EQ(buffer.PooledChunks(), 2u);
  char more[16];
  EXPECT_EQ(buffer.Read(more, sizeof more, true), 3u) << "reading more than there is";
  buffer.Consume(100);
  EXPECT_EQ(buffer.Total(), 0u);
  buffer.Destroy();
  EXPECT_EQ(buffer.PooledChunks(), 0u);
}

}  // namespace
