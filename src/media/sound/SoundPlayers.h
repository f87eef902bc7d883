#pragma once
// Folder items give a Sound read from a file its player through this header.
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Gives the Sound an MCI player for the file at the path when it has no
// player yet.
void GiveSoundFilePlayer(RuntimeObject* sound, const MORVstring& path);
