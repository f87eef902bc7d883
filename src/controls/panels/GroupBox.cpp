#include "controls/panels/GroupBox.h"

#include <vsstyle.h>
#include <vssym32.h>

#include <initializer_list>

#include "app/panes/PaneHandlers.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/panels/NativeChildColor.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

EventNameBinding gGroupBoxEvents[] = {{"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
static_assert(sizeof gGroupBoxEvents / sizeof gGroupBoxEvents[0] == static_cast<size_t>(GroupBoxEvent::Count));
ClassRef gGroupBoxClass;

// The frame's top line leaves a gap for the caption: it stops 7 pixels in
// and starts again 11 pixels after the caption's start; the caption itself
// begins 9 pixels in.
constexpr int32_t kGapStart = 7, kGapEnd = 11, kCaptionLeft = 9;
// The frame pixels a resize redraws inside the old edges.
constexpr int32_t kFrameWidth = 2;

struct Point {
  int32_t x, y;
};

void Lines(GraphicsPort* port, int32_t colorIndex, std::initializer_list<Point> points) {
  port->SetForeColor(GetSysColor(colorIndex));
  const Point* point = points.begin();
  port->MoveTo(point->x, point->y);
  for (++point; point != points.end(); ++point) port->LineTo(point->x, point->y);
}

}  // namespace

ClassRef* GroupBoxClassRef() { return BindFrameworkClassRef(&gGroupBoxClass, "GroupBox", gGroupBoxEvents); }

GroupBoxPane::GroupBoxPane(RuntimeObject* control, SubPane* parent, int32_t panelIndex, const MORVstring& caption,
                           const TextStyle& style, PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(style, parent, true, panelIndex, caption, "BUTTON", BS_GROUPBOX, 0, true, topLeft, bottomRight),
      control_(control) {
  SetClaimsMouseDown(false);
}

void* GroupBoxPane::Handler(GroupBoxEvent event) {
  GroupBoxClassRef();
  return control_ ? HandlerOfBinding(control_, gGroupBoxEvents[static_cast<int32_t>(event)]) : nullptr;
}

bool GroupBoxPane::MouseDown(int32_t x, int32_t y, uint16_t) {
  return AskMouseDownLocked(this, Handler(GroupBoxEvent::MouseDown), control_, x - Left(), y - Top());
}

void GroupBoxPane::MouseDrag(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(GroupBoxEvent::MouseDrag), control_, x - Left(), y - Top());
}

void GroupBoxPane::MouseUp(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(GroupBoxEvent::MouseUp), control_, x - Left(), y - Top());
}

void GroupBoxPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  Rect16 old = Bounds();
  SetBounds(rect, false);
  LayoutLockedChildren(this, live);
  if (!IsVisible()) return;
  WindowPane* root = RootWindowPane(this);
  if (rect.left != old.left || rect.top != old.top) {
    if (root) root->InvalidateRect(&rect, true);
    return;
  }
  InvalidateResizeEdges(old, rect);
  if (Platform().visualStyles) RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// The strips between the old and the new right and bottom edges, with the
// old frame lines inside them.
void GroupBoxPane::InvalidateResizeEdges(const Rect16& old, const Rect16& n) {
  WindowPane* root = RootWindowPane(this);
  if (!root) return;
  int32_t dw = int32_t{n.right} - old.right, dh = int32_t{n.bottom} - old.bottom;
  auto invalidate = [root](Rect16 strip) { root->InvalidateRect(&strip, true); };
  if (dw) {
    Rect16 strip = dw < 0 ? MakeRect16(n.top, n.right, n.bottom, n.right - dw)
                          : MakeRect16(n.top, n.right - dw - kFrameWidth, n.bottom, n.right);
    invalidate(strip);
    Rect16 second = dw > 0 ? strip : MakeRect16(n.top, n.right - kFrameWidth, n.bottom, n.right - dw);
    if (dh > 0) second.top = Narrow16(n.top - dh);
    if (dh < 0) second.bottom = Narrow16(n.bottom - dh);
    invalidate(second);
  }
  if (dh) {
    Rect16 strip = dh < 0 ? MakeRect16(n.bottom, n.left, n.bottom - dh, n.right)
                          : MakeRect16(n.bottom - dh - kFrameWidth, n.left, n.bottom, n.right);
    if (dw < 0) strip.right = Narrow16(n.right - dw);
    invalidate(strip);
    if (dh < 0) invalidate(MakeRect16(n.bottom - kFrameWidth, n.left, n.bottom - dh, n.right));
  }
}

