#pragma once
// The clipboard and the drop code make Pictures of packed DIBs of other programs through this header.
#include <windows.h>

struct RuntimeObject;

// A new Picture of the packed DIB in the global block, with one reference;
// nil when the block does not hold a whole, drawable DIB.
RuntimeObject* PictureFromGlobalDib(HANDLE dib);
// The same at the DIB's own depth: its pixels in a surface of its bit count
// (palette depths mapped onto the surface's fixed colour table), a 32-bit
// DIB's alpha as the picture's mask.
RuntimeObject* PictureAtDibDepth(HANDLE dib);
