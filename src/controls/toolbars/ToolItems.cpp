#include "controls/toolbars/ToolItems.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "graphics/text/FontCache.h"
#include "graphics/text/TextStyle.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr char kHostProperty[] = "TOOLCONTROLIMPWIN32";

// Command ids count up from 1; WM_COMMAND carries 16 bits, so past 0xFFFF
// the lowest free one is taken again.
constexpr int32_t kLastToolId = 0xFFFF;
int32_t gLastId = 0;
std::vector<bool> gLiveIds(kLastToolId + 1);

int32_t TakeToolId() {
  int32_t id = 0;
  if (gLastId < kLastToolId) {
    id = ++gLastId;
  } else {
    for (int32_t free = 1; free <= kLastToolId && !id; ++free)
      if (!gLiveIds[free]) id = free;
  }
  if (id) gLiveIds[id] = true;
  return id;
}

void ReleaseToolId(int32_t id) {
  if (id > 0 && id <= kLastToolId) gLiveIds[id] = false;
}

// The caption centred under the control: the client area in the button
// face, the text in the "System" font.
void PaintHost(HWND host, ToolControlItem* item) {
  RECT client;
  GetClientRect(host, &client);
  HDC dc = GetDC(host);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  SubPane* pane = item->HostedControlPane();
  if (!item->Caption().IsEmpty() && pane) {
    TextStyle style = PlainTextStyle("System", 0, kTextUnitDefault);
    HFONT font = AcquireFontHandle(&style);
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT text = client;
    text.top = client.bottom / 2 + 2 + pane->Height() / 2;
    std::wstring caption = WideOf(item->Caption());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, previous);
    ReleaseFontHandle(font);
  }
  ReleaseDC(host, dc);
}

LRESULT CALLBACK HostWindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* item = static_cast<ToolControlItem*>(GetPropA(host, kHostProperty));
  if (!item) return DefWindowProcW(host, message, wParam, lParam);
  if (message == WM_PAINT) PaintHost(host, item);
  return CallWindowProcW(item->HostFormerProcedure(), host, message, wParam, lParam);
}

}  // namespace

ToolItemImp::ToolItemImp(RuntimeObject* owner) : owner_(owner), id_(TakeToolId()) {}

ToolItemImp::~ToolItemImp() {
  RuntimeUnlockObject(tag_);
  ReleaseToolId(id_);
}

void ToolItemImp::SetTag(RuntimeObject* tag) {
  RuntimeLockObject(tag);
  RuntimeUnlockObject(tag_);
  tag_ = tag;
}

ToolButtonItem::~ToolButtonItem() {
  RuntimeUnlockObject(icon_);
  RuntimeUnlockObject(menu_);
}

bool ToolButtonItem::IsSpacer() const { return style_ == kSpacerToolButton || style_ == kFlexibleSpacerToolButton; }

BYTE ToolButtonItem::NativeStyle() const {
  switch (style_) {
    case kSeparatorToolButton: return BTNS_SEP;
    case kToggleToolButton: return BTNS_CHECK;
    case kWholeDropDownToolButton: return BTNS_WHOLEDROPDOWN;
    case kDropDownToolButton: return BTNS_DROPDOWN;
    default: return BTNS_AUTOSIZE;
  }
}

void ToolButtonItem::SetIcon(RuntimeObject* icon) {
  RuntimeLockObject(icon);
  RuntimeUnlockObject(icon_);
  icon_ = icon;
}

void ToolButtonItem::SetDropDownMenu(RuntimeObject* menu) {
  RuntimeLockObject(menu);
  RuntimeUnlockObject(menu_);
  menu_ = menu;
}

ToolControlItem::~ToolControlItem() { DestroyHost(); }

SubPane* ToolControlItem::HostedControlPane() const { return ControlPane(control_); }

void ToolControlItem::SetHostedControl(RuntimeObject* control) {
  control_ = control;
  DestroyHost();
  SubPane* pane = HostedControlPane();
  WindowPane* root = pane ? RootWindowPane(pane) : nullptr;
  if (!pane || !pane->Window() || !root) return;
  host_ = CreateWindowExW(WS_EX_TRANSPARENT, L"QV_CanvasPane", L"", WS_CHILD, 0, 0, 0, 0, root->Window(), nullptr,
                          WindowInstance(), nullptr);
  if (!host_) return;
  ::SetParent(pane->Window(), host_);
  MoveWindow(pane->Window(), 0, 0, pane->Width(), pane->Height(), TRUE);
  SetPropA(host_, kHostProperty, this);
  hostProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HostWindowProc)));
}

void ToolControlItem::DestroyHost() {
  if (!host_) return;
  SubPane* pane = HostedControlPane();
  WindowPane* root = pane ? RootWindowPane(pane) : nullptr;
  if (pane && pane->Window() && root && ::GetParent(pane->Window()) == host_) {
    ::ShowWindow(pane->Window(), SW_HIDE);
    ::SetParent(pane->Window(), root->Window());
  }
  RemovePropA(host_, kHostProperty);
  SetWindowLongPtrW(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hostProcedure_));
  DestroyWindow(host_);
  host_ = nullptr;
}

void ToolControlItem::HideHost() {
  if (host_) ::ShowWindow(host_, SW_HIDE);
}

void ToolControlItem::AttachToToolbar(HWND toolbar) {
  SubPane* pane = HostedControlPane();
  RECT slot = {};
  if (!host_ || !pane || !SendMessageW(toolbar, TB_GETRECT, Id(), reinterpret_cast<LPARAM>(&slot))) return;
  ::SetParent(host_, toolbar);
  int32_t height = std::max<int32_t>(pane->Height(), slot.bottom - slot.top);
  SendMessageW(toolbar, TB_SETBUTTONSIZE, Id(), MAKELPARAM(slot.right - slot.left, height));
  SendMessageW(toolbar, TB_GETRECT, Id(), reinterpret_cast<LPARAM>(&slot));
  MoveWindow(host_, slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top, TRUE);
  int32_t y = (slot.bottom - slot.top - pane->Height()) / 2;
  MoveWindow(pane->Window(), 0, y, pane->Width(), pane->Height(), TRUE);
  WindowPane* root = RootWindowPane(pane);
  int32_t top = y - (root ? root->BandHeight() : 0);
  pane->AdoptBounds(MakeRect16(top, 0, top + pane->Height(), pane->Width()));
  ::ShowWindow(host_, SW_SHOW);
}
