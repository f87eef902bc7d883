#pragma once
#include <cstddef>
#include <cstdint>

#include "core/resources/MovieFileType.h"

// Movie and file-sound resources are played from files: their data is
// written to a new file in the temporary folder, deleted when the application
// ends.

// Writes the data to "<temporary folder>\<n><extension>", n a random number
// from 0 to 32767 drawn by `draw`. The file is created only if no file of
// that name exists, so another program's file is never overwritten or later
// deleted: a taken name makes it draw again. The path goes to the temporary
// file list. False (and nothing left behind) when no file could be written.
bool WriteMovieTempFile(const uint8_t* data, uint32_t size, wchar_t* path, size_t capacity,
                        int (*draw)());

// The same with the file name "<prefix><n><extension>"; the prefix must name
// no folder.
bool WriteTempFile(const uint8_t* data, uint32_t size, const wchar_t* prefix, const wchar_t* extension,
                   wchar_t* path, size_t capacity, int (*draw)());

// The standard random generator, seeded with the tick count on first use.
int DrawTempFileNumber();
