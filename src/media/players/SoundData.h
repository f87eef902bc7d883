#pragma once
#include <cstdint>

// The bytes of a memory sound, shared by a player and its clones: a RIFF WAVE
// file, or raw 8-bit mono samples at 22,050 Hz. Bytes it owns are freed (with
// free) with the last reference.
struct SoundData {
  uint32_t references;
  const uint8_t* bytes;
  uint32_t count;
  uint8_t isRiff;
  uint8_t ownsBytes;
};

// One reference; nil when out of memory (owned bytes are then freed).
SoundData* NewSoundData(const uint8_t* bytes, uint32_t count, bool isRiff, bool ownsBytes);
SoundData* RetainSoundData(SoundData* data);
void ReleaseSoundData(SoundData* data);
