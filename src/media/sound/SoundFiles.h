#pragma once
// Folder items open sound files through this header.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

class FolderItemImp;

// A new Sound for the file, or nil when it holds no sound: a RIFF file is
// WAVE, read whole into a memory player; a MIDI file ("MThd") or MPEG audio
// (by name or by a frame header) comes back without a player, for the
// caller to give it a file player. A file inside a virtual volume raises
// UnsupportedOperationException.
RuntimeObject* OpenSoundFile(FolderItemImp* file);

QV_EXPORT RuntimeObject* FolderItemOpenSound(RuntimeObject* item);
