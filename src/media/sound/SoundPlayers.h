#pragma once
// Folder items and the media service make Sounds and give them players through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// A new Sound (class "Sound") with one reference and no player; nil after
// NilObjectException when the program has no such class.
RuntimeObject* NewSoundObject();
// Gives the Sound a memory player over WAVE bytes (a RIFF file, or raw 8-bit
// mono samples at 22,050 Hz); bytes it owns are taken and freed with free.
// Reported as an assertion, and the bytes freed, when it has a player already.
void GiveMemorySoundPlayer(RuntimeObject* sound, const uint8_t* bytes, uint32_t count, bool isRiff,
                           bool ownsBytes);
// Gives a Sound that has no player yet an MCI player for the file at the path.
void AttachMciPlayer(RuntimeObject* sound, const MORVstring& path);
