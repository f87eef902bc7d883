// A hosted control's drawing and, when windowless, the messages of the
// pane's window that it takes.
#include "graphics/surfaces/Drawable.h"
#include "graphics/port/GraphicsPort.h"
#include "ole/container/OLEContainerPane.h"

namespace {

bool IsImeMessage(UINT message) {
  return (message >= WM_IME_STARTCOMPOSITION && message <= WM_IME_COMPOSITION) ||
         (message >= WM_IME_SETCONTEXT && message <= WM_IME_CHAR) || message == WM_IME_REQUEST ||
         message == WM_IME_KEYDOWN || message == WM_IME_KEYUP;
}

bool IsForwardedMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK) || IsImeMessage(message) ||
         message == WM_CANCELMODE || message == WM_SETCURSOR || message == WM_HELP ||
         (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) || message == WM_SYSDEADCHAR;
}

IViewObject* ViewOf(IOleObject* control) {
  IViewObject* view = nullptr;
  if (!control || control->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&view)) != S_OK) return nullptr;
  return view;
}

}  // namespace

// The control sees the top-level window: points move from the pane's window
// to there.
bool OLEContainerPane::PreTranslateMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!windowless_ || !windowlessObject_ || !IsForwardedMessage(message)) return false;
  if (message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK) {
    auto x = static_cast<int16_t>(static_cast<int16_t>(LOWORD(lParam)) + Left());
    auto y = static_cast<int16_t>(static_cast<int16_t>(HIWORD(lParam)) + Top());
    lParam = MAKELPARAM(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  }
  LRESULT answer = 0;
  if (windowlessObject_->OnWindowMessage(message, wParam, lParam, &answer) != S_OK) return false;
  if (result) *result = answer;
  return true;
}

void OLEContainerPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (!windowless_ || !windowlessObject_ || !port) return;
  IViewObject* view = ViewOf(oleObject_);
  if (!view) return;
  if (HDC dc = static_cast<HDC>(port->Handle(kHandleDC)))
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, nullptr, nullptr, nullptr, 0);
  view->Release();
}

// Another port (a picture, a page) gets the control as it draws itself into
// a surface of the pane's size.
void OLEContainerPane::PaintInto(GraphicsPort* port) {
  if (!port || Width() <= 0 || Height() <= 0) return;
  Drawable* surface = NewDrawableBitmap(32, Width(), Height());
  if (!surface) return;
  IViewObject* view = surface->IsValid() ? ViewOf(oleObject_) : nullptr;
  if (view) {
    if (GraphicsPort* surfacePort = surface->NewGraphicsPort()) {
      RECTL bounds = {0, 0, Width(), Height()};
      if (HDC dc = static_cast<HDC>(surfacePort->Handle(kHandleDC)))
        view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
      surfacePort->Release();
    }
    view->Release();
  }
  port->DrawPictureAt(Left(), Top(), surface, 0, 0, Width(), Height(), false);
  surface->DropUse();
}
