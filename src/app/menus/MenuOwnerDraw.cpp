#include "app/menus/MenuOwnerDraw.h"

#include <cstddef>

#include "app/menus/Win32MenuItemImp.h"
#include "core/exceptions/Assert.h"
#include "core/win32/Win32Platform.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "strings/encodings/WideText.h"

namespace {

HFONT MenuFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSA metrics = {};
    // Before Vista the record ends before iPaddedBorderWidth, and a longer one is refused.
    metrics.cbSize = IsWindowsVistaOrLater() ? sizeof metrics : offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    return CreateFontIndirectA(&metrics.lfMenuFont);
  }();
  return font;
}

void DrawText(HDC dc, RECT rect, const MORVstring& text, UINT format) {
  std::wstring wide = WideOf(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
}

// The icon box at the left of the entry, centred on its height.
RECT IconBox(const RECT& item) {
  int32_t width = GetSystemMetrics(SM_CXMENUCHECK), height = GetSystemMetrics(SM_CYMENUCHECK);
  int32_t top = item.top + (item.bottom - item.top - height) / 2;
  return {item.left, top, item.left + width, top + height};
}

void DrawIcon(const DRAWITEMSTRUCT* item, Win32MenuItemImp* imp, bool disabled) {
  RuntimeObject* picture = disabled ? imp->DisabledIcon() : imp->EnabledIcon();
  if (!QV_CHECK_TEXT(picture, disabled ? "mDisabledIcon" : "mEnabledIcon")) return;
  Drawable* image = PictureFieldsOf(picture)->image;
  if (!QV_CHECK_TEXT(image, disabled ? "mDisabledIcon->image" : "mEnabledIcon->image")) return;
  int32_t width = 0, height = 0;
  image->GetSize(&width, &height);
  Rect16 source = {0, 0, static_cast<int16_t>(height), static_cast<int16_t>(width)};
  RECT icon = IconBox(item->rcItem);
  Rect16 box = {static_cast<int16_t>(icon.top), static_cast<int16_t>(icon.left),
                static_cast<int16_t>(icon.bottom), static_cast<int16_t>(icon.right)};
  GDIGraphicsPort port(nullptr);
  port.SetSuppliedDC(item->hDC);
  image->CopyToPort(&port, source, box, PictureFieldsOf(picture)->transparent != 0);
}

// The system's check glyph in the colour of the entry's text: the glyph is
// drawn black on white into a monochrome bitmap, and the ROP paints the brush
// where the glyph is black and keeps the entry where it is white.
void DrawCheckMark(HDC dc, const RECT& box, COLORREF colour) {
  int32_t width = box.right - box.left, height = box.bottom - box.top;
  HDC glyph = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateBitmap(width, height, 1, 1, nullptr);
  HGDIOBJ previousBitmap = SelectObject(glyph, bitmap);
  RECT whole = {0, 0, width, height};
  DrawFrameControl(glyph, &whole, DFC_MENU, DFCS_MENUCHECK);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ previousBrush = SelectObject(dc, brush);
  COLORREF text = SetTextColor(dc, RGB(0, 0, 0)), back = SetBkColor(dc, RGB(255, 255, 255));
  constexpr DWORD kPaintBrushWhereSourceIsBlack = 0x00B8074A;
  BitBlt(dc, box.left, box.top, width, height, glyph, 0, 0, kPaintBrushWhereSourceIsBlack);
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  SelectObject(dc, previousBrush);
  DeleteObject(brush);
  SelectObject(glyph, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(glyph);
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
  COLORREF colour = GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  // A checked entry shows the check in the icon box; one with an icon shows
  // the icon in a sunken box instead.
  bool checked = item->itemState & ODS_CHECKED;
  RECT box = IconBox(rect);
  if (imp->EnabledIcon()) DrawIcon(item, imp, disabled);
  if (checked && imp->EnabledIcon())
    DrawEdge(item->hDC, &box, BDR_SUNKENOUTER, BF_RECT);
  else if (checked)
    DrawCheckMark(item->hDC, box, colour);
  int32_t check = GetSystemMetrics(SM_CXMENUCHECK);
  RECT text = {rect.left + 1 + check, rect.top, rect.right - check, rect.bottom};
  SetBkMode(item->hDC, TRANSPARENT);
  MORVstring shortcut = imp->CanonicalShortcut();
  if (disabled && !selected) {
    RECT raised = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    DrawMenuItemText(item->hDC, raised, imp->Text(), shortcut, GetSysColor(COLOR_3DHILIGHT));
  }
  DrawMenuItemText(item->hDC, text, imp->Text(), shortcut, colour);
  return true;
}
