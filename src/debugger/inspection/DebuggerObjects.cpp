#include "debugger/inspection/DebuggerObjects.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "core/exceptions/Assert.h"
#include "core/exceptions/StackWalk.h"
#include "core/objects/RuntimeDelegate.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

struct ObjectCursor {
  int32_t index = -1;
  RuntimeObject* object = nullptr;
  // The list as it was when the cursor was set; any change makes it stale.
  uint32_t version = 0;
};

ObjectCursor gCursor;

RuntimeObject* WalkFromHead(int32_t index) {
  RuntimeObject* object = LiveObjectListHead();
  for (int32_t i = 0; object && i < index; ++i) object = LiveObjectNext(object);
  return object;
}

RuntimeObject* FromCursor(int32_t index, bool* found) {
  *found = gCursor.index >= 0 && gCursor.version == LiveObjectListVersion();
  if (!*found) return nullptr;
  if (index == gCursor.index) return gCursor.object;
  if (gCursor.object && index == gCursor.index + 1) return LiveObjectNext(gCursor.object);
  if (gCursor.object && index == gCursor.index - 1) return LiveObjectPrevious(gCursor.object);
  *found = false;
  return nullptr;
}

using MemoryInfoFunction = BOOL(WINAPI*)(HANDLE, PROCESS_MEMORY_COUNTERS*, DWORD);

MemoryInfoFunction ProcessMemoryInfo() {
  static MemoryInfoFunction function = [] {
    HMODULE library = LoadLibraryA("Psapi");
    return library ? reinterpret_cast<MemoryInfoFunction>(
                         reinterpret_cast<void*>(GetProcAddress(library, "GetProcessMemoryInfo")))
                   : nullptr;
  }();
  return function;
}

StringRecord* NewAsciiString(const char* text) {
  return MORVstring(text, kEncodingASCII).Detach();
}

}  // namespace

RuntimeObject* LiveObjectAt(int32_t index) {
  if (index < 0) return nullptr;
  bool found = false;
  RuntimeObject* object = FromCursor(index, &found);
  if (!found) object = WalkFromHead(index);
  gCursor = {index, object, LiveObjectListVersion()};
  return object;
}

QV_EXPORT int32_t RuntimeDebugObjectCount() {
  int32_t count = 0;
  for (RuntimeObject* object = LiveObjectListHead(); object; object = LiveObjectNext(object)) ++count;
  return count;
}

QV_EXPORT ArrayObject* RuntimeDebugCopyObjectList() {
  int32_t count = RuntimeDebugObjectCount();
  ArrayObject* list = CreateArray(1, RuntimeArray::kObject, count);
  if (!list) return nullptr;
  auto set = ArraySlotAs<void(ArrayObject*, RuntimeObject*, int32_t)>(list->ops->set);
  int32_t at = 0;
  // The new list itself joined the live objects at their head; it is not listed.
  for (RuntimeObject* object = LiveObjectListHead(); object && at < count; object = LiveObjectNext(object))
    if (object != &list->header) set(list, object, at++);
  return list;
}

QV_EXPORT uint32_t RuntimeDebugObjectID(int32_t index) {
  RuntimeObject* object = LiveObjectAt(index);
  return object ? reinterpret_cast<uint32_t>(object) ^ kDebugObjectIdMask : 0;
}

QV_EXPORT StringRecord* RuntimeDebugObjectClass(int32_t index) {
  RuntimeObject* object = LiveObjectAt(index);
  if (!object) return nullptr;
  const RuntimeClass* defn = object->classPtr;
  if (!defn) {
    AssertFailed("RuntimeDebug", __LINE__, "defn", "", "");
    return nullptr;
  }
  if (!defn->name) {
    AssertFailed("RuntimeDebug", __LINE__, "defn->name", "", "");
    return nullptr;
  }
  return MORVstring(defn->name, kEncodingUTF8).Detach();
}

QV_EXPORT int32_t RuntimeDebugObjectRefs(int32_t index) {
  RuntimeObject* object = LiveObjectAt(index);
  return object ? object->refCount : 0;
}

QV_EXPORT int64_t RuntimeDebugMemoryUsed() {
  MemoryInfoFunction function = ProcessMemoryInfo();
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!function || !function(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<int64_t>(counters.WorkingSetSize);
}

QV_EXPORT StringRecord* DelegateTargetGetter(RuntimeObject* delegate) {
  auto* target = reinterpret_cast<RuntimeDelegate*>(delegate);
  if (!target || !target->method) return NewAsciiString("Nil");
  uint32_t address = reinterpret_cast<uint32_t>(target->method);
  const char* name = nullptr;
  uint32_t offset = 0;
  if (LookupCodeSymbol(address, &name, &offset) && name) return MORVstring(name, kEncodingUTF8).Detach();
  char text[16];
  std::snprintf(text, sizeof text, "&h%08X", address);
  return NewAsciiString(text);
}
