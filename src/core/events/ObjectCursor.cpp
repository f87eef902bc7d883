#include "core/events/ObjectCursor.h"

#include <cstdlib>

#include "core/events/EventBinding.h"
#include "core/events/Events.h"
#include "core/objects/FrameworkClasses.h"

namespace {

enum CursorEvent { kNextObject, kRemove, kPropertyCount, kPropertyName, kGetPropertyValue };

EventNameBinding gCursorEvents[] = {
    {"NextObject", 0}, {"Remove", 0}, {"PropertyCount", 0}, {"PropertyName", 0},
    {"GetPropertyValue", 0},
};
ClassRef gCursorClass;

using NextObjectHandler = RuntimeObject* (*)(RuntimeObject* cursor);

ObjectCursorObject* AsCursor(RuntimeObject* cursor) {
  return reinterpret_cast<ObjectCursorObject*>(cursor);
}

// The next object from NextObject with the handler's reference, also kept in
// the cache; nil once the producer has ended, and for ever after.
RuntimeObject* Pull(ObjectCursorObject* cursor) {
  if (cursor->exhausted || !cursor->cache) return nullptr;
  ObjectCursorClassRef();  // binds the hooks on first use
  auto handler = reinterpret_cast<NextObjectHandler>(
      EventHandlerForHook(&cursor->header, gCursorEvents[kNextObject].hook));
  RuntimeObject* object = handler ? handler(&cursor->header) : nullptr;
  if (!object) {
    cursor->exhausted = 1;
    return nullptr;
  }
  IntArray* cache = cursor->cache;
  int32_t before = cache->count;
  IntArrayInsert(cache, before, reinterpret_cast<int32_t>(object));
  if (cache->count > before) RuntimeLockObject(object);
  return object;
}

// Pulls for the cache only, dropping the handler's reference.
bool PullIntoCache(ObjectCursorObject* cursor) {
  RuntimeObject* object = Pull(cursor);
  RuntimeUnlockObject(object);
  return object != nullptr;
}

}  // namespace

ClassRef* ObjectCursorClassRef() { return BindFrameworkClassRef(&gCursorClass, "ObjectCursor", gCursorEvents); }

QV_EXPORT RuntimeObject* objectCursorConstructor(RuntimeObject* cursor) {
  if (!cursor) return nullptr;
  auto* cache = static_cast<IntArray*>(std::malloc(sizeof(IntArray)));
  if (cache) IntArrayInit(cache);
  AsCursor(cursor)->cache = cache;
  return cursor;
}

QV_EXPORT void objectCursorDestructor(RuntimeObject* cursor) {
  IntArray* cache = cursor ? AsCursor(cursor)->cache : nullptr;
  if (!cache) return;
  AsCursor(cursor)->cache = nullptr;
  for (int32_t i = 0; i < cache->count; ++i)
    RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(cache->data[i]));
  IntArrayFree(cache);
  std::free(cache);
}

QV_EXPORT RuntimeObject* objectCursorNextObject(RuntimeObject* cursor) {
  return cursor ? Pull(AsCursor(cursor)) : nullptr;
}

QV_EXPORT RuntimeObject* objectCursorGetItem(RuntimeObject* cursor, int32_t index) {
  if (!cursor || index < 1) return nullptr;
  ObjectCursorObject* it = AsCursor(cursor);
  while (it->cache && it->cache->count < index)
    if (!PullIntoCache(it)) return nullptr;
  if (!it->cache) return nullptr;
  auto* object = reinterpret_cast<RuntimeObject*>(it->cache->data[index - 1]);
  RuntimeLockObject(object);
  return object;
}

QV_EXPORT int32_t objectCursorCountGetter(RuntimeObject* cursor) {
  if (!cursor) return 0;
  ObjectCursorObject* it = AsCursor(cursor);
  while (PullIntoCache(it)) {
  }
  return it->cache ? it->cache->count : 0;
}
