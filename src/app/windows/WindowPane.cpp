/*
 * Ties a pane to a native top-level or MDI child window for the pane's whole life. The constructor
 * lists the pane and builds the window, storing the pane in the window's word 0; the destructor
 * undoes this in an order that keeps late messages from reaching a dying pane. In between, the
 * methods forward title, colour, focus and show requests to Windows and keep flags of their own
 * for on-screen, minimized and maximized state. The on-screen flag also ends RunModalLoop, so
 * hiding or closing the window returns control to the loop's caller.
 */
#include "app/windows/WindowPane.h"

#include "app/loop/Focus.h"
#include "app/AppState.h"
#include "app/mdi/MdiFrame.h"
#include "app/loop/MainLoop.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowFrames.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowSeams.h"
#include "graphics/port/ActivePort.h"
#include "strings/encodings/WideText.h"

// Last: the COM headers define "interface" as a keyword of their own.
#include <ole2.h>

namespace {

// Turns 0xRRGGBB into a COLORREF, which holds red in its low byte: 0x112233 becomes 0x332211. Bits
// above the low 24 are dropped.
uint32_t SwapRedAndBlue(uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

UINT MenuState(bool enabled) { return MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED); }

}  // namespace

// Points are packed with the vertical part first. Corners (40, 60) and (340, 460) give a pane 300
// high and 400 wide at origin (0, 0), while requested_ keeps the screen position.
WindowPane::WindowPane(MORVstring title, int32_t frameType, const WindowFrameFlags& flags,
                       PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(nullptr, true, -1, MORVstring(), "", 0, 0, true, PackPoint(0, 0),
              PackPoint(PointVertical(bottomRight) - PointVertical(topLeft),
                        PointHorizontal(bottomRight) - PointHorizontal(topLeft))),
      frameType_(frameType),
      requested_{PointVertical(topLeft), PointHorizontal(topLeft), PointVertical(bottomRight),
                 PointHorizontal(bottomRight)} {
  if (ActiveGraphicsPort()) EndCurrentGraphicsPort();
  WindowPaneListPush(this);
  BuildNativeWindow(title, flags);
}

void WindowPane::BuildNativeWindow(const MORVstring& title, const WindowFrameFlags& flags) {
  FrameStyle shape = StyleForFrame(frameType_, flags);
  RECT frame = {requested_.left, requested_.top, requested_.right, requested_.bottom};
  // The requested rectangle is the content area, so it is grown by the borders and caption of the
  // style. An MDI child uses only the resulting size.
  AdjustWindowRect(&frame, shape.style, FALSE);
  HWND owner = shape.ownedByDialogOwner ? DialogOwnerWindow() : nullptr;
  mdiChild_ = MdiActive() && shape.documentFrame;
  HWND window = mdiChild_ ? CreateMDIChildWindow(shape.style, frame.right - frame.left, frame.bottom - frame.top,
                                                 title, this)
                          : CreateWindowExW(shape.exStyle, shape.className, WideOf(title).c_str(), shape.style,
                                            frame.left, frame.top, frame.right - frame.left,
                                            frame.bottom - frame.top, owner, nullptr, WindowInstance(), nullptr);
  SetNativeWindow(window);
  // When creation fails the pane stays listed without a window, and gets no drop target or modal
  // record.
  if (!window) return;
  // The value is stored as a SubPane pointer, so it must be read back as that type and not as
  // WindowPane.
  SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(static_cast<SubPane*>(this)));
  if (frameType_ == 13) SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
  SetSystemMenuStates(flags);
  if (IDropTarget* target = NewWindowDropTarget(this)) {
    // The reference from NewWindowDropTarget is kept here until the destructor releases it.
    dropTarget_ = target;
    RegisterDragDrop(window, target);
  }
  if (shape.blocksOthers) ModalListPush(window);
}

void WindowPane::SetSystemMenuStates(const WindowFrameFlags& flags) {
  HMENU menu = GetSystemMenu(Window(), FALSE);
  if (!menu) return;
  EnableMenuItem(menu, SC_MAXIMIZE, MenuState(flags.maximizeBox));
  EnableMenuItem(menu, SC_MINIMIZE, MenuState(flags.minimizeBox));
  EnableMenuItem(menu, SC_SIZE, MenuState(flags.resizable));
  EnableMenuItem(menu, SC_RESTORE, MenuState(false));
  EnableMenuItem(menu, SC_MOVE, MenuState(true));
  // A maximize or minimize box forces a system menu, and with it a close button, onto a window
  // that asked for none; greying SC_CLOSE disables that button.
  if ((flags.maximizeBox || flags.minimizeBox) && !flags.closeBox)
    EnableMenuItem(menu, SC_CLOSE, MenuState(false));
}

