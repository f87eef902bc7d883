#include "controls/panels/TabPanel.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/keyboard/KeyTranslation.h"
#include "app/loop/Focus.h"
#include "app/panes/PaneHandlers.h"
#include "app/panes/PaneHold.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "controls/panels/NativeChildColor.h"
#include "controls/panels/PagePanel.h"
#include "controls/panels/PanelPages.h"
#include "controls/panels/PanelStrips.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/port/GraphicsPort.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/WideText.h"

namespace {

EventNameBinding gTabPanelEvents[] = {
    {"GotFocus", 0}, {"LostFocus", 0}, {"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0},
};
static_assert(sizeof gTabPanelEvents / sizeof gTabPanelEvents[0] == static_cast<size_t>(TabPanelEvent::Count));
ClassRef gTabPanelClass;

// The room each side of an edge that a moved tab control repaints.
constexpr int32_t kEdgeWidening = 4;
// The caption buffer of TCM_GETITEMW, in UTF-16 units.
constexpr int32_t kCaptionUnits = 1024;
// The tab row is the text height and this much.
constexpr int32_t kTabRowMargin = 7;

uint32_t TabShortcutKind(int32_t index) { return kShortcutTab | static_cast<uint32_t>(index) << 16; }

}  // namespace

ClassRef* TabPanelClassRef() { return BindFrameworkClassRef(&gTabPanelClass, "TabPanel", gTabPanelEvents); }

void* TabPanelEventHandler(RuntimeObject* panel, TabPanelEvent event) {
  TabPanelClassRef();
  return HandlerOfBinding(panel, gTabPanelEvents[static_cast<int32_t>(event)]);
}

bool IsTabPanelControl(RuntimeObject* object) { return object && ClassRefIsa(object, TabPanelClassRef()); }

TabPanelPane* TabPaneOf(RuntimeObject* panel) {
  return IsTabPanelControl(panel) ? static_cast<TabPanelPane*>(ControlPane(panel)) : nullptr;
}

// The listener.

void TabPanelListener::Change(SubPane* pane) {
  pane->SetParentVisible(pane->IsVisible());
  FirePagePanelChange(control_);
}

void TabPanelListener::GotFocus(SubPane* pane) {
  if (void* handler = TabPanelEventHandler(control_, TabPanelEvent::GotFocus))
    ClosedAround(pane, [&] { CallHandler(handler, control_); });
}

void TabPanelListener::LostFocus(SubPane* pane) {
  if (void* handler = TabPanelEventHandler(control_, TabPanelEvent::LostFocus))
    ClosedAround(pane, [&] { CallHandler(handler, control_); });
}

bool TabPanelListener::MouseDown(SubPane* pane, int32_t x, int32_t y, uint16_t) {
  return AskMouseDownLocked(pane, TabPanelEventHandler(control_, TabPanelEvent::MouseDown), control_,
                            x - pane->Left(), y - pane->Top());
}

// The pane.

TabPanelPane::TabPanelPane(TabPanelListener* listener, RuntimeObject* control, SubPane* parent, int32_t panelIndex,
                           const TextStyle& style, PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(style, parent, true, panelIndex, MORVstring(), WC_TABCONTROLA, 0, 0, true, topLeft,
                   bottomRight),
      listener_(listener),
      control_(control) {}

TabPanelPane::~TabPanelPane() {
  for (int32_t i = 0; i < mnemonicSlots_; ++i)
    RemoveShortcut(TabShortcutKind(i), reinterpret_cast<uint32_t>(Window()), 0);
}

bool TabPanelPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (listener_ && listener_->MouseDown(this, x, y, modifiers)) return true;
  return Win32Control::MouseDown(x, y, modifiers);
}

void TabPanelPane::MouseDrag(int32_t x, int32_t y) {
  CallMouseLocked(this, TabPanelEventHandler(control_, TabPanelEvent::MouseDrag), control_, x - Left(), y - Top());
}

void TabPanelPane::MouseUp(int32_t x, int32_t y) {
  CallMouseLocked(this, TabPanelEventHandler(control_, TabPanelEvent::MouseUp), control_, x - Left(), y - Top());
}

void TabPanelPane::LostFocus() {
  if (listener_ && !Closing()) listener_->LostFocus(this);
}

void TabPanelPane::GotFocus() {
  if (listener_ && !Closing()) listener_->GotFocus(this);
}

// A windowless child drawing into the tab control shows with it; the others
// only on their tab.
void TabPanelPane::SetParentVisible(bool visible) {
  int32_t page = Selection() + 1;
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    bool drawsIntoTabs = child->GetNativeHandle() == Window();
    child->SetParentVisible(drawsIntoTabs ? visible : visible && child->PanelIndex() == page);
  }
  StoreParentVisible(visible);
}

