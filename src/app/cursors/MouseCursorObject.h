#pragma once
// The MouseCursor object: one owned CursorHandle after the object header.
#include <cstddef>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

class CursorHandle;

struct MouseCursorFields {
  CursorHandle* handle;  // nil: no native shape
};
static_assert(offsetof(MouseCursorFields, handle) == 0);
static_assert(sizeof(MouseCursorFields) == 4);

ClassRef* MouseCursorClassRef();
// A new MouseCursor (one reference) that owns the handle, which may be nil;
// nil after NilObjectException when the program has no MouseCursor class
// (the handle is then deleted).
RuntimeObject* NewMouseCursor(CursorHandle* handle);

QV_EXPORT void mouseCursorConstructor(RuntimeObject* cursor, RuntimeObject* picture, int32_t hotX,
                                      int32_t hotY);
QV_EXPORT void mouseCursorDestructor(RuntimeObject* cursor);
QV_EXPORT RuntimeObject* GetCursorsClass();
QV_EXPORT RuntimeObject* getArrowCursor();
QV_EXPORT RuntimeObject* getWatchCursor();
QV_EXPORT RuntimeObject* getIBeamCursor();
QV_EXPORT RuntimeObject* RuntimeGetCursorByNameFromResourceManager(const char* name);
QV_EXPORT RuntimeObject* RuntimeGetCursorFromResourceManager(int32_t id);
QV_EXPORT void ShowMouseCursor();
QV_EXPORT void HideMouseCursor();

QV_EXPORT RuntimeObject* FolderItemOpenAsCursor(RuntimeObject* item);
