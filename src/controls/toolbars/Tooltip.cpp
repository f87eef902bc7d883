/*
 * Shows tooltips in two ways: one floating window placed at a given point and painted here, and a
 * native tooltip control tied to a pane. Both kinds of window are subclassed; a window property
 * leads from the handle back to the object, and messages not handled here go on to the former
 * procedure. ShowTooltip makes the floating one on first use and reuses it, while HideTooltip
 * deletes it. With auto-hide on, timers watch the cursor and hide the window some time after it
 * has moved.
 */
#include "controls/toolbars/Tooltip.h"

#include <windowsx.h>

#include <algorithm>
#include <new>
#include <string>

#include "app/panes/SubPane.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Assert.h"
#include "graphics/text/FontCache.h"
#include "graphics/text/TextStyle.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr char kInstanceProperty[] = "TooltipInstance";
constexpr DWORD kTooltipExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;
constexpr UINT kHideDelay = 500;
constexpr COLORREF kFill = RGB(255, 255, 225), kFrame = RGB(100, 100, 100);
constexpr UINT kPaneToolFlags = TTF_IDISHWND | TTF_SUBCLASS;

TooltipImpWin32* gFloating = nullptr;
POINT gShownAt = {};  // the cursor when the floating tooltip showed

TooltipImpWin32* InstanceOf(HWND window) {
  auto* imp = static_cast<TooltipImpWin32*>(GetPropA(window, kInstanceProperty));
  QV_CHECK_TEXT(imp, "imp");
  return imp;
}

HFONT SystemFont() {
  TextStyle style = PlainTextStyle("System", 0, kTextUnitDefault);
  return AcquireFontHandle(&style);
}

void CALLBACK HideLater(HWND window, UINT, UINT_PTR, DWORD) {
  if (TooltipImpWin32* imp = InstanceOf(window)) imp->HideTooltipWindow();
}

void PaintFloating(HWND window, TooltipImpWin32* imp) {
  RECT client;
  GetWindowRect(window, &client);
  OffsetRect(&client, -client.left, -client.top);
  HDC dc = GetDC(window);
  HBRUSH fill = CreateSolidBrush(kFill);
  FillRect(dc, &client, fill);
  DeleteObject(fill);
  HFONT font = SystemFont();
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkColor(dc, kFill);
  SetTextAlign(dc, 0);
  std::wstring text = WideOf(imp->Text());
  RECT area = {3, 3, client.right, client.bottom};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseFontHandle(font);
  HBRUSH frame = CreateSolidBrush(kFrame);
  FrameRect(dc, &client, frame);
  DeleteObject(frame);
  ReleaseDC(window, dc);
}

// The shown tooltip hides half a second to a second after the mouse leaves
// the point where it showed.
bool FloatingTimer(HWND window, UINT_PTR id, TooltipImpWin32* imp) {
  // Two timers share the window: the one checking the cursor has the window handle as its id, the
  // one that hides has the object's address and carries its own callback.
  if (id != reinterpret_cast<UINT_PTR>(window)) return false;
  KillTimer(window, id);
  POINT now;
  GetCursorPos(&now);
  // If the mouse leaves 700 ms after the showing, the check at about 1000 ms notices and the hide
  // follows at about 1500 ms, 800 ms after the move.
  if (now.x == gShownAt.x && now.y == gShownAt.y)
    SetTimer(window, id, kHideDelay, nullptr);
  else
    SetTimer(window, reinterpret_cast<UINT_PTR>(imp), kHideDelay, HideLater);
  return true;
}

