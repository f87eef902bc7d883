#include "media/sound/SoundResourceNames.h"

namespace {

// The word is in upper case.
bool KindIs(const uint8_t* data, const char* word) {
  for (int i = 0; i < 4; ++i) {
    uint8_t c = data[i];
    if ((c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) != static_cast<uint8_t>(word[i])) return false;
  }
  return true;
}

bool IsUnsafe(unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':'; }

}  // namespace

NamedSoundKind ReadNamedSoundKind(const uint8_t* data, uint32_t size) {
  if (!data || size < 4) return NamedSoundKind::kNone;
  if (KindIs(data, "WAVE")) return NamedSoundKind::kWave;
  if (KindIs(data, "MIDI")) return NamedSoundKind::kMidi;
  if (KindIs(data, "MPEG")) return NamedSoundKind::kMpeg;
  return NamedSoundKind::kNone;
}

std::string SafeSoundFileName(const char* name) {
  std::string safe;
  for (const char* at = name ? name : ""; *at; ++at) {
    if (at[0] == '.' && at[1] == '.') {
      safe += '_';
      ++at;
    } else {
      safe += IsUnsafe(static_cast<unsigned char>(*at)) ? '_' : *at;
    }
  }
  return safe;
}
