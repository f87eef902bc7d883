#include "media/sound/WaveChunks.h"

#include <cstring>

#include "core/ByteReader.h"

namespace {

constexpr uint32_t kRiffHeaderSize = 12;
constexpr uint32_t kChunkHeaderSize = 8;
constexpr uint32_t kPcmFormatSize = 16;
constexpr uint32_t kExtensibleHeaderSize = 18;  // the PCM fields and the extra-byte count
constexpr uint16_t kFormatPcm = 1;

uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool FormatIsWhole(const uint8_t* format, uint32_t size) {
  if (size < kPcmFormatSize) return false;
  if (LoadU16(format) == kFormatPcm) return true;
  if (size < kExtensibleHeaderSize) return false;
  return kExtensibleHeaderSize + uint32_t{LoadU16(format + 16)} <= size;
}

}  // namespace

bool FindWaveChunks(const uint8_t* bytes, uint32_t count, WaveChunks* chunks) {
  *chunks = WaveChunks();
  if (!bytes || count < kRiffHeaderSize) return false;
  uint32_t at = kRiffHeaderSize;
  while (count - at >= kChunkHeaderSize && !(chunks->format && chunks->samples)) {
    const uint8_t* header = bytes + at;
    uint32_t left = count - at - kChunkHeaderSize;
    uint32_t size = ByteReader::LoadU32(header + 4);
    if (size > left) size = left;
    const uint8_t* contents = header + kChunkHeaderSize;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      chunks->format = contents;
      chunks->formatSize = size;
    } else if (std::memcmp(header, "data", 4) == 0) {
      chunks->samples = contents;
      chunks->sampleCount = size;
    }
    uint32_t step = kChunkHeaderSize + size + (size & 1);
    if (step > count - at) break;
    at += step;
  }
  return chunks->format && chunks->samples && FormatIsWhole(chunks->format, chunks->formatSize);
}
