// The picture of a tab panel that DrawInto and printing draw: the tab
// control's themed parts, or its classic lines, and the captions.
#include <windows.h>
#include <commctrl.h>
#include <vsstyle.h>

#include <initializer_list>

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "controls/panels/TabPanel.h"
#include "graphics/port/GraphicsPort.h"

namespace {

struct Point {
  int32_t x, y;
};

// A line through the points, in the port's coordinates.
void Lines(GraphicsPort* port, int32_t colorIndex, std::initializer_list<Point> points) {
  port->SetForeColor(GetSysColor(colorIndex));
  const Point* point = points.begin();
  port->MoveTo(point->x, point->y);
  for (++point; point != points.end(); ++point) port->LineTo(point->x, point->y);
}

// What one tab's drawing needs: the pane's bounds, the tab's rectangle in the
// tab control and where it stands to the selected one.
struct TabPlace {
  int32_t L, T, R;
  int32_t l, rt, b;  // the tab's left, right and bottom in the control
  bool first;
  int32_t fromSelected;  // this tab's index less the selected one's
};

void DrawClassicSelectedTab(GraphicsPort* port, const TabPlace& t) {
  Lines(port, COLOR_BTNHIGHLIGHT, {{t.L + t.l, t.T + t.b}, {t.L + t.l, t.T + 2}, {t.L + t.l + 2, t.T}, {t.L + t.rt, t.T}});
  Lines(port, COLOR_BTNHIGHLIGHT, {{t.L + t.rt + 2, t.T + t.b}, {t.R, t.T + t.b}});
  Lines(port, COLOR_3DDKSHADOW, {{t.L + t.rt, t.T + 1}, {t.L + t.rt + 1, t.T + 2}, {t.L + t.rt + 1, t.T + t.b + 1}});
  Lines(port, COLOR_BTNSHADOW, {{t.L + t.rt, t.T + 2}, {t.L + t.rt, t.T + t.b + 1}});
  if (!t.first) Lines(port, COLOR_BTNHIGHLIGHT, {{t.L + t.l, t.T + t.b}, {t.L - 1, t.T + t.b}});
}

void DrawClassicTab(GraphicsPort* port, const TabPlace& t) {
  if (t.fromSelected == 1) {
    Lines(port, COLOR_BTNHIGHLIGHT, {{t.L + t.l + 2, t.T + 2}, {t.L + t.rt - 2, t.T + 2}});
  } else if (t.fromSelected == -1) {
    Lines(port, COLOR_BTNHIGHLIGHT,
          {{t.L + t.l, t.T + t.b}, {t.L + t.l, t.T + 4}, {t.L + t.l + 2, t.T + 2}, {t.L + t.rt, t.T + 2}});
    return;
  } else {
    Lines(port, COLOR_BTNHIGHLIGHT,
          {{t.L + t.l, t.T + t.b}, {t.L + t.l, t.T + 4}, {t.L + t.l + 2, t.T + 2}, {t.L + t.rt - 2, t.T + 2}});
  }
  Lines(port, COLOR_3DDKSHADOW, {{t.L + t.rt - 2, t.T + 3}, {t.L + t.rt - 1, t.T + 4}, {t.L + t.rt - 1, t.T + t.b}});
  Lines(port, COLOR_BTNSHADOW, {{t.L + t.rt - 2, t.T + 4}, {t.L + t.rt - 2, t.T + t.b}});
}

void DrawClassicFrame(GraphicsPort* port, const Rect16& b, int32_t row) {
  int32_t L = b.left, T = b.top, R = b.right, Bo = b.bottom;
  Lines(port, COLOR_BTNHIGHLIGHT, {{L, T + row}, {L, Bo}});
  Lines(port, COLOR_3DDKSHADOW, {{L, Bo - 1}, {R - 1, Bo - 1}, {R - 1, T + row - 1}});
  Lines(port, COLOR_BTNSHADOW, {{L + 1, Bo - 2}, {R - 2, Bo - 2}, {R - 2, T + row}});
}

// The themed selected tab stands 2 pixels higher and 1 lower; its bottom
// corners take the colour just above them.
void DrawThemedTab(HTHEME theme, HDC dc, RECT rect, bool selected) {
  const UxThemeBinding& ux = UxTheme();
  if (!ux.drawThemeBackground) return;
  if (!selected) {
    ux.drawThemeBackground(theme, dc, TABP_TABITEM, TIS_NORMAL, &rect, nullptr);
    return;
  }
  rect.top -= 2;
  rect.bottom += 1;
  ux.drawThemeBackground(theme, dc, TABP_TABITEM, TIS_SELECTED, &rect, nullptr);
  COLORREF corner = GetPixel(dc, rect.left, rect.bottom - 2);
  SetPixel(dc, rect.left, rect.bottom - 1, corner);
  SetPixel(dc, rect.right - 1, rect.bottom - 1, corner);
}

// The "Tab" theme of the window when visual styles draw and the port has a
// device context; nil otherwise.
HTHEME OpenTabTheme(HWND window, HDC dc) {
  const UxThemeBinding& ux = UxTheme();
  if (!dc || !Platform().visualStyles || !ux.openThemeData) return nullptr;
  return ux.openThemeData(window, L"Tab");
}

}  // namespace

void TabPanelPane::DrawNativeInto(GraphicsPort* port) {
  HDC dc = static_cast<HDC>(port->Handle(kHandleDC));
  HTHEME theme = OpenTabTheme(Window(), dc);
  PortColor saved = port->ForeColor();
  port->SetTextStyle(Style());
  int32_t h = port->TextHeight(), row = h + 7;
  const Rect16& bounds = Bounds();
  RECT r = {bounds.left - port->OriginX(), bounds.top - port->OriginY(), bounds.right - port->OriginX(),
            bounds.bottom - port->OriginY()};
  if (theme) {
    RECT page = {r.left, r.top + row, r.right, r.bottom};
    if (UxTheme().drawThemeBackground) UxTheme().drawThemeBackground(theme, dc, TABP_PANE, 0, &page, nullptr);
  } else {
    port->SetForeColor(GetSysColor(COLOR_BTNFACE));
    port->FillRect(bounds);
  }
  int32_t selected = Selection();
  for (int32_t i = 0, count = TabCount(); i < count; ++i) {
    port->SetForeColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT item = {};
    SendMessageW(Window(), TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item));
    int32_t left = i == selected && i == 0 ? 0 : item.left;
    TabPlace place = {bounds.left, bounds.top, bounds.right, left, item.right, item.bottom, i == 0, i - selected};
    if (theme)
      DrawThemedTab(theme, dc, RECT{left + r.left, item.top + r.top, item.right + r.left, item.bottom + r.top},
                    i == selected);
    else if (i == selected)
      DrawClassicSelectedTab(port, place);
    else
      DrawClassicTab(port, place);
    port->SetForeColor(GetSysColor(COLOR_BTNTEXT));
    int32_t top = bounds.top + (i == selected ? 3 : 5);
    port->DrawStringInRect(GetTabCaption(i), MakeRect16(top, bounds.left + left + 6, top + h, bounds.right), true,
                           kAlignLeft);
  }
  if (!theme) DrawClassicFrame(port, bounds, row);
  port->SetForeColor(saved);
  if (theme) CloseThemeDataOrOne(theme);
}
