#pragma once
// The media service tells MPEG audio files by name or by a frame header through this header.
#include <cstdint>

// True when the name ends, in any letter case, with ".mp3", ".mp2", ".mpg",
// ".mpeg" or ".wma".
bool HasMpegAudioExtension(const uint8_t* name, uint32_t length);

// True when the four bytes are an MPEG audio frame header: the sync bits set,
// no reserved version, layer, sampling rate or emphasis, and a bit rate other
// than the bad one.
bool IsMpegFrameHeader(const uint8_t* bytes);