LRESULT CALLBACK FloatingTooltipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TooltipImpWin32* imp = InstanceOf(window);
  if (!imp) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_SHOWWINDOW:
      if (wParam && imp->AutoHide()) {
        GetCursorPos(&gShownAt);
        SetTimer(window, reinterpret_cast<UINT_PTR>(window), kHideDelay, nullptr);
      }
      break;
    case WM_TIMER:
      if (FloatingTimer(window, wParam, imp)) return 0;
      break;
    case WM_MOUSEMOVE:
      if (imp->AutoHide()) {
        imp->HideTooltipWindow();
        return 0;
      }
      break;
    case WM_PAINT:
      // The window procedure below has no pane to paint, so nothing else
      // validates the window: unvalidated, paints would starve the timers.
      PaintFloating(window, imp);
      ValidateRect(window, nullptr);
      break;
  }
  return CallWindowProcW(imp->FormerProcedure(), window, message, wParam, lParam);
}

bool IsButtonMessage(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: case WM_MBUTTONDOWN: case WM_MBUTTONUP:
      return true;
  }
  return false;
}

// A click on the tooltip lands on the pane under it, at the same screen point.
LRESULT PassClickToPane(HWND window, TooltipImpWin32* imp, UINT message, WPARAM wParam, LPARAM lParam) {
  SubPane* pane = imp->Pane();
  HWND target = pane ? pane->GetNativeHandle() : nullptr;
  if (!QV_CHECK_TEXT(target, "pane")) return 0;
  POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(window, &point);
  ScreenToClient(target, &point);
  SendMessageW(target, message, wParam, MAKELPARAM(point.x, point.y));
  return 0;
}

LRESULT CALLBACK PaneTooltipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TooltipImpWin32* imp = InstanceOf(window);
  if (!imp) return DefWindowProcW(window, message, wParam, lParam);
  if (IsButtonMessage(message)) return PassClickToPane(window, imp, message, wParam, lParam);
  switch (message) {
    case WM_NOTIFY:
      // PaneTool names this very window as the tool's owner, so the control's notifications come
      // back here.
      if (reinterpret_cast<NMHDR*>(lParam)->code == static_cast<UINT>(TTN_SHOW)) {
        RECT place = imp->Placement();
        // Turns the wanted text position into the window's; the 1 returned below tells the control
        // to keep this place rather than its own.
        SendMessageW(window, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&place));
        SetWindowPos(window, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 1;
      }
      break;
    // The control's own timers stop here, as do mouse moves below, so its timing does not end the
    // tooltip.
    case WM_TIMER:
      UpdateWindow(window);
      return 0;
    case WM_MOUSEMOVE:
      return 0;
  }
  return CallWindowProcW(imp->FormerProcedure(), window, message, wParam, lParam);
}

}  // namespace

TooltipImpWin32::TooltipImpWin32(SubPane* pane) : Tooltip(pane) {
  WNDPROC procedure = pane ? PaneTooltipProc : FloatingTooltipProc;
  if (pane) {
    window_ = CreateWindowExW(kTooltipExStyle, TOOLTIPS_CLASSW, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, pane->GetNativeHandle(), nullptr, WindowInstance(),
                              nullptr);
    if (window_) {
      ::ShowWindow(window_, SW_HIDE);
      SendMessageW(window_, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    }
  } else {
    window_ = CreateWindowExW(kTooltipExStyle, kWindowClass, nullptr, WS_POPUP, 0, 0, 150, 30, GetActiveWindow(),
                              nullptr, WindowInstance(), nullptr);
  }
  if (!window_) return;
  // The property has to be there before the new procedure is, since that procedure looks the
  // object up on each message.
  SetPropA(window_, kInstanceProperty, this);
  formerProcedure_ =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

TooltipImpWin32::~TooltipImpWin32() {
  if (!window_) return;
  HideTooltipWindow();
  // The old procedure returns before the property goes, so the messages of DestroyWindow no longer
  // look for the object.
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formerProcedure_));
  RemovePropA(window_, kInstanceProperty);
  DestroyWindow(window_);
}

void TooltipImpWin32::ShowAt(int32_t x, int32_t y) {
  if (!window_) return;
  if (Pane())
    ShowOnPane(x, y);
  else
    ShowFloating(x, y);
}

