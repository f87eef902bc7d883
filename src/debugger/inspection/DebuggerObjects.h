#pragma once
// The language's run-time inspection of live objects, for compiled code and the debugger.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

// Object ids are addresses under this mask: odd, so no aligned address gives 0.
constexpr uint32_t kDebugObjectIdMask = 0x29A6B6C5;

QV_EXPORT int32_t RuntimeDebugObjectCount();
// Every live object in list order and one nil element after them.
QV_EXPORT ArrayObject* RuntimeDebugCopyObjectList();
QV_EXPORT uint32_t RuntimeDebugObjectID(int32_t index);
QV_EXPORT StringRecord* RuntimeDebugObjectClass(int32_t index);
QV_EXPORT int32_t RuntimeDebugObjectRefs(int32_t index);
// The working set in bytes, 0 when it cannot be had.
QV_EXPORT int64_t RuntimeDebugMemoryUsed();
// "Nil", the program symbol holding the delegate's function, or "&h" and its address.
QV_EXPORT StringRecord* DelegateTargetGetter(RuntimeObject* delegate);

// The object at a position of the live-object list, newest first; nil past
// the end. Walking positions up or down takes one step each.
RuntimeObject* LiveObjectAt(int32_t index);
