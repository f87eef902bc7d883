/*
 * Recognises MPEG audio by a name's ending or by the bit fields of a four-byte frame header.
 */
#include "media/sound/SoundFileKinds.h"

#include <initializer_list>

namespace {

bool EndsWithNoCase(const uint8_t* name, uint32_t length, const char* suffix) {
  uint32_t size = 0;
  while (suffix[size]) ++size;
  if (length < size) return false;
  const uint8_t* tail = name + length - size;
  for (uint32_t i = 0; i < size; ++i) {
    uint8_t c = tail[i];
    // Only the name's letters are folded, so the suffix must be in lower case.
    if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != static_cast<uint8_t>(suffix[i])) return false;
  }
  return true;
}

}  // namespace

bool HasMpegAudioExtension(const uint8_t* name, uint32_t length) {
  for (const char* suffix : {".mp3", ".mp2", ".mpg", ".mpeg", ".wma"})
    if (EndsWithNoCase(name, length, suffix)) return true;
  return false;
}

bool IsMpegFrameHeader(const uint8_t* b) {
  // FF FB 90 00 passes, with version bits 3 and layer bits 1; FF EB 90 00 fails, as its version
  // bits are the reserved 1.
  return b[0] == 0xFF && (b[1] & 0xE0) == 0xE0 && (b[2] & 0xF0) != 0xF0 && ((b[1] >> 3) & 3) != 1 &&
         ((b[1] >> 1) & 3) != 0 && ((b[2] >> 2) & 3) != 3 && (b[3] & 3) != 2;
}
