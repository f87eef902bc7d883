#include "app/messages/WindowProcedures.h"

#include "app/messages/ModifierState.h"
#include "app/windows/WindowList.h"
#include "app/messages/WindowMessageHandler.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "controls/native/Win32Control.h"
#include "core/exceptions/Assert.h"
#include "core/objects/RuntimeObject.h"

namespace {

bool ReflectDrawItem(WPARAM wParam, DRAWITEMSTRUCT* item, LRESULT* result) {
  if (wParam == 0 && item->CtlType == ODT_MENU) {
    if (!QV_CHECK_TEXT(item->itemData, "item")) return false;
    return DrawOwnerDrawnMenuItem(item->itemData, item);
  }
  Win32Control* control = ControlOfWindow(item->hwndItem);
  if (!control) return false;
  control->OnDrawItem(item);
  *result = 1;
  return true;
}

bool ReflectMeasureItem(WPARAM wParam, MEASUREITEMSTRUCT* item) {
  if (wParam != 0 || item->CtlType != ODT_MENU) return false;
  if (!QV_CHECK_TEXT(item->itemData, "item")) return false;
  return MeasureOwnerDrawnMenuItem(item->itemData, item);
}

bool ReflectCommand(WPARAM wParam, LPARAM lParam) {
  if (!lParam) return MenuCommand(LOWORD(wParam));
  Win32Control* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
  if (!control) return false;
  UpdateModifierState();
  return control->OnCommand(HIWORD(wParam), LOWORD(wParam), lParam);
}

void ReflectScroll(UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Control* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
  if (!control) return;
  if (message == WM_HSCROLL)
    control->OnHScroll(LOWORD(wParam));
  else
    control->OnVScroll(LOWORD(wParam));
}

}  // namespace

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleWindowMessage(window, message, wParam, lParam, &result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PaneProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SubPane* pane = PaneOfWindow(window);
  LRESULT result = 0;
  if (pane && pane->PreTranslateMessage(window, message, wParam, lParam, &result)) return result;
  if (ReflectMessageToControl(window, message, wParam, lParam, &result)) return result;
  if (HandlePaneMessage(pane, window, message, wParam, lParam, &result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

bool ReflectMessageToControl(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_DRAWITEM:
      return ReflectDrawItem(wParam, reinterpret_cast<DRAWITEMSTRUCT*>(lParam), result);
    case WM_MEASUREITEM:
      return ReflectMeasureItem(wParam, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      Win32Control* control = header ? ControlOfWindow(header->hwndFrom) : nullptr;
      return control && control->OnNotify(header, result);
    }
    case WM_COMMAND:
      return ReflectCommand(wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
      ReflectScroll(message, wParam, lParam);
      return false;
    default:
      return false;
  }
}

bool MenuCommand(uint16_t commandId) {
  RuntimeObject* item = MenuItemForCommand(ForegroundWindowPane(), commandId);
  if (!item) return false;
  bool ran = RunEnabledMenuItem(item);
  RuntimeUnlockObject(item);
  return ran;
}

SubPane* PaneOfWindow(HWND window) {
  return window ? reinterpret_cast<SubPane*>(GetWindowLongPtrW(window, 0)) : nullptr;
}

WindowPane* WindowPaneOfWindow(HWND window) {
  SubPane* pane = PaneOfWindow(window);
  return pane && pane->IsWindow() ? static_cast<WindowPane*>(pane) : nullptr;
}

bool OfferCharacter(SubPane* pane, uint32_t character) {
  if (character < 256) return pane->KeyDown(character, 0, ModifierState());
  return pane->KeyDownUnicode(character, 0, ModifierState());
}

bool AnswerTextEntryColor(HWND control, HDC dc, LRESULT* result) {
  Win32Control* entry = ControlOfWindow(control);
  if (!entry || !entry->IsTextEntry()) return false;
  HBRUSH brush = entry->TextEntryColorBrush(dc);
  if (!brush) return false;
  *result = reinterpret_cast<LRESULT>(brush);
  return true;
}
