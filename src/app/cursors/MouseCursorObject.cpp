/*
 * Makes the runtime objects that wrap native cursors and reads the native cursor back out of them.
 * The factory functions build a CursorHandle first and pass it to NewMouseCursor, which takes
 * ownership; the constructor instead puts a handle into an object that already exists. The
 * object's one field then owns the handle until mouseCursorDestructor deletes it.
 */
#include "app/cursors/MouseCursorObject.h"

#include <new>

#include "app/cursors/CursorHandle.h"
#include "app/cursors/CursorPattern.h"
#include "app/cursors/MouseCursorHandle.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "core/resources/ResourceManager.h"
#include "files/objects/FolderItemAccess.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/PictureIcons.h"

namespace {

// Cursors registered by name have type 5, those registered by id 'CURS'.
constexpr uint32_t kCursorById = FourCharCode("CURS");

MouseCursorFields* CursorFieldsOf(RuntimeObject* cursor) {
  return FieldOf<MouseCursorFields, FieldsAfterHeader, 0>(cursor);
}

// A null handle still gives an object here, one without a native shape, whereas CursorFromResource
// answers null.
RuntimeObject* SystemCursor(LPCSTR id) {
  return NewMouseCursor(SystemCursorHandle(id));
}

RuntimeObject* CursorFromResource(const ResourceRecord& resource) {
  CursorPattern pattern;
  if (!DecodeCursorRecord(resource.data, resource.size, HotSpotOrder::kBigEndian, &pattern))
    return nullptr;
  CursorHandle* handle = CursorFromPattern(&pattern);
  return handle ? NewMouseCursor(handle) : nullptr;
}

CursorHandle* CursorFromPicture(RuntimeObject* picture, int32_t hotX, int32_t hotY) {
  HBITMAP bitmap = PictureToBitmap(picture, false, false);
  HCURSOR cursor = IconFromBitmap(bitmap, false, hotX, hotY);
  // The bitmap is only a step on the way to the cursor and is released here, after the cursor has
  // been made from it.
  if (bitmap) DeleteObject(bitmap);
  return OwnedCursorHandle(cursor);
}

}  // namespace

ClassRef* MouseCursorClassRef() {
  static ClassRef ref = {MORVstring("MouseCursor", kEncodingASCII), nullptr};
  return &ref;
}

RuntimeObject* NewMouseCursor(CursorHandle* handle) {
  RuntimeObject* cursor = ClassRefNewObject(MouseCursorClassRef());
  if (!cursor) {
    // Ownership passed to this function with the call, so the handle must go here or its cursor
    // would leak.
    delete handle;
    return nullptr;
  }
  CursorFieldsOf(cursor)->handle = handle;
  return cursor;
}

CursorHandle* MouseCursorNative(RuntimeObject* cursor) {
  MouseCursorFields* fields = CursorFieldsOf(cursor);
  return fields ? fields->handle : nullptr;
}

HCURSOR MouseCursorHandle(RuntimeObject* cursor) {
  MouseCursorFields* fields = CursorFieldsOf(cursor);
  return fields && fields->handle ? fields->handle->Handle() : nullptr;
}

// Nothing in the library sets a cursor over every pane's own.
HCURSOR GlobalOverrideCursor() { return nullptr; }

QV_EXPORT void mouseCursorConstructor(RuntimeObject* cursor, RuntimeObject* picture, int32_t hotX,
                                      int32_t hotY) {
  MouseCursorFields* fields = CursorFieldsOf(cursor);
  if (!fields || !picture) return;
  CursorHandle* handle = CursorFromPicture(picture, hotX, hotY);
  // The new handle is made before the old one is deleted, so a failure raises the exception and
  // leaves the object's present shape in place.
  if (!handle) {
    RaiseExceptionNamed("PlatformNotSupportedException", 0, nullptr);
    return;
  }
  delete fields->handle;
  fields->handle = handle;
}

QV_EXPORT void mouseCursorDestructor(RuntimeObject* cursor) {
  if (MouseCursorFields* fields = CursorFieldsOf(cursor)) {
    delete fields->handle;
    // Cleared so that a second call deletes nothing and MouseCursorHandle answers null.
    fields->handle = nullptr;
  }
}

QV_EXPORT RuntimeObject* GetCursorsClass() {
  static ClassRef ref = {MORVstring("_Cursors", kEncodingASCII), nullptr};
  static RuntimeObject* cursors = nullptr;
  // One object serves the whole process; if it could not be made, the next call tries again.
  if (!cursors) cursors = ClassRefNewObject(&ref);
  RuntimeLockObject(cursors);
  return cursors;
}

QV_EXPORT RuntimeObject* getArrowCursor() { return SystemCursor(IDC_ARROW); }
QV_EXPORT RuntimeObject* getWatchCursor() { return SystemCursor(IDC_WAIT); }
QV_EXPORT RuntimeObject* getIBeamCursor() { return SystemCursor(IDC_IBEAM); }

QV_EXPORT RuntimeObject* RuntimeGetCursorByNameFromResourceManager(const char* name) {
  return CursorFromResource(TheResourceManager().ResourceFindByName(kNamedCursorResource, name));
}

QV_EXPORT RuntimeObject* RuntimeGetCursorFromResourceManager(int32_t id) {
  // Checked before the cast to 16 bits, which would otherwise turn 65537 into 1 and find another
  // cursor.
  if (id < 0 || id > 0xFFFF) return nullptr;
  return CursorFromResource(
      TheResourceManager().ResourceFindById(kCursorById, static_cast<uint16_t>(id)));
}

QV_EXPORT void ShowMouseCursor() { ShowCursor(TRUE); }
// Windows keeps a display count, so each hide needs its own show: after two hides, one show leaves
// the cursor hidden.
QV_EXPORT void HideMouseCursor() { ShowCursor(FALSE); }

QV_EXPORT RuntimeObject* FolderItemOpenAsCursor(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  HCURSOR cursor = imp ? TheMediaIO().OpenAsCursor(imp) : nullptr;
  if (!cursor) return nullptr;
  auto* handle = new (std::nothrow) CursorHandle(cursor, CursorHandle::Ownership::kOwned);
  // With no handle to own it, the cursor has to be destroyed here.
  if (!handle) DestroyCursor(cursor);
  return handle ? NewMouseCursor(handle) : nullptr;
}
