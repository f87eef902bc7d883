#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/Export.h"
#include "core/containers/IntArray.h"
#include "core/objects/RuntimeObject.h"

// A cursor's first two fields, which the library keeps: the objects pulled
// from NextObject so far (one reference each; nil when no memory could be had)
// and whether NextObject has reported the end.
struct ObjectCursorObject {
  RuntimeObject header;
  IntArray* cache;
  uint8_t exhausted;
};
static_assert(offsetof(ObjectCursorObject, cache) == 24);
static_assert(offsetof(ObjectCursorObject, exhausted) == 28);

// The class reference of "ObjectCursor", with its event names bound.
ClassRef* ObjectCursorClassRef();

QV_EXPORT RuntimeObject* objectCursorConstructor(RuntimeObject* cursor);
QV_EXPORT void objectCursorDestructor(RuntimeObject* cursor);
// Each gives its object with one reference for the caller, or nil.
QV_EXPORT RuntimeObject* objectCursorNextObject(RuntimeObject* cursor);
QV_EXPORT RuntimeObject* objectCursorGetItem(RuntimeObject* cursor, int32_t index);
// Pulls every object that is left.
QV_EXPORT int32_t objectCursorCountGetter(RuntimeObject* cursor);
