#include "app/cursors/CursorHandle.h"

#include "app/AppState.h"
#include "app/cursors/CursorPattern.h"
#include "core/exceptions/Assert.h"

CursorHandle::~CursorHandle() {
  if (cursor_ && ownership_ == Ownership::kOwned) DestroyCursor(cursor_);
}

CursorHandle* CursorFromPattern(const CursorPattern* pattern) {
  if (!QV_CHECK_TEXT(pattern, "cursor")) return nullptr;
  CursorPlanes planes = MakeCursorPlanes(*pattern);
  HCURSOR cursor = CreateCursor(ApplicationInstance(), pattern->hotH, pattern->hotV, kCursorSide,
                                kCursorSide, planes.andPlane, planes.xorPlane);
  return cursor ? new CursorHandle(cursor, CursorHandle::Ownership::kOwned) : nullptr;
}
