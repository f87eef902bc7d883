/*
 * Chooses the cursor in a fixed order: the application's own, the pane's, the global override,
 * then the system cursor the caller named.
 */
#include "app/cursors/PaneCursor.h"

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/cursors/MouseCursorHandle.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"

bool SetCursorForPane(SubPane* pane, LPCSTR cursorId, int32_t y, int32_t x) {
  RuntimeObject* app = ApplicationObject();
  if (RuntimeObject* cursor = app ? AsApplication(app)->mouseCursor : nullptr) {
    if (HCURSOR native = MouseCursorHandle(cursor)) SetCursor(native);
    // An application cursor without a native shape still ends the search, and the current cursor
    // stays.
    return true;
  }
  if (SubPane* root = pane ? RootWindowPane(pane) : nullptr) {
    int32_t vertical = y, horizontal = x;
    ScreenToWindowContentPoint(root, &vertical, &horizontal);
    // AdjustCursor takes the horizontal coordinate first, unlike this function.
    if (pane->AdjustCursor(horizontal, vertical)) return true;
  }
  if (HCURSOR override = GlobalOverrideCursor()) {
    SetCursor(override);
    return true;
  }
  SetCursor(LoadCursorA(nullptr, cursorId));
  return false;
}