void TabPanelPane::ShowWindow(bool show) {
  if (show) SetParentVisible(ParentVisibleFlag());
  Win32Control::ShowWindow(show);
}

void TabPanelPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  Rect16 old = Bounds();
  SetBounds(rect, false);
  LayoutLockedChildren(this, live);
  if (!IsVisible()) return;
  InvalidateEdges(old, rect);
  if (rect.left != old.left || rect.top != old.top) InvalidateRgn(Window(), nullptr, FALSE);
}

// The page panel's strips, widened across the edges and shared out between
// the window behind and the tab control.
void TabPanelPane::InvalidateEdges(const Rect16& old, const Rect16& now) {
  WindowPane* root = RootWindowPane(this);
  if (!root) return;
  PanelMove move = PanelMoveOf(old, now);
  if (move.dw) {
    Rect16 strip = RightEdgeStrip(move), widened = WidenAcross(strip, kEdgeWidening);
    if (move.dw < 0) root->InvalidateRect(&widened, true);
    else InvalidateRect(&widened, true);
    if (move.dw < 0 || !move.leftChanged) {
      Rect16 second = ReachOldHeight(move.dw < 0 ? strip : widened, move);
      root->InvalidateRect(&second, true);
    }
  }
  if (move.dh) {
    Rect16 strip = BottomEdgeStrip(move, kEdgeWidening);
    root->InvalidateRect(&strip, true);
    if (SecondBottomStrip(move, &strip)) InvalidateRect(&strip, true);
  }
}

bool TabPanelPane::OnNotify(NMHDR* header, LRESULT*) {
  if (header->code == static_cast<UINT>(TCN_SELCHANGE) && listener_) listener_->Change(this);
  return false;
}

// The tab control is the parent window of the native controls on its pages:
// their colour requests come here rather than to a pane window.
LRESULT TabPanelPane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT brush = 0;
  if (AnswerNativeChildColor(this, message, wParam, lParam, &brush)) return brush;
  return Win32Control::HandleMessage(message, wParam, lParam);
}

// Tabs.

int32_t TabPanelPane::TabCount() { return static_cast<int32_t>(SendMessageW(Window(), TCM_GETITEMCOUNT, 0, 0)); }

int32_t TabPanelPane::Selection() { return static_cast<int32_t>(SendMessageW(Window(), TCM_GETCURSEL, 0, 0)); }

void TabPanelPane::Select(int32_t index) {
  SendMessageW(Window(), TCM_SETCURSEL, index, 0);
  if (listener_) listener_->Change(this);
}

void TabPanelPane::AppendTab(const MORVstring& caption) {
  int32_t index = TabCount();
  TCITEMW empty = {};
  SendMessageW(Window(), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&empty));
  SetTabCaption(index, caption);
}

