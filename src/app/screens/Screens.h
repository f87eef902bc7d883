#pragma once
// Compiled code, placement and full screen reach the monitors through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"

// The fields of a Screen, right after the object header, in pixels.
struct ScreenFields {
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
  int32_t depth;
  int32_t availableLeft;
  int32_t availableTop;
  int32_t availableWidth;
  int32_t availableHeight;
};
static_assert(offsetof(ScreenFields, left) == 0);
static_assert(offsetof(ScreenFields, top) == 4);
static_assert(offsetof(ScreenFields, width) == 8);
static_assert(offsetof(ScreenFields, height) == 12);
static_assert(offsetof(ScreenFields, depth) == 16);
static_assert(offsetof(ScreenFields, availableLeft) == 20);
static_assert(offsetof(ScreenFields, availableTop) == 24);
static_assert(offsetof(ScreenFields, availableWidth) == 28);
static_assert(offsetof(ScreenFields, availableHeight) == 32);
static_assert(sizeof(ScreenFields) == 36);

ClassRef* ScreenClassRef();
// The fields of a Screen object; nil for nil.
ScreenFields* ScreenFieldsOf(RuntimeObject* screen);

// What the screen at the index measures, primary first, whether or not the
// program has a Screen class; false out of range.
bool ScreenGeometry(int32_t index, ScreenFields* fields);

// The system's monitor count, at least 1.
QV_EXPORT int32_t getScreenCount();
// The cached screen at the index, primary first, with a reference; nil out
// of range or without a Screen class. Monitors are read on the first call
// after the cache was emptied.
QV_EXPORT RuntimeObject* getScreen(int32_t index);
QV_EXPORT int32_t screenLeftGetter(RuntimeObject* screen);
QV_EXPORT int32_t screenTopGetter(RuntimeObject* screen);
QV_EXPORT int32_t screenWidthGetter(RuntimeObject* screen);
QV_EXPORT int32_t screenHeightGetter(RuntimeObject* screen);
QV_EXPORT int32_t screenDepthGetter(RuntimeObject* screen);
QV_EXPORT int32_t ScreenAvailableLeftGetter(RuntimeObject* screen);
QV_EXPORT int32_t ScreenAvailableTopGetter(RuntimeObject* screen);
QV_EXPORT int32_t ScreenAvailableWidthGetter(RuntimeObject* screen);
QV_EXPORT int32_t ScreenAvailableHeightGetter(RuntimeObject* screen);
// Forgets every cached screen; objects handed out stay valid.
QV_EXPORT void RemoveCachedScreenInfo();
