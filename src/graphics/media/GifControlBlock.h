#pragma once
// GIF saving gives its file a transparent colour through this header: plain
// C++, no Windows calls, bounded by the bytes.
#include <cstdint>
#include <string>

// Gives the GIF's first image a graphic control block naming `index` as its
// transparent colour, made a GIF89a for it, unless a control block comes
// before that image already (some encoders write one, others keep a
// palette's transparent entry only as a colour). False, and the bytes
// unchanged, when they need nothing or are no whole GIF up to an image.
bool AddGifTransparency(std::string* gif, uint8_t index);
