// The standard cursors compiled code reaches by name: one object per getter,
// made on first use and kept for the life of the process.
#include <new>

#include "app/cursors/CursorHandle.h"
#include "app/cursors/CursorPattern.h"
#include "app/cursors/MouseCursorObject.h"
#include "core/win32/ApplicationInstance.h"

namespace {

// In each pattern the image rows come first, then the mask rows, then the hot spot with the
// vertical part first: here row 9, column 8.
const CursorPattern kOpenHand = {
    {0x0180, 0x1a70, 0x2648, 0x264a, 0x124d, 0x1249, 0x6809, 0x9801, 0x8802, 0x4002, 0x2002,
     0x2004, 0x1004, 0x0808, 0x0408, 0x0408},
    {0x0180, 0x1bf0, 0x3ff8, 0x3ffa, 0x1fff, 0x1fff, 0x6fff, 0xffff, 0xfffe, 0x7ffe, 0x3ffe,
     0x3ffc, 0x1ffc, 0x0ff8, 0x07f8, 0x07f8},
    9, 8};
// The hot spot equals that of kOpenHand, so changing from one hand to the other does not move the
// point the mouse acts on.
const CursorPattern kClosedHand = {
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0db0, 0x124c, 0x100a, 0x0802, 0x1802, 0x2002, 0x2002,
     0x2004, 0x1004, 0x0808, 0x0408, 0x0408},
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0db0, 0x1ffc, 0x1ffe, 0x0ffe, 0x1ffe, 0x3ffe, 0x3ffe,
     0x3ffc, 0x1ffc, 0x0ff8, 0x07f8, 0x07f8},
    9, 8};
// Drawn only when FingerHandle gets no hand cursor from the system. The hot spot is in the top
// row, column 7.
const CursorPattern kFinger = {
    {0x0380, 0x04c0, 0x04c0, 0x04c0, 0x04c0, 0x04c0, 0x74f8, 0x9cae, 0x4cab, 0x240b, 0x2403,
     0x1003, 0x0803, 0x0806, 0x0406, 0x0406},
    {0x0380, 0x07c0, 0x07c0, 0x07c0, 0x07c0, 0x07c0, 0x77f8, 0xfffe, 0x7fff, 0x3fff, 0x3fff,
     0x1fff, 0x0fff, 0x0ffe, 0x07fe, 0x07fe},
    0, 7};
const CursorPattern kSplitterEastWest = {
    {0x0000, 0x0180, 0x0180, 0x0180, 0x0180, 0x1188, 0x318c, 0x7ffe, 0x7ffe, 0x318c, 0x1188,
     0x0180, 0x0180, 0x0180, 0x0180, 0x0000},
    {0x03c0, 0x03c0, 0x03c0, 0x03c0, 0x1bd8, 0x3bdc, 0x7ffe, 0xffff, 0xffff, 0x7ffe, 0x3bdc,
     0x1bd8, 0x03c0, 0x03c0, 0x03c0, 0x03c0},
    8, 8};
const CursorPattern kSplitterNorthSouth = {
    {0x0000, 0x0180, 0x03c0, 0x07e0, 0x0180, 0x0180, 0x0180, 0x7ffe, 0x7ffe, 0x0180, 0x0180,
     0x0180, 0x07e0, 0x03c0, 0x0180, 0x0000},
    {0x0180, 0x03c0, 0x07e0, 0x0ff0, 0x0ff0, 0x03c0, 0xffff, 0xffff, 0xffff, 0xffff, 0x03c0,
     0x0ff0, 0x0ff0, 0x07e0, 0x03c0, 0x0180},
    8, 8};
// The two magnifiers share their mask; the plus has the vertical bar.
#define QV_MAGNIFIER_MASK                                                                       \
  {0x0f00, 0x3fc0, 0x7fe0, 0x7fe0, 0xfff0, 0xfff0, 0xfff0, 0xfff0, 0x7fe0, 0x7fe0, 0x3ff0,     \
   0x0f38, 0x001c, 0x000e, 0x0006, 0x0000}
const CursorPattern kMagnifierPlus = {
    {0x0f00, 0x30c0, 0x4020, 0x4620, 0x8610, 0x9f90, 0x9f90, 0x8610, 0x4620, 0x4020, 0x30f0,
     0x0f38, 0x001c, 0x000e, 0x0006, 0x0000},
    QV_MAGNIFIER_MASK, 5, 5};
const CursorPattern kMagnifierMinus = {
    {0x0f00, 0x30c0, 0x4020, 0x4020, 0x8010, 0x9f90, 0x9f90, 0x8010, 0x4020, 0x4020, 0x30f0,
     0x0f38, 0x001c, 0x000e, 0x0006, 0x0000},
    QV_MAGNIFIER_MASK, 5, 5};
