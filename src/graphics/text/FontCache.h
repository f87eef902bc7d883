#pragma once
// Ports, native controls, tooltips and the text controls share GDI fonts through this header.
#include <windows.h>

#include <cstdint>

#include "graphics/text/TextStyle.h"

// The Windows face for a framework font name: "System", "SmallSystem" and an
// empty name become the system's dialog face, a few classic names their
// Windows equivalents; others are kept.
MORVstring MapFontName(const MORVstring& name);
// The size with 0 replaced by the default size in pixels at the screen's
// resolution.
float ResolveFontSize(float size);

// A font for the style, shared with every equal request (the name compared
// without case, size and unit as given); the caller holds one reference.
HFONT AcquireFontHandle(const TextStyle* style);
// Gives one reference back; the last one deletes the font. A font the cache
// did not make is ignored.
void ReleaseFontHandle(HFONT font);
// How many fonts the cache has made since the process started.
uint32_t FontsMadeByCache();
