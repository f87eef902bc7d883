#include "app/menus/MenuOwnerDraw.h"

#include "app/menus/Win32MenuItemImp.h"
#include "app/win32/Win32Utilities.h"
#include "app/windows/WindowClasses.h"
#include "core/exceptions/Assert.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

HFONT MenuFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = IsWindowsVistaOrLater() ? 344 : 340;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    return CreateFontIndirectA(&metrics.lfMenuFont);
  }();
  return font;
}

void DrawText(HDC dc, RECT rect, const MORVstring& text, UINT format) {
  std::wstring wide = WideOf(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
}

void DrawIcon(const DRAWITEMSTRUCT* item, Win32MenuItemImp* imp, bool disabled) {
  RuntimeObject* picture = disabled ? imp->DisabledIcon() : imp->EnabledIcon();
  if (!QV_CHECK_TEXT(picture, disabled ? "mDisabledIcon" : "mEnabledIcon")) return;
  Drawable* image = PictureFieldsOf(picture)->image;
  if (!QV_CHECK_TEXT(image, disabled ? "mDisabledIcon->image" : "mEnabledIcon->image")) return;
  int32_t boxWidth = GetSystemMetrics(SM_CXMENUCHECK), boxHeight = GetSystemMetrics(SM_CYMENUCHECK);
  int32_t top = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - boxHeight) / 2;
  int32_t width = 0, height = 0;
  image->GetSize(&width, &height);
  Rect16 source = {0, 0, static_cast<int16_t>(height), static_cast<int16_t>(width)};
  Rect16 box = {static_cast<int16_t>(top), static_cast<int16_t>(item->rcItem.left),
                static_cast<int16_t>(top + boxHeight), static_cast<int16_t>(item->rcItem.left + boxWidth)};
  GDIGraphicsPort port(nullptr);
  port.SetSuppliedDC(item->hDC);
  image->CopyToPort(&port, source, box, PictureFieldsOf(picture)->transparent != 0);
}

}  // namespace

void DrawMenuItemText(HDC dc, const RECT& rect, const MORVstring& text, const MORVstring& shortcut,
                      COLORREF colour) {
  SetTextColor(dc, colour);
  DrawText(dc, rect, text, DT_SINGLELINE | DT_VCENTER);
  if (!shortcut.IsEmpty()) DrawText(dc, rect, shortcut, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

bool MeasureMenuItem(MEASUREITEMSTRUCT* item) {
  auto* imp = reinterpret_cast<Win32MenuItemImp*>(item->itemData);
  item->itemWidth = item->itemHeight = 0;
  if (!imp->Visible()) return true;
  if (imp->IsSeparator()) {
    item->itemHeight = GetSystemMetrics(SM_CYMENU) / 2;
    return true;
  }
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, MenuFont());
  RECT rect = {};
  std::wstring label = WideOf(imp->Label());
  DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &rect, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  int32_t height = rect.bottom - rect.top;
  item->itemHeight = height > GetSystemMetrics(SM_CYMENU) ? height : GetSystemMetrics(SM_CYMENU);
  item->itemWidth = rect.left + rect.right + 2 + GetSystemMetrics(SM_CXMENUCHECK);
  return true;
}

bool DrawMenuItem(DRAWITEMSTRUCT* item) {
  auto* imp = reinterpret_cast<Win32MenuItemImp*>(item->itemData);
  if (!imp->Visible()) return true;
  RECT rect = item->rcItem;
  FillRect(item->hDC, &rect, GetSysColorBrush(COLOR_MENU));
  if (imp->IsSeparator()) {
    rect.top += (rect.bottom - rect.top) / 2;
    DrawEdge(item->hDC, &rect, EDGE_ETCHED, BF_TOP);
    return true;
  }
  bool disabled = item->itemState & (ODS_GRAYED | ODS_DISABLED);
  bool selected = item->itemState & ODS_SELECTED;
  if (selected) FillRect(item->hDC, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
  if (imp->EnabledIcon()) DrawIcon(item, imp, disabled);
  int32_t check = GetSystemMetrics(SM_CXMENUCHECK);
  RECT text = {rect.left + 1 + check, rect.top, rect.right - check, rect.bottom};
  COLORREF colour = GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  SetBkMode(item->hDC, TRANSPARENT);
  MORVstring shortcut = imp->CanonicalShortcut();
  if (disabled && !selected) {
    RECT raised = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    DrawMenuItemText(item->hDC, raised, imp->Text(), shortcut, GetSysColor(COLOR_3DHILIGHT));
  }
  DrawMenuItemText(item->hDC, text, imp->Text(), shortcut, colour);
  return true;
}
