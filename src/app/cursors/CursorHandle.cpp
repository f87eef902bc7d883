#include "app/cursors/CursorHandle.h"

#include <new>

#include "app/cursors/CursorPattern.h"
#include "core/exceptions/Assert.h"
#include "core/win32/ApplicationInstance.h"

CursorHandle::~CursorHandle() {
  if (cursor_ && ownership_ == Ownership::kOwned) DestroyCursor(cursor_);
}

CursorHandle* OwnedCursorHandle(HCURSOR cursor) {
  if (!cursor) return nullptr;
  auto* handle = new (std::nothrow) CursorHandle(cursor, CursorHandle::Ownership::kOwned);
  if (!handle) DestroyCursor(cursor);
  return handle;
}

CursorHandle* SystemCursorHandle(LPCSTR id) {
  return new (std::nothrow) CursorHandle(LoadCursorA(nullptr, id), CursorHandle::Ownership::kShared);
}

CursorHandle* CursorFromPattern(const CursorPattern* pattern) {
  if (!QV_CHECK_TEXT(pattern, "cursor")) return nullptr;
  CursorPlanes planes = MakeCursorPlanes(*pattern);
  HCURSOR cursor = CreateCursor(ApplicationInstance(), pattern->hotH, pattern->hotV, kCursorSide,
                                kCursorSide, planes.andPlane, planes.xorPlane);
  return OwnedCursorHandle(cursor);
}

CursorHandle* NewCursorFromResourceId(int32_t id) {
  HMODULE library = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&NewCursorFromResourceId), &library))
    return nullptr;
  HANDLE cursor = LoadImageA(library, MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE);
  return OwnedCursorHandle(static_cast<HCURSOR>(cursor));
}