WindowPane::~WindowPane() {
  if (HWND window = Window()) {
    // DestroyWindow also destroys a menu still attached to the window, so the menu is detached
    // first to outlive it.
    SetMenu(window, nullptr);
    if (dropTarget_) {
      RevokeDragDrop(window);
      static_cast<IDropTarget*>(dropTarget_)->Release();
    }
    ModalListForget(window);
    // Messages sent while the window goes away find no pane.
    SetWindowLongPtrW(window, 0, 0);
    // An MDI child has to be closed through its client, which keeps track of its children;
    // DestroyWindow serves every other window.
    if (mdiChild_ && ::GetParent(window) == MDIClientWindow())
      SendMessageW(MDIClientWindow(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    else
      DestroyWindow(window);
    SetNativeWindow(nullptr);
  }
  WindowPaneListUnlink(this);
  // Panes shown with this one as host would otherwise keep a dangling pointer that
  // ShowAndBringToFront follows.
  for (WindowPane* pane = WindowPaneListHead(); pane; pane = pane->NextWindowPane())
    if (pane->hostPane_ == this) pane->hostPane_ = nullptr;
}

bool WindowPane::IsModalKind() { return IsModalKindFrame(frameType_); }

void WindowPane::SetTitle(MORVstring title) { SetWindowTextW(Window(), WideOf(title).c_str()); }

void WindowPane::SetBackColor(uint32_t color) {
  uint32_t colorRef = SwapRedAndBlue(color);
  // The flag is needed because 0 is a real colour, black: without it a first request for black
  // could pass for no change. Setting the same colour again causes no repaint.
  if (hasBackColor_ && colorRef == backColorRef_) return;
  hasBackColor_ = true;
  backColorRef_ = colorRef;
  ::InvalidateRect(Window(), nullptr, TRUE);
}

bool WindowPane::GetBackgroundColor(uint32_t* colorRef) {
  if (!hasBackColor_) return false;
  *colorRef = backColorRef_;
  return true;
}

int32_t WindowPane::ContentBand() { return RootWindowPane(this) == this ? BandHeight() : 0; }

void WindowPane::Activate() {
  if (Closing()) return;
  SubPane::Activate();
  // Windows of frame types 1 and 7 leave the keyboard focus where it is when they are activated.
  if (frameType_ != 1 && frameType_ != 7) SetWindowFocusPane(FocusTargetOnActivate());
  UpdateDefaultButton();
}

void WindowPane::Deactivate() {
  if (Closing()) return;
  SubPane* focused = FocusedPane();
  if (focused && RootWindowPane(focused) == this) {
    // The focused pane is remembered before the focus is cleared, and only when it lies in this
    // window; focus held in another window is left alone.
    focusPane_ = focused;
    FocusPane(nullptr);
  }
  SubPane::Deactivate();
}

void WindowPane::TakeOffScreen() {
  onScreen_ = false;
  ::ShowWindow(Window(), SW_HIDE);
}

void WindowPane::Close() {
  if (onScreen_) TakeOffScreen();
  SubPane::Close();
}

void WindowPane::ThemeChanged() {
  for (int32_t i = 0; i < zOrder_.Count(); ++i) zOrder_.At(i)->ThemeChanged();
}

void WindowPane::SettingsChanged(WPARAM argument) {
  for (int32_t i = 0; i < zOrder_.Count(); ++i) zOrder_.At(i)->SettingsChanged(argument);
}

void WindowPane::Minimized() {
  if (!minimized_) SetMinimized(true);
}

bool WindowPane::SetMinimized(bool minimized) { return minimized_ = minimized; }

void WindowPane::Maximized() {
  if (!maximized_) SetMaximized(true);
}

bool WindowPane::SetMaximized(bool maximized) { return maximized_ = maximized; }

void WindowPane::Restored() {
  SetMinimized(false);
  SetMaximized(false);
}

void WindowPane::RestoreWindow() {
  if (maximized_) {
    ::ShowWindow(Window(), SW_RESTORE);
    SetMaximized(false);
  } else if (minimized_) {
    ::ShowWindow(Window(), SW_RESTORE);
    SetMinimized(false);
  }
}

bool WindowPane::ShowAndBringToFront() {
  // A window of frame type 12 that has a host brings the host forward in its place; any other
  // window drops its host here.
  if (frameType_ == 12 && hostPane_) return hostPane_->ShowAndBringToFront();
  hostPane_ = nullptr;
  HWND window = Window();
  // SW_SHOW keeps a maximized window maximized, where SW_SHOWNORMAL would return it to its normal
  // size.
  if (IsZoomed(window))
    ::ShowWindow(window, SW_SHOW);
  else if (IsIconic(window))
    ::ShowWindow(window, SW_RESTORE);
  else if (!IsWindowVisible(window))
    ::ShowWindow(window, SW_SHOWNORMAL);
  BringWindowToTop(window);
  return true;
}

bool WindowPane::ShowWithHost(WindowPane* host, int32_t) {
  hostPane_ = host;
  ::ShowWindow(Window(), IsZoomed(Window()) ? SW_SHOW : SW_SHOWNORMAL);
  BringWindowToTop(Window());
  return true;
}

// Runs nested loop rounds until TakeOffScreen clears onScreen_ or a quit is requested; a pane that
// is not on screen runs none. Each round starts with the contextual click flag cleared, so the
// caller's value is saved first and put back at the end. Keep Lock and Release paired on any new
// way out.
void WindowPane::RunModalLoop() {
  bool contextual = ContextualClick();
  Lock();
  while (onScreen_ && !QuitRequested()) {
    SetContextualClick(false);
    NestedLoopRound(true);
  }
  Release();
  SetContextualClick(contextual);
}

// Linear search that ignores case; `index` is written only on a match.
bool WindowPane::NamedValueIndex(const MORVstring& name, uint32_t* index) {
  for (uint32_t i = 0; i < namedValues_.Count(); ++i) {
    if (namedValues_[i].name.CompareNoCase(name) == 0) {
      *index = i;
      return true;
    }
  }
  return false;
}

// Names that differ only in case share one entry, which keeps its first spelling: setting "Zoom"
// to 1 and then "zoom" to 2 leaves "Zoom" with 2.
void WindowPane::SetNamedValue(MORVstring name, uint32_t value) {
  uint32_t index;
  if (NamedValueIndex(name, &index))
    namedValues_[index].value = value;
  else
    namedValues_.Append(NamedValue{name, value});
}

// An unknown name stores 0 in `value`, so only the result tells it from a stored 0.
bool WindowPane::GetNamedValue(MORVstring name, uint32_t* value) {
  uint32_t index;
  bool found = NamedValueIndex(name, &index);
  *value = found ? namedValues_[index].value : 0;
  return found;
}
