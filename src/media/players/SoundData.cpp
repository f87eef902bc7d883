/*
 * Counts the holders of one block of sound bytes with a plain, unsynchronised integer.
 */
#include "media/players/SoundData.h"

#include <cstdlib>
#include <new>

SoundData* NewSoundData(const uint8_t* bytes, uint32_t count, bool isRiff, bool ownsBytes) {
  auto* data = new (std::nothrow) SoundData{1, bytes, count, isRiff, ownsBytes};
  // Owned bytes count as taken even on failure, so the caller must not free them.
  if (!data && ownsBytes) std::free(const_cast<uint8_t*>(bytes));
  return data;
}

SoundData* RetainSoundData(SoundData* data) {
  ++data->references;
  return data;
}

void ReleaseSoundData(SoundData* data) {
  if (--data->references != 0) return;
  if (data->ownsBytes) std::free(const_cast<uint8_t*>(data->bytes));
  delete data;
}
