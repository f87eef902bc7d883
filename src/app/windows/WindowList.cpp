/*
 * Keeps two linked lists, the window panes and the modal-kind windows, and answers from them which
 * pane a handle belongs to, which window is in front and which one blocks the rest. Z order and
 * activation are not stored here: they are asked of Windows on each call, and the handles found
 * are matched against the pane list. In MDI mode the document windows are children of the MDI
 * client, so several queries ask that client as well.
 */
#include "app/windows/WindowList.h"

#include <new>

#include "app/AppState.h"
#include "app/mdi/MdiFrame.h"
#include "app/windows/WindowPane.h"

namespace {

WindowPane* gWindowPanes = nullptr;

struct ModalRecord {
  ModalRecord* next;
  HWND window;
};
ModalRecord* gModalList = nullptr;

HPALETTE gColorCube = nullptr;

bool IsFloatingFrame(int32_t frameType) {
  return frameType == 1 || frameType == 7 || frameType == 9;
}

bool IsDocumentFrame(int32_t frameType) { return frameType == 0 || frameType == 8; }

HWND FirstVisibleModal() {
  for (ModalRecord* record = gModalList; record; record = record->next)
    if (IsWindowVisible(record->window)) return record->window;
  return nullptr;
}

// GetParent gives the owner for an owned popup, so a dialog counts as a descendant of the window
// that owns it.
bool IsSelfOrAncestor(HWND candidate, HWND window) {
  for (; window; window = GetParent(window))
    if (window == candidate) return true;
  return false;
}

}  // namespace

WindowPane* WindowPaneListHead() { return gWindowPanes; }

void WindowPaneListPush(WindowPane* pane) {
  pane->SetNextWindowPane(gWindowPanes);
  gWindowPanes = pane;
}

void WindowPaneListUnlink(WindowPane* pane) {
  // Walking the links rather than the panes lets the head be removed like any other entry; a pane
  // that is not listed changes nothing.
  for (WindowPane** link = &gWindowPanes; *link; link = &(*link)->NextLink()) {
    if (*link == pane) {
      *link = pane->NextWindowPane();
      return;
    }
  }
}

void ModalListPush(HWND window) {
  if (auto* record = new (std::nothrow) ModalRecord{gModalList, window}) gModalList = record;
}

void ModalListForget(HWND window) {
  // The walk goes on after a match, so duplicate records of a handle go too. The link advances
  // only past a record that stays.
  for (ModalRecord** link = &gModalList; *link;) {
    ModalRecord* record = *link;
    if (record->window == window) {
      *link = record->next;
      delete record;
    } else {
      link = &record->next;
    }
  }
}

WindowPane* WindowPaneForHandle(HWND window) {
  if (!window) return nullptr;
  for (WindowPane* pane = gWindowPanes; pane; pane = pane->NextWindowPane())
    if (pane->Window() == window) return pane;
  return nullptr;
}

WindowPane* WindowPaneForWindow(HWND window) {
  for (; window; window = GetParent(window))
    if (WindowPane* pane = WindowPaneForHandle(window)) return pane;
  return nullptr;
}

WindowPane* RootWindowPane(SubPane* pane) {
  if (!pane) return nullptr;
  while (SubPane* parent = pane->GetParent()) pane = parent;
  // The cast is valid only because IsWindow() was asked first; a pane tree not yet attached to a
  // window gives nil.
  return pane->IsWindow() ? static_cast<WindowPane*>(pane) : nullptr;
}

WindowPane* FrontWindowPane() {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    WindowPane* pane = WindowPaneForHandle(window);
    if (pane && IsWindowVisible(window) && pane->IsModalKind()) return pane;
  }
  // The foreground window may belong to another program or be a floating one; the walk then goes
  // down the Z order to the first visible listed window that is not floating.
  for (HWND window = GetForegroundWindow(); window; window = GetWindow(window, GW_HWNDNEXT)) {
    WindowPane* pane = WindowPaneForHandle(window);
    if (pane && IsWindowVisible(window) && !IsFloatingFrame(pane->FrameType())) return pane;
  }
  return nullptr;
}

