/*
 * Tells a hosted control which window and rectangle it lives in and passes its redraw requests and
 * default messages on to the pane. The pane is a plain pointer that Detach clears, so code
 * reaching for it has to test it first. Drawing goes through one shared graphics port: GetDC makes
 * it on first use, portUsers_ counts the device contexts out, and the last ReleaseDC or the
 * destructor ends it.
 */
#include "ole/sites/OLEInPlaceSite.h"

#include <algorithm>
#include <new>

#include "graphics/port/GraphicsPort.h"
#include "ole/container/OLEContainerPane.h"
#include "ole/sites/OLEInPlaceFrame.h"

namespace {

}  // namespace

OLEInPlaceSite::OLEInPlaceSite(OLEContainerPane* pane)
    : pane_(pane), frame_(new (std::nothrow) OLEInPlaceFrame(pane)) {}

OLEInPlaceSite::~OLEInPlaceSite() {
  // The port is still open here when the control never gave back a device context.
  DropPort();
  ReleaseInterface(frame_);
}

void OLEInPlaceSite::Detach() {
  pane_ = nullptr;
  // The frame was built with the pane as well, so it has to let go at the same time. An open port
  // stays until ReleaseDC or the destructor drops it.
  if (frame_) frame_->Detach();
}

void OLEInPlaceSite::DropPort() {
  if (!port_) return;
  port_->EndDrawing();
  port_->Release();
  port_ = nullptr;
  // With the count at zero, a ReleaseDC that arrives later does nothing.
  portUsers_ = 0;
}

HRESULT OLEInPlaceSite::QueryInterface(REFIID iid, void** object) {
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IOleInPlaceSite) ||
                 GuidEquals(iid, IID_IOleInPlaceSiteEx) || GuidEquals(iid, IID_IOleInPlaceSiteWindowless);
  // The class has two bases, so the cast fixes which one's address goes out as the interface
  // pointer.
  return AnswerInterface(object, answers ? static_cast<IOleInPlaceSiteWindowless*>(this) : nullptr);
}

HRESULT OLEInPlaceSite::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  if (!pane_) return E_FAIL;
  if (!pane_->Windowless()) {
    *window = pane_->Window();
  } else if (HWND top = pane_->TopLevelWindow()) {
    *window = top;
  }
  return S_OK;
}

HRESULT OLEInPlaceSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                         LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
  if (frame) AnswerInterface(reinterpret_cast<void**>(frame), frame_);
  if (document) *document = nullptr;
  // Without a pane the control is given an empty rectangle at 0,0 as both position and clip.
  RECT rect = pane_ ? pane_->ControlRect() : RECT{};
  if (position) *position = rect;
  if (clip) *clip = rect;
  if (info) {
    info->fMDIApp = FALSE;
    if (HWND top = pane_ ? pane_->TopLevelWindow() : nullptr) info->hwndFrame = top;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
  }
  return S_OK;
}

// The control is put back to the pane's rectangle whatever it asked for.
HRESULT OLEInPlaceSite::OnPosRectChange(LPCRECT) {
  IOleObject* control = pane_ ? pane_->OleObject() : nullptr;
  IOleInPlaceObject* inPlace = nullptr;
  if (!control || control->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)) != S_OK ||
      !inPlace)
    return S_OK;
  RECT rect = pane_->ControlRect();
  // Position and clip are the same rectangle here too, matching what GetWindowContext hands out.
  inPlace->SetObjectRects(&rect, &rect);
  inPlace->Release();
  return S_OK;
}

HRESULT OLEInPlaceSite::OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) {
  if (noRedraw) *noRedraw = FALSE;
  // CanWindowlessActivate only gives permission; the pane switches once the control reports that
  // it did activate windowless. From then on GetWindow and InvalidateRect work with the top-level
  // window.
  if ((flags & ACTIVATE_WINDOWLESS) && pane_) pane_->SetWindowless();
  return S_OK;
}

HRESULT OLEInPlaceSite::CanWindowlessActivate() {
  OLEContainerPaneListener* listener = pane_ ? pane_->Listener() : nullptr;
  return listener && listener->EnableWindowlessMode() ? S_OK : S_FALSE;
}

// One port serves every device context handed out until the last comes back.
HRESULT OLEInPlaceSite::GetDC(LPCRECT, DWORD, HDC* dc) {
  if (!dc) return S_OK;
  *dc = nullptr;
  if (!port_ && pane_) port_ = pane_->NewGraphicsPort();
  if (!port_) return E_FAIL;
  *dc = static_cast<HDC>(port_->Handle(kHandleDC));
  // Counted only after success, so a failed GetDC needs no ReleaseDC.
  ++portUsers_;
  return S_OK;
}

HRESULT OLEInPlaceSite::ReleaseDC(HDC) {
  // After two GetDC calls the first ReleaseDC leaves a count of 1 and the port open, and the
  // second drops it. The test for a positive count keeps an unmatched call from going below zero.
  if (portUsers_ > 0 && --portUsers_ == 0) DropPort();
  return S_OK;
}

// The control's rectangle is in the coordinates of the window it was given:
// the pane's own, or the top-level window's when windowless.
HRESULT OLEInPlaceSite::InvalidateRect(LPCRECT rect, BOOL erase) {
  if (!pane_) return S_OK;
  if (!rect) {
    pane_->Invalidate(erase != FALSE);
    return S_OK;
  }
  // With a pane at left 30 and top 20, a windowed control's point 5,5 becomes 35,25; a windowless
  // control's rectangle already has the offset in it.
  int32_t dx = pane_->Windowless() ? 0 : pane_->Left(), dy = pane_->Windowless() ? 0 : pane_->Top();
  const Rect16& bounds = pane_->Bounds();
  Rect16 area = MakeRect16(std::max<int32_t>(rect->top + dy, bounds.top), std::max<int32_t>(rect->left + dx, bounds.left),
                           std::min<int32_t>(rect->bottom + dy, bounds.bottom),
                           std::min<int32_t>(rect->right + dx, bounds.right));
  // A rectangle wholly outside the pane leaves a width or height of zero or less after the
  // clipping, and nothing is invalidated.
  if (area.Width() > 0 && area.Height() > 0) pane_->SubPane::InvalidateRect(&area, erase != FALSE);
  return S_OK;
}

// The pane's own window lies over that part of the top-level window, so
// the children there are redrawn too.
HRESULT OLEInPlaceSite::InvalidateRgn(HRGN region, BOOL erase) {
  HWND top = pane_ ? pane_->TopLevelWindow() : nullptr;
  if (!top) return S_OK;
  UINT flags = RDW_INVALIDATE | RDW_ALLCHILDREN | (erase ? RDW_ERASE : 0);
  const Rect16& b = pane_->Bounds();
  RECT bounds = {b.left, b.top, b.right, b.bottom};
  // RedrawWindow given neither a region nor a rectangle would redraw the whole window, so the
  // pane's bounds stand in for a null region.
  RedrawWindow(top, region ? nullptr : &bounds, region, flags);
  return S_OK;
}

HRESULT OLEInPlaceSite::OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT answer = pane_ ? DefWindowProcA(pane_->Window(), message, wParam, lParam) : 0;
  if (result) *result = answer;
  return S_OK;
}