// As wide as the widest line and as high as the lines, with a margin.
void TooltipImpWin32::ShowFloating(int32_t x, int32_t y) {
  // WM_SHOWWINDOW comes when the visibility changes, so a tooltip already showing is hidden first;
  // otherwise its cursor point and timer would not start afresh.
  HideTooltipWindow();
  std::wstring text = WideOf(Text());
  HDC dc = GetDC(window_);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  HFONT font = SystemFont();
  HGDIOBJ previous = SelectObject(dc, font);
  int32_t lines = 0, widest = 0;
  // Lines end at a carriage return, and the loop counts the breaks; the last line is added after
  // it. A text of two lines leaves the loop with 1 and ends with 2; an empty text counts as one
  // line.
  for (size_t start = 0;; ++lines) {
    size_t end = text.find(L'\r', start);
    size_t length = (end == std::wstring::npos ? text.size() : end) - start;
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(length), &size);
    widest = std::max<int32_t>(widest, size.cx);
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  ++lines;
  SelectObject(dc, previous);
  ReleaseFontHandle(font);
  ReleaseDC(window_, dc);
  // A widest line of 150 and 2 lines of height 16 give a window of 156 by 36.
  MoveWindow(window_, x, y, widest + 6, lines * metrics.tmHeight + 4, FALSE);
  ::ShowWindow(window_, SW_SHOWNOACTIVATE);
}

// Deleting and adding must name the tool by the same hwnd and uId, so both go through here. The
// uId is the pane's window, as TTF_IDISHWND requires.
TOOLINFOW TooltipImpWin32::PaneTool() {
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  tool.uFlags = kPaneToolFlags;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(Pane()->GetNativeHandle());
  return tool;
}

void TooltipImpWin32::ShowOnPane(int32_t x, int32_t y) {
  WindowPane* root = RootWindowPane(Pane());
  // The point is relative to the pane: x 5 in a pane at Left 20 becomes 25 in the window, and y
  // also gains the root's band height.
  POINT point = {x + Pane()->Left(), y + Pane()->Top() + (root ? root->BandHeight() : 0)};
  if (root) ClientToScreen(root->Window(), &point);
  placement_ = {point.x, point.y, 0, 0};
  std::wstring text = WideOf(Text());
  TOOLINFOW tool = PaneTool();
  tool.rect = placement_;
  tool.lpszText = text.data();
  // Removes the tool of an earlier showing, so the add brings in the new text.
  SendMessageW(window_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, 800);
  // The popup raises TTN_SHOW, where PaneTooltipProc moves the window to placement_, so that has
  // to be set before.
  SendMessageW(window_, TTM_POPUP, 0, 0);
}

void TooltipImpWin32::HideTooltipWindow() {
  if (!window_) return;
  if (Pane()) {
    TOOLINFOW tool = PaneTool();
    SendMessageW(window_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  ::ShowWindow(window_, SW_HIDE);
  // Either timer may be running, depending on whether the cursor has moved yet.
  KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
  KillTimer(window_, reinterpret_cast<UINT_PTR>(window_));
}

HWND FloatingTooltipWindow() { return gFloating ? gFloating->Window() : nullptr; }

QV_EXPORT void ShowTooltip(StringRecord* text, int32_t x, int32_t y, uint8_t autoHide) {
  if (!gFloating) gFloating = new (std::nothrow) TooltipImpWin32(nullptr);
  if (!gFloating) return;
  // Set before ShowAt, because the handling of WM_SHOWWINDOW reads it to decide on the timers.
  gFloating->SetAutoHide(autoHide != 0);
  gFloating->SetTooltipText(MORVstring(text));
  gFloating->ShowAt(x, y);
}

QV_EXPORT void HideTooltip() {
  if (!gFloating) return;
  gFloating->HideTooltipWindow();
  delete gFloating;
  gFloating = nullptr;
}