// In MDI mode the frame is in front: its active visible child is the window.
WindowPane* ForegroundWindowPane() {
  HWND front = GetForegroundWindow();
  if (MdiActive() && front == MDIFrameWindow()) {
    HWND child = reinterpret_cast<HWND>(SendMessageW(MDIClientWindow(), WM_MDIGETACTIVE, 0, 0));
    return child && IsWindowVisible(child) ? WindowPaneForHandle(child) : nullptr;
  }
  return WindowPaneForHandle(front);
}

bool IsWindowInFront(WindowPane* window) {
  if (!window) return false;
  if (GetActiveWindow() == window->Window()) return true;
  if (!MdiActive()) return false;
  return reinterpret_cast<HWND>(SendMessageW(MDIClientWindow(), WM_MDIGETACTIVE, 0, 0)) == window->Window();
}

bool IsShortcutWindowActive(WindowPane* pane) {
  return pane && (pane == FrontWindowPane() || IsFloatingFrame(pane->FrameType()));
}

// A visible modal window comes first, so that nested dialogs stack on one another. Otherwise it is
// the newest on-screen document window that is, or is an ancestor of, the active window; with no
// active window, simply the newest on-screen one.
HWND DialogOwnerWindow() {
  if (HWND modal = FirstVisibleModal()) return modal;
  HWND active = GetActiveWindow();
  for (WindowPane* pane = gWindowPanes; pane; pane = pane->NextWindowPane()) {
    if (!IsDocumentFrame(pane->FrameType()) || !pane->ShouldBeOnScreen()) continue;
    if (!active || IsSelfOrAncestor(pane->Window(), active)) return pane->Window();
  }
  return nullptr;
}

// Only the newest visible modal window is free. With A pushed before B and both visible, A is
// blocked until B is hidden or forgotten; hidden modal windows block nothing.
bool IsBlockedByModal(HWND window) {
  HWND modal = FirstVisibleModal();
  return modal && modal != window;
}

void HideFloatingWindows() {
  VisitWindowPanes([](WindowPane* pane, void*) {
    if ((pane->FrameType() == 1 || pane->FrameType() == 9) && pane->ShouldBeOnScreen())
      pane->TakeOffScreen();
    return true;
  });
}

HPALETTE ColorCubePalette() {
  if (gColorCube) return gColorCube;
  constexpr int kLevels = 6, kEntries = kLevels * kLevels * kLevels;
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[kEntries - 1];
  } palette = {{0x300, kEntries, {}}, {}};
  // The header declares one entry, and the others follow it directly in `more`, so the loop fills
  // both as one run. The index is 36 * red + 6 * green + blue: levels 1, 2, 3 land at 51 with the
  // colour (51, 102, 153).
  PALETTEENTRY* entries = palette.header.palPalEntry;
  int n = 0;
  for (int red = 0; red < kLevels; ++red)
    for (int green = 0; green < kLevels; ++green)
      for (int blue = 0; blue < kLevels; ++blue)
        entries[n++] = {static_cast<BYTE>(red * 51), static_cast<BYTE>(green * 51),
                        static_cast<BYTE>(blue * 51), 0};
  gColorCube = CreatePalette(&palette.header);
  return gColorCube;
}

namespace {
struct Visit {
  bool (*callback)(WindowPane*, void*);
  void* data;
  bool completed;
};

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM context) {
  Visit* visit = reinterpret_cast<Visit*>(context);
  WindowPane* pane = WindowPaneForHandle(window);
  // The destructor zeroes word 0 before it destroys the window, so a pane on its way out is
  // skipped.
  if (!pane || !GetWindowLongPtrW(window, 0)) return TRUE;
  if (visit->callback(pane, visit->data)) return TRUE;
  visit->completed = false;
  return FALSE;
}
}  // namespace

bool VisitWindowPanes(bool (*callback)(WindowPane*, void*), void* data) {
  Visit visit = {callback, data, true};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&visit));
  // EnumWindows reports top-level windows only, so the MDI children need a second pass, which is
  // left out once the callback has stopped the first.
  if (visit.completed && MdiActive()) EnumChildWindows(MDIClientWindow(), VisitTopLevel, reinterpret_cast<LPARAM>(&visit));
  return visit.completed;
}
