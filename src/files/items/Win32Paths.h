#pragma once
#include <windows.h>

#include "files/paths/LongPathForm.h"
#include "strings/classic/StringRecord.h"

// The path with every component in its long form, or unchanged when the
// system cannot say (an item that does not exist yet).
MORVstring LongPathName(const MORVstring& path);
// The directory entry of exactly this path (its attributes, times and size;
// asked directly, since a search for one name lists the whole folder). A
// path with "*" or "?" finds nothing (a search would match other entries),
// nor does a bare drive root, which has no entry of its own.
bool FindFirstEntry(const MORVstring& path, WIN32_FIND_DATAW* entry);
