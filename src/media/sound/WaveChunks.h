#pragma once
// Memory sounds find their format and samples in RIFF WAVE bytes through this header.
#include <cstdint>

// Where a WAVE file's "fmt " and "data" chunks lie inside its bytes.
struct WaveChunks {
  const uint8_t* format = nullptr;
  uint32_t formatSize = 0;
  const uint8_t* samples = nullptr;
  uint32_t sampleCount = 0;
};

// Walks the chunks after the 12-byte RIFF header until both chunks are found;
// a chunk whose size runs past the bytes is cut at their end, an odd-sized one
// is followed by a pad byte. False when either chunk is missing, the bytes are
// shorter than the header, the format is shorter than 16 bytes, or a non-PCM
// format's extra bytes run past its chunk: such a sound plays nothing.
bool FindWaveChunks(const uint8_t* bytes, uint32_t count, WaveChunks* chunks);
