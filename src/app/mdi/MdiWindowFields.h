#pragma once
// The MDIWindow object's native fields, as compiled code lays them out after the object header (no windows.h: the class kit takes it).
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"

struct MdiWindowFields {
  int16_t top;  // the frame's content bounds in screen coordinates
  int16_t left;
  int16_t bottom;
  int16_t right;
  int16_t minWidth;
  int16_t minHeight;
  int16_t maxWidth;
  int16_t maxHeight;
  uint8_t visible;
  void* frame;  // the frame's HWND; nil outside MDI mode
};
static_assert(offsetof(MdiWindowFields, top) == 0);
static_assert(offsetof(MdiWindowFields, left) == 2);
static_assert(offsetof(MdiWindowFields, bottom) == 4);
static_assert(offsetof(MdiWindowFields, right) == 6);
static_assert(offsetof(MdiWindowFields, minWidth) == 8);
static_assert(offsetof(MdiWindowFields, minHeight) == 10);
static_assert(offsetof(MdiWindowFields, maxWidth) == 12);
static_assert(offsetof(MdiWindowFields, maxHeight) == 14);
static_assert(offsetof(MdiWindowFields, visible) == 16);
static_assert(offsetof(MdiWindowFields, frame) == 20);
static_assert(sizeof(MdiWindowFields) == 24);

inline MdiWindowFields* MdiWindowFieldsOf(RuntimeObject* object) {
  return object ? reinterpret_cast<MdiWindowFields*>(object + 1) : nullptr;
}