LRESULT GroupBoxPane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT brush = 0;
  if (AnswerNativeChildColor(this, message, wParam, lParam, &brush)) return brush;
  return Win32Control::HandleMessage(message, wParam, lParam);
}

void GroupBoxPane::DrawNativeInto(GraphicsPort* port) {
  const UxThemeBinding& ux = UxTheme();
  HTHEME theme = Platform().visualStyles && ux.openThemeData ? ux.openThemeData(Window(), L"Button") : nullptr;
  if (theme) {
    DrawThemed(port, theme);
    CloseThemeDataOrOne(theme);
  } else {
    DrawClassic(port);
  }
}

// Drawn off screen at the pane's size, then copied over the pane's bounds.
void GroupBoxPane::DrawThemed(GraphicsPort* port, HTHEME theme) {
  Drawable* surface = NewDrawableBitmap(24, Width(), Height());
  GraphicsPort* own = surface ? surface->NewGraphicsPort() : nullptr;
  HDC dc = own ? static_cast<HDC>(own->Handle(kHandleDC)) : nullptr;
  if (dc) {
    const UxThemeBinding& ux = UxTheme();
    MORVstring caption = GetCaption();
    own->SetTextStyle(Style());
    int32_t h = own->TextHeight();
    RECT frame = {0, h / 2, Width(), Height()};
    if (ux.drawThemeBackground)
      ux.drawThemeBackground(theme, dc, BP_GROUPBOX, IsEnabled() ? GBS_NORMAL : GBS_DISABLED, &frame, nullptr);
    own->SetForeColor(RGB(255, 255, 255));
    own->FillRect(MakeRect16(0, kGapStart, h, static_cast<int32_t>(own->StringWidth(caption, false) + kGapEnd)));
    COLORREF text = RGB(0, 0, 0);
    if (ux.getThemeColor) ux.getThemeColor(theme, BP_GROUPBOX, 0, TMT_TEXTCOLOR, &text);
    own->SetForeColor(text);
    own->DrawStringInRect(caption, MakeRect16(0, kCaptionLeft, h, Width()), true, kAlignLeft);
    const Rect16& b = Bounds();
    port->DrawPicture(b.left, b.top, Width(), Height(), surface, 0, 0, Width(), Height(), false);
  }
  if (own) own->Release();
  if (surface) surface->DropUse();
}

void GroupBoxPane::DrawClassic(GraphicsPort* port) {
  MORVstring caption = GetCaption();
  PortColor saved = port->ForeColor();
  port->SetTextStyle(Style());
  int32_t h = port->TextHeight(), w = static_cast<int32_t>(port->StringWidth(caption, false));
  const Rect16& b = Bounds();
  int32_t left = b.left, top = b.top, right = b.right, bottom = b.bottom, line = top + h / 2;
  Lines(port, COLOR_BTNSHADOW,
        {{left + kGapStart, line}, {left, line}, {left, bottom - 2}, {right - 2, bottom - 2}, {right - 2, line},
         {left + kGapEnd + w, line}});
  Lines(port, COLOR_BTNHIGHLIGHT, {{left + kGapStart, line + 1}, {left + 1, line + 1}, {left + 1, bottom - 2}});
  Lines(port, COLOR_BTNHIGHLIGHT, {{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, line}});
  Lines(port, COLOR_BTNHIGHLIGHT, {{right - 3, line + 1}, {left + kGapEnd + w, line + 1}});
  port->SetForeColor(GetSysColor(COLOR_BTNTEXT));
  port->DrawStringInRect(caption, MakeRect16(top, left + kCaptionLeft, top + h, right), true, kAlignLeft);
  port->SetForeColor(saved);
}

namespace {

// Start-up binds the class by name.
FrameworkClassRow gGroupBoxRow{"GroupBox", GroupBoxClassRef};

}  // namespace