#undef QV_MAGNIFIER_MASK
// With every mask and image bit 0, MakeCursorPlanes yields AND bytes of 0xFF and XOR bytes of 0,
// so the screen shows through. This is still a real cursor to set, unlike an object that has no
// handle.
const CursorPattern kInvisible = {};

constexpr int kCopyCursorResource = 6604;

// The getter's object, made by `make` the first time, with one more reference.
RuntimeObject* Singleton(RuntimeObject** kept, CursorHandle* (*make)()) {
  // A null `make` gives an object without a native shape. If the object itself cannot be made,
  // `*kept` stays null and the next call tries again.
  if (!*kept) *kept = NewMouseCursor(make ? make() : nullptr);
  // The first reference belongs to `kept` and this one to the caller. Without it, a caller
  // releasing its object would destroy the one the later calls return.
  RuntimeLockObject(*kept);
  return *kept;
}

// Singleton takes a plain function without arguments, so the pattern is a template argument and
// each pattern gets a function of its own.
template <const CursorPattern* Pattern>
CursorHandle* FromPattern() {
  return CursorFromPattern(Pattern);
}

CursorHandle* FingerHandle() {
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  // The system's hand is shared and must outlive the handle, hence kShared; the drawn replacement
  // comes from CursorFromPattern.
  return hand ? new (std::nothrow) CursorHandle(hand, CursorHandle::Ownership::kShared) : CursorFromPattern(&kFinger);
}

// Absent from the executable, the Copy cursor has no shape.
CursorHandle* CopyHandle() {
  // Zero sizes with LR_DEFAULTSIZE ask for the system's cursor size. LR_SHARED is not given, so
  // the loaded cursor belongs to the caller, which is why it goes into an owning handle.
  auto cursor = static_cast<HCURSOR>(LoadImageA(ApplicationInstance(), MAKEINTRESOURCEA(kCopyCursorResource),
                                                IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  return OwnedCursorHandle(cursor);
}

}  // namespace

// Each expansion has its own static, so each getter keeps a separate object. The lambda captures
// nothing, because `id` is pasted in as text, and so converts to the function pointer Singleton
// expects.
#define QV_SYSTEM_CURSOR(getter, id)                                          \
  QV_EXPORT RuntimeObject* getter() {                                         \
    static RuntimeObject* kept;                                               \
    return Singleton(&kept, [] { return SystemCursorHandle(id); });                 \
  }
// `make` may be nullptr, as for GetShortcutCursor, whose object has no shape.
#define QV_MADE_CURSOR(getter, make)                                          \
  QV_EXPORT RuntimeObject* getter() {                                         \
    static RuntimeObject* kept;                                               \
    return Singleton(&kept, make);                                            \
  }

// These getters return the same object on later calls, while getArrowCursor, getWatchCursor and
// getIBeamCursor make a new one each time.
QV_SYSTEM_CURSOR(GetStandardPointerCursor, IDC_ARROW)
QV_SYSTEM_CURSOR(GetTheIBeamCursor, IDC_IBEAM)
QV_SYSTEM_CURSOR(GetWaitCursor, IDC_WAIT)
QV_SYSTEM_CURSOR(GetNotAllowedCursor, IDC_NO)
QV_SYSTEM_CURSOR(GetEastWestCursor, IDC_SIZEWE)
QV_SYSTEM_CURSOR(GetNorthSouthCursor, IDC_SIZENS)
QV_SYSTEM_CURSOR(GetNorthEastSouthWestCursor, IDC_SIZENESW)
QV_SYSTEM_CURSOR(GetNorthWestSouthEastCursor, IDC_SIZENWSE)
QV_SYSTEM_CURSOR(GetAllDirectionsCursor, IDC_SIZEALL)
QV_MADE_CURSOR(GetFingerPointerCursor, FingerHandle)
QV_MADE_CURSOR(GetHandOpenCursor, FromPattern<&kOpenHand>)
QV_MADE_CURSOR(GetHandClosedCursor, FromPattern<&kClosedHand>)
QV_MADE_CURSOR(GetSplitterEastWestCursor, FromPattern<&kSplitterEastWest>)
QV_MADE_CURSOR(GetSplitterNorthSouthCursor, FromPattern<&kSplitterNorthSouth>)
QV_MADE_CURSOR(GetMagLargeCursor, FromPattern<&kMagnifierPlus>)
QV_MADE_CURSOR(GetMagSmallCursor, FromPattern<&kMagnifierMinus>)
QV_MADE_CURSOR(GetInvisibleCursor, FromPattern<&kInvisible>)
QV_MADE_CURSOR(GetCopyCursor, CopyHandle)
QV_MADE_CURSOR(GetShortcutCursor, nullptr)
