#include <algorithm>
#include <initializer_list>

#include "app/messages/WindowMessageHandler.h"
#include "app/messages/WindowMessages.h"
#include "app/windows/WindowPane.h"

namespace {

// Lowered to the maximum, then raised to the minimum: the minimum wins over a
// smaller maximum.
int32_t ClampToLimits(int32_t value, int32_t minimum, int32_t maximum) {
  return std::max(std::min(value, maximum), minimum);
}

bool IsAnyOf(WPARAM edge, std::initializer_list<WPARAM> edges) {
  return std::find(edges.begin(), edges.end(), edge) != edges.end();
}

int32_t CaptionHeight(WindowPane* pane) {
  LONG style = GetWindowLongW(pane->Window(), GWL_STYLE);
  return (style & WS_CAPTION) ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

void ApplySizeState(const WindowMessage& m) {
  WindowMessageState& state = MessageState();
  switch (m.wParam) {
    case SIZE_MINIMIZED:
      state.zoomed = true;
      m.pane->Minimized();
      break;
    case SIZE_MAXIMIZED:
      state.sizeStateChanged = true;
      state.zoomed = true;
      m.pane->Maximized();
      break;
    case SIZE_RESTORED:
      if (!state.zoomed) break;
      state.sizeStateChanged = true;
      state.zoomed = false;
      m.pane->Restored();
      break;
    default:
      break;
  }
}

}  // namespace

bool OnMove(const WindowMessage& m) {
  if (!MessageState().sizeGate || !m.pane) return false;
  m.pane->SyncBoundsFromWindow();
  m.pane->Moved();
  return false;
}

bool OnSize(const WindowMessage& m) {
  WindowMessageState& state = MessageState();
  if (!state.sizeGate || !m.pane || m.pane->Closing()) return false;
  ApplySizeState(m);
  if (m.pane->Closing()) return false;
  m.pane->SyncBoundsFromWindow();
  if (state.sizeStateChanged) {
    state.sizeStateChanged = false;
    m.pane->Resized();
    return false;
  }
  if (IsIconic(m.window)) return false;
  if (state.inSizeMove) {
    state.resizedInSizeMove = true;
    Rect16 content = m.pane->GetContentBounds();
    m.pane->Resizing(PackPoint(content.top, content.left), PackPoint(content.bottom, content.right));
  } else {
    m.pane->Resized();
  }
  return false;
}

bool OnSizing(const WindowMessage& m) {
  if (MessageState().sizeGate && m.pane)
    ClampSizingRect(m.pane, m.wParam, reinterpret_cast<RECT*>(m.lParam));
  return false;
}

bool OnEnterSizeMove(const WindowMessage&) {
  MessageState().inSizeMove = true;
  return false;
}

// The user let go of the frame: the final size is brought within the limits.
bool OnExitSizeMove(const WindowMessage& m) {
  WindowMessageState& state = MessageState();
  state.inSizeMove = false;
  if (!state.resizedInSizeMove) return false;
  state.resizedInSizeMove = false;
  if (!m.pane) return false;
  RECT client;
  GetClientRect(m.pane->Window(), &client);
  int32_t width = client.right - client.left;
  int32_t height = client.bottom - client.top - m.pane->BandHeight();
  SizeLimits limits;
  m.pane->GetSizeLimits(&limits);
  if (!limits.Any()) {
    m.pane->Resized();
    return false;
  }
  int32_t newWidth = ClampToLimits(width, limits.minWidth, limits.maxWidth);
  int32_t newHeight = ClampToLimits(height, limits.minHeight, limits.maxHeight);
  if (newWidth == m.pane->Width() && newHeight == m.pane->Height())
    m.pane->Resized();
  else
    m.pane->ResizeContent(newWidth, newHeight, true);
  return false;
}

void ClampSizingRect(WindowPane* pane, WPARAM edge, RECT* drag) {
  SizeLimits limits;
  pane->GetSizeLimits(&limits);
  if (!limits.Any()) return;
  RECT client;
  GetClientRect(pane->Window(), &client);
  MapWindowPoints(pane->Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  DragFrame frame = {GetSystemMetrics(SM_CXSIZEFRAME), GetSystemMetrics(SM_CYSIZEFRAME), CaptionHeight(pane),
                     GetMenu(pane->Window()) ? GetSystemMetrics(SM_CYMENU) : 0};
  DragLimits bounds = {limits.minWidth, limits.maxWidth, limits.minHeight + pane->BandHeight(),
                       limits.maxHeight + pane->BandHeight()};
  ClampDragRect(edge, drag, client, frame, bounds);
}

void ClampDragRect(WPARAM edge, RECT* drag, const RECT& client, const DragFrame& f, const DragLimits& l) {
  if (IsAnyOf(edge, {WMSZ_RIGHT, WMSZ_TOPRIGHT, WMSZ_BOTTOM, WMSZ_BOTTOMRIGHT})) {
    drag->right = std::min<LONG>(drag->right, client.left + l.maxWidth + f.fx);
    drag->right = std::max<LONG>(drag->right, client.left + l.minWidth + f.fx);
  } else {
    int32_t x = drag->right - 2 * f.fx;
    if (x - drag->left > l.maxWidth) drag->left = x - l.maxWidth;
    if (x - drag->left < l.minWidth) drag->left = x - l.minWidth;
  }
  if (IsAnyOf(edge, {WMSZ_RIGHT, WMSZ_BOTTOM, WMSZ_BOTTOMLEFT, WMSZ_BOTTOMRIGHT})) {
    drag->bottom = std::min<LONG>(drag->bottom, client.top + l.maxHeight + f.fy);
    drag->bottom = std::max<LONG>(drag->bottom, client.top + l.minHeight + f.fy);
  } else {
    int32_t frame = 2 * f.fy + f.menu + f.caption;
    int32_t y = drag->bottom - frame;
    if (y - drag->top > l.maxHeight) drag->top = drag->bottom - frame - l.maxHeight;
    if (y - drag->top < l.minHeight) drag->top = drag->bottom - frame - l.minHeight;
  }
}
