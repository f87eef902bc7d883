#pragma once
// The sound resource getters read a named record's kind and make its file name through this header.
#include <cstdint>
#include <string>

enum class NamedSoundKind { kNone, kWave, kMidi, kMpeg };

// The kind a named sound record's first four bytes give ("WAVE", "MIDI" or
// "MPEG" in any letter case); none for any other word or a record under four
// bytes.
NamedSoundKind ReadNamedSoundKind(const uint8_t* data, uint32_t size);

// The resource name as a file name that stays in the folder it is written to:
// "\", "/", ":", ".." and control characters each become "_". A name that,
// followed by a number and an extension, could be a device name (CON, PRN,
// AUX, NUL, COM0-9, LPT0-9, or COM and LPT with a superscript 1, 2 or 3)
// starts with "_".
std::string SafeSoundFileName(const char* name);
