/*
 * Builds small RIFF files out of strings and checks that FindWaveChunks either finds format and
 * samples inside the given bytes or refuses. The builders nest, numbers into chunk bodies and
 * chunks into a file, and they can also make chunks that claim more than they hold.
 */
#include "media/sound/WaveChunks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/CaseName.h"

namespace {

std::string U16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
std::string U32(uint32_t v) { return U16(uint16_t(v)) + U16(uint16_t(v >> 16)); }
// Writes the size it is told, whatever the body's length, and adds no pad byte; the damaged rows
// use it.
std::string Chunk(const std::string& id, const std::string& body, uint32_t size) { return id + U32(size) + body; }
std::string Chunk(const std::string& id, const std::string& body) {
  // The pad byte after an odd body is not part of the size: "odd" is stored as size 3 followed by
  // four bytes.
  return Chunk(id, body, uint32_t(body.size())) + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string Riff(const std::string& chunks) { return "RIFF" + U32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks; }

// Sixteen bytes, the shortest format that is accepted; the short row cuts it to 14.
const std::string kPcm = U16(1) + U16(1) + U32(22050) + U32(22050) + U16(1) + U16(8);
// A compressed format: the 18 bytes of the header, then cbSize more.
std::string Compressed(uint16_t extra, uint32_t present) {
  // The first argument is what the header claims, the second what is really there. Compressed(40,
  // 2) makes a chunk of 20 bytes whose header asks for 58, so it must be refused.
  return U16(2) + U16(1) + U32(22050) + U32(11025) + U16(256) + U16(4) + U16(extra) + std::string(present, 'x');
}

struct WalkCase {
  const char* name;
  std::string bytes;
  bool plays;
  std::string samples;  // when it plays
};

class WaveWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(WaveWalk, FindsTheChunksInsideTheBytes) {
  const WalkCase& c = GetParam();
  // An exact copy, so that a read past the end is a read past the block.
  std::string copy = c.bytes;
  const auto* bytes = reinterpret_cast<const uint8_t*>(copy.data());
  WaveChunks chunks;
  ASSERT_EQ(FindWaveChunks(bytes, uint32_t(copy.size()), &chunks), c.plays);
  // After a refusal the test does not look at the chunks.
  if (!c.plays) return;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(chunks.samples), chunks.sampleCount), c.samples);
  EXPECT_LE(chunks.format + chunks.formatSize, bytes + copy.size());
  EXPECT_GE(chunks.formatSize, 16u);
}

// Data and format are treated differently when cut short. Data that claims 0xFFFFFFF0 bytes still
// plays the three that are there, whereas a format that claims 16 bytes and has 6 makes the whole
// file unplayable. The two chunks may come in either order.
INSTANTIATE_TEST_SUITE_P(
    Table, WaveWalk,
    testing::Values(
        WalkCase{"plain", Riff(Chunk("fmt ", kPcm) + Chunk("data", "abcd")), true, "abcd"},
        WalkCase{"format after data", Riff(Chunk("data", "abcd") + Chunk("fmt ", kPcm)), true, "abcd"},
        WalkCase{"odd chunk with its pad byte", Riff(Chunk("LIST", "odd") + Chunk("fmt ", kPcm) + Chunk("data", "xyz")),
                 true, "xyz"},
        WalkCase{"data size past the end is cut", Riff(Chunk("fmt ", kPcm) + Chunk("data", "abc", 0xFFFFFFF0u)), true,
                 "abc"},
        WalkCase{"compressed format whole", Riff(Chunk("fmt ", Compressed(2, 2)) + Chunk("data", "ab")), true, "ab"},
        WalkCase{"compressed extra bytes past the chunk", Riff(Chunk("fmt ", Compressed(40, 2)) + Chunk("data", "ab")),
                 false, ""},
        WalkCase{"short format", Riff(Chunk("fmt ", kPcm.substr(0, 14)) + Chunk("data", "ab")), false, ""},
        WalkCase{"format cut at the end", Riff(Chunk("data", "ab") + Chunk("fmt ", kPcm.substr(0, 6), 16)), false, ""},
        WalkCase{"no data", Riff(Chunk("fmt ", kPcm)), false, ""},
        WalkCase{"no format", Riff(Chunk("data", "abcd")), false, ""},
        WalkCase{"huge chunk before data", Riff(Chunk("junk", "", 0xFFFFFFFFu) + Chunk("data", "ab")), false, ""},
        WalkCase{"header only", Riff(""), false, ""},
        WalkCase{"under twelve bytes", std::string("RIFF\0\0\0\0WAV", 11), false, ""}),
    CaseName());

TEST(WaveWalk, NilBytesPlayNothing) {
  WaveChunks chunks;
  // The size of 100 is not zero, so the refusal must come from the null pointer itself.
  EXPECT_FALSE(FindWaveChunks(nullptr, 100, &chunks));
}

}  // namespace
