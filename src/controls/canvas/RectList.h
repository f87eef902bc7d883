#pragma once
// Paint events hand their areas to compiled code through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"

struct RuntimeObject;

// A new "Morvane.Rect" of (left, top, width, height), with one reference;
// nil, after a report, when the program lacks the class or its constructor.
RuntimeObject* NewRectObject(const Rect16& rect);
// A new one-dimensional array of "Morvane.Rect" objects, one per rectangle;
// empty when the program has no such class.
RuntimeObject* RectListToArray(const Rect16* rects, int32_t count);
