#include "app/screens/Screens.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/windows/WindowPlacement.h"
#include "core/win32/Com.h"

// Last: the shell headers define "interface" as a keyword of their own.
#include <shobjidl.h>

// A full-screen window covers its screen without caption or sizing frame;
// leaving gives it back its frame and its earlier place.

namespace {

// The taskbar's mark is advisory: a failure to make the object is ignored.
void MarkFullscreen(HWND window, bool fullScreen) {
  EnsureOleInitialized();
  ITaskbarList2* taskbar = nullptr;
  if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList2,
                              reinterpret_cast<void**>(&taskbar))))
    return;
  taskbar->MarkFullscreenWindow(window, fullScreen);
  taskbar->Release();
}

void SetFrameStyle(HWND window, LONG add, LONG remove) {
  LONG style = GetWindowLongW(window, GWL_STYLE);
  SetWindowLongW(window, GWL_STYLE, (style & ~remove) | add);
}

}  // namespace

void EnterFullScreen(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  RunViewWindowPane* pane = fields ? fields->pane : nullptr;
  if (!pane) return;
  HWND handle = pane->Window();
  MarkFullscreen(handle, true);
  ScreenFields screen;
  if (!ScreenGeometry(ScreenIndexForRect(fields->bounds), &screen)) return;
  fields->savedBounds = fields->bounds;
  SetFrameStyle(handle, 0, WS_CAPTION | WS_THICKFRAME);
  MoveWindow(handle, screen.left, screen.top, screen.width, screen.height, TRUE);
}

void LeaveFullScreen(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  RunViewWindowPane* pane = fields ? fields->pane : nullptr;
  if (!pane) return;
  HWND handle = pane->Window();
  fields->bounds = fields->savedBounds;
  MarkFullscreen(handle, false);
  bool bordered = fields->frame == 2 || fields->frame == 4;
  SetFrameStyle(handle, (bordered ? WS_BORDER : WS_CAPTION) | (fields->growIcon ? WS_THICKFRAME : 0), 0);
  int32_t caption = fields->frame == 4 ? 0 : GetSystemMetrics(fields->frame == 3 ? SM_CYSMCAPTION : SM_CYCAPTION);
  int32_t fx = GetSystemMetrics(fields->growIcon ? SM_CXSIZEFRAME : SM_CXDLGFRAME);
  int32_t fy = GetSystemMetrics(fields->growIcon ? SM_CYSIZEFRAME : SM_CYDLGFRAME);
  const Rect16& b = fields->bounds;
  pane->ResizeContent(b.Width() + 2 * fx, b.Height() + 2 * fy + caption, true);
  pane->MoveContentTo(b.left - fx, b.top - fy - caption, true);
}
