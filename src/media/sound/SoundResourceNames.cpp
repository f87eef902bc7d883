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

// A port's number: a digit (0 is reserved beside 1 to 9), or the superscript
// one, two or three (UTF-8), which Windows counts as digits too.
bool IsPortNumber(const std::string& number) {
  if (number.size() == 1) return number[0] >= '0' && number[0] <= '9';
  return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

// Windows opens a name as a device when the part before its first dot, less
// trailing spaces, is one of these in any letter case.
bool IsDeviceStem(std::string stem) {
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
  std::string port = stem.substr(0, 3);
  return (port == "COM" || port == "LPT") && stem.size() > 3 && IsPortNumber(stem.substr(3));
}

// The temporary file's number follows a name that has no dot, so "COM" or
// "LPT" would become a device with a draw of 0 to 9.
bool CouldNameDevice(const std::string& name) {
  size_t dot = name.find('.');
  return IsDeviceStem(dot == std::string::npos ? name + "1" : name.substr(0, dot));
}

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
  return CouldNameDevice(safe) ? "_" + safe : safe;
}