void TabPanelPane::SetTabCaption(int32_t index, const MORVstring& caption) {
  if (index < 0 || index >= TabCount()) return;
  std::wstring text = WideOf(caption);
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  SendMessageW(Window(), TCM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
  ::InvalidateRect(Window(), nullptr, FALSE);
  RegisterMnemonic(index, caption);
}

MORVstring TabPanelPane::GetTabCaption(int32_t index) {
  if (index < 0 || index >= TabCount()) return MORVstring();
  std::vector<wchar_t> buffer(kCaptionUnits, L'\0');
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = buffer.data();
  item.cchTextMax = kCaptionUnits;
  SendMessageW(Window(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
  // The control may answer with a text of its own instead of filling ours.
  const wchar_t* text = item.pszText ? item.pszText : buffer.data();
  MORVstring wide;
  wide.AssignUtf16(reinterpret_cast<const uint16_t*>(text), static_cast<uint32_t>(wcsnlen(text, kCaptionUnits - 1)));
  return ConvertStringEncoding(kEncodingUTF8, wide);
}

void TabPanelPane::RegisterMnemonic(int32_t index, const MORVstring& caption) {
  uint32_t target = reinterpret_cast<uint32_t>(Window());
  RemoveShortcut(TabShortcutKind(index), target, 0);
  char key = MnemonicKey(ConvertStringEncoding(kEncodingUTF8, caption));
  if (!key) return;
  char text[] = {'A', 'l', 't', '+', key, '\0'};
  AddShortcut(TabShortcutKind(index), target, 0, MORVstring(text, kEncodingUTF8));
  if (index >= mnemonicSlots_) mnemonicSlots_ = index + 1;
}

void TabPanelPane::RefreshMnemonicsFrom(int32_t index) {
  int32_t count = TabCount();
  for (int32_t i = index; i < count; ++i) RegisterMnemonic(i, GetTabCaption(i));
  for (int32_t i = count; i < mnemonicSlots_; ++i)
    RemoveShortcut(TabShortcutKind(i), reinterpret_cast<uint32_t>(Window()), 0);
  if (mnemonicSlots_ > count) mnemonicSlots_ = count;
}

void TabPanelPane::InsertTab(int32_t index, const MORVstring& caption) {
  AppendTab(caption);
  int32_t count = TabCount();
  if (index < 0 || index > count) return;
  for (int32_t i = count - 1; i > index; --i) SetTabCaption(i, GetTabCaption(i - 1));
  SetTabCaption(index, caption);
  Redraw(nullptr, true);
  ShiftChildPages(this, index, 1);
  if (Selection() == index) SetParentVisible(IsVisible());
}

// The tab that moves into a removed selected tab's place is selected; after
// the last one, the one before it.
void TabPanelPane::RemoveTab(int32_t index) {
  CloseChildrenOfPage(this, index + 1);
  int32_t selected = Selection();
  SendMessageW(Window(), TCM_DELETEITEM, index, 0);
  ShiftChildPages(this, index, -1);
  int32_t count = TabCount();
  if (count > 0 && index == selected) {
    SetParentVisible(IsVisible());
    Select(index < count ? index : count - 1);
  }
  RefreshMnemonicsFrom(index);
}

int32_t TabPanelPane::TabRowHeight() {
  GraphicsPort* port = NewGraphicsPort();
  if (!port) return kTabRowMargin;
  port->SetTextStyle(Style());
  int32_t height = port->TextHeight() + kTabRowMargin;
  port->Release();
  return height;
}

int32_t TabPanelPane::TabClickedOn(int32_t x, int32_t y) {
  if (y > TabRowHeight()) return -1;
  int32_t position = 0;
  for (int32_t i = 0, count = TabCount(); i < count; ++i) {
    RECT r = {};
    SendMessageW(Window(), TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    int32_t width = r.left > 0 ? r.right - r.left : r.right > 0 ? r.right : 0;
    if (position < x && x < position + width) return i;
    position += width;
  }
  return -1;
}

namespace {

// Start-up binds the class by name.
FrameworkClassRow gTabPanelRow{"TabPanel", TabPanelClassRef};

}  // namespace
