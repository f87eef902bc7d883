#pragma once
#include <windows.h>

#include "app/panes/SubPane.h"

// The native cursor of a MouseCursor object, which owns it. Cursors the
// library made are destroyed with it; system cursors are shared and kept.
class CursorHandle : public NativeCursor {
 public:
  enum class Ownership { kShared, kOwned };
  CursorHandle(HCURSOR cursor, Ownership ownership) : cursor_(cursor), ownership_(ownership) {}
  virtual ~CursorHandle();
  CursorHandle(const CursorHandle&) = delete;
  CursorHandle& operator=(const CursorHandle&) = delete;

  HCURSOR Handle() override { return cursor_; }

 private:
  HCURSOR cursor_;
  Ownership ownership_;
};

// A handle that owns the cursor; null when there is no cursor or no memory
// for the handle (the cursor is then destroyed).
CursorHandle* OwnedCursorHandle(HCURSOR cursor);
// A handle sharing the system's cursor of that id; null when there is no memory.
CursorHandle* SystemCursorHandle(LPCSTR id);

struct CursorPattern;
// A 32 x 32 cursor of the pattern on the application's instance; null when
// the system makes none.
CursorHandle* CursorFromPattern(const CursorPattern* pattern);
// The cursor resource of that id in the library's own module, owned by the
// handle; null when the module has no such cursor.
CursorHandle* NewCursorFromResourceId(int32_t id);
