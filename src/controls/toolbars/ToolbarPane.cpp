/*
 * Drives the native Win32 toolbar behind a Toolbar object, keeping a list of items that includes
 * spacers and matching it to native buttons found by command id. After construction the pane needs
 * a parent and then JoinWindow before items go in, since that call prepares the bar for its
 * buttons. Each inserted button or control resizes the bar, may push the window's content down,
 * and refreshes the tooltips. Clicks come back through OnCommand and OnNotify, which turn the id
 * into an item and call the toolbar's handler. The items belong to their ToolItem objects, so the
 * pane neither counts nor deletes them.
 */
#include <algorithm>

#include "app/menus/MenuItemExports.h"
#include "core/objects/FrameworkClasses.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/panes/PaneHold.h"
#include "controls/toolbars/Toolbar.h"
#include "controls/toolbars/ToolItems.h"
#include "core/exceptions/Assert.h"
#include "graphics/pictures/Picture.h"
#include "graphics/pictures/PictureIcons.h"
#include "strings/encodings/WideText.h"

namespace {

// The order has to match ToolbarEvent, whose values index this table; the assertion below checks
// only the count.
EventNameBinding gToolbarEvents[] = {{"Action", 0}, {"DropDownMenuAction", 0}};
static_assert(sizeof gToolbarEvents / sizeof gToolbarEvents[0] == static_cast<size_t>(ToolbarEvent::Count));
ClassRef gToolbarClass, gToolButtonClass, gToolControlClass;

constexpr uint32_t kToolbarStyle = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | 0x10;
constexpr int32_t kPadding = 10;

void* ToolbarHandler(RuntimeObject* toolbar, ToolbarEvent event) {
  // Called for its effect: the events must be bound before a handler is looked up.
  ToolbarClassRef();
  return toolbar ? HandlerOfBinding(toolbar, gToolbarEvents[static_cast<int32_t>(event)]) : nullptr;
}

// The icon at `width` by `height`, alpha kept: a bitmap for the caller.
HBITMAP StretchedBitmap(HBITMAP source, int32_t width, int32_t height) {
  BITMAP info = {};
  GetObjectW(source, sizeof info, &info);
  BITMAPINFO header = {};
  header.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP target = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!target) return nullptr;
  HDC from = CreateCompatibleDC(nullptr), to = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFrom = SelectObject(from, source), oldTo = SelectObject(to, target);
  SetStretchBltMode(to, COLORONCOLOR);
  StretchBlt(to, 0, 0, width, height, from, 0, 0, info.bmWidth, std::abs(info.bmHeight), SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  return target;
}

std::wstring Caption16(ToolItemImp* item) { return WideOf(item->Caption()); }

}  // namespace

ClassRef* ToolbarClassRef() { return BindFrameworkClassRef(&gToolbarClass, "Toolbar", gToolbarEvents); }
ClassRef* ToolButtonClassRef() { return BindFrameworkClassRef(&gToolButtonClass, "ToolButton", nullptr, 0); }
ClassRef* ToolControlClassRef() { return BindFrameworkClassRef(&gToolControlClass, "_ToolControl", nullptr, 0); }

ToolbarPane::ToolbarPane(RuntimeObject* toolbar, SubPane* contentPane, int32_t panelIndex, const Rect16& b)
    : Win32Control(contentPane, true, panelIndex, MORVstring(), TOOLBARCLASSNAMEA, kToolbarStyle, 0, false,
                   PackPoint(b.top, b.left), PackPoint(b.bottom, b.right)),
      toolbar_(toolbar) {}

void ToolbarPane::JoinWindow() {
  if (WindowPane* root = RootWindowPane(this)) root->Toolbars().Append(this);
  HWND bar = Window();
  if (!bar) return;
  // The bar needs the structure size before its first button.
  SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(bar, CCM_SETUNICODEFORMAT, TRUE, 0);
  SendMessageW(bar, TB_SETPADDING, 0, MAKELPARAM(kPadding, kPadding));
  // With this style a drop-down button has a separate arrow: the arrow sends TBN_DROPDOWN, the
  // button itself an ordinary command.
  SendMessageW(bar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  // Top is used for the bottom as well, which makes the kept height 0. A native bar 38 pixels high
  // then counts as a change in LayoutToolbar, and the window lays out its content.
  StoreBounds(MakeRect16(Top(), Left(), Top(), Bounds().right));
  LayoutToolbar();
}

ToolbarPane::~ToolbarPane() {
  // The native bar does not destroy an image list it was given.
  if (images_) ImageList_Destroy(images_);
}

// The bar's own rectangle is the pane's and the control's; a new height
// moves the window's content.
void ToolbarPane::LayoutToolbar() {
  HWND bar = Window();
  if (!bar) return;
  RECT rect;
  GetWindowRect(bar, &rect);
  MapWindowPoints(nullptr, ::GetParent(bar), reinterpret_cast<POINT*>(&rect), 2);
  int32_t before = Height();
  Rect16 bounds = MakeRect16(rect.top, rect.left, rect.bottom, rect.right);
  RestoreBoundsPair(bounds, MakeRect16(-1, -1, -1, -1));
  if (ControlFields* fields = ControlFieldsOf(toolbar_)) fields->bounds = bounds;
  // A change of width alone ends here, which also stops a repeated layout once the height has
  // settled.
  if (Height() == before) return;
  if (WindowPane* root = RootWindowPane(this)) {
    root->LayoutWindowToolbars();
    // The content moving down moved the bar too; it belongs at the top.
    SendMessageW(bar, TB_AUTOSIZE, 0, 0);
  }
}

void ToolbarPane::SetBounds(const Rect16& rect, bool) {
  // The asked position and height are dropped: a rectangle from 10 to 410 across gives a width of
  // 400 at 0, 0. The height of 0 is replaced by the bar's own when it is sized.
  if (Window()) MoveWindow(Window(), 0, 0, rect.right - rect.left, 0, TRUE);
}

void ToolbarPane::ShowWindow(bool show) {
  SubPane::ShowWindow(show);
  WindowPane* root = RootWindowPane(this);
  if (!root) return;
  root->LayoutWindowToolbars();
  UpdateWindow(root->Window());
  root->Invalidate(true);
}

ToolItemImp* ToolbarPane::ToolItemAt(int32_t index) const {
  return index >= 0 && index < ToolItemCount() ? items_[index] : nullptr;
}

ToolItemImp* ToolbarPane::ItemWithId(int32_t id) const {
  for (ToolItemImp* item : items_)
    if (item->Id() == id) return item;
  return nullptr;
}

void ToolbarPane::InsertToolItem(int32_t index, ToolItemImp* item) {
  // An index out of range lands at the nearest end instead of failing.
  index = std::clamp(index, 0, ToolItemCount());
  items_.insert(items_.begin() + index, item);
  // Spacers have no native button, so those ahead are subtracted: after button, spacer, button,
  // index 3 becomes native index 2.
  int32_t nativeIndex = index - static_cast<int32_t>(std::count_if(items_.begin(), items_.begin() + index,
                                                                    [](ToolItemImp* i) { return i->IsSpacer(); }));
  if (item->Kind() == kButtonToolItem) InsertButton(nativeIndex, static_cast<ToolButtonItem*>(item));
  if (item->Kind() == kControlToolItem) InsertControl(nativeIndex, static_cast<ToolControlItem*>(item));
}

int32_t ToolbarPane::ImageOf(ToolButtonItem* button) {
  RuntimeObject* icon = button->Icon();
  if (!icon || !PictureImage(icon)) return I_IMAGENONE;
  int32_t width = pictureWidthGetter(icon), height = pictureHeightGetter(icon);
  // An image list has one size for its pictures, and the first icon sets it. If that is 32 by 32,
  // a later one of 16 by 16 is stretched to 32 by 32.
  if (!images_) {
    images_ = ImageList_Create(width, height, ILC_COLOR32, 0, 0);
    if (!images_) return I_IMAGENONE;
    iconWidth_ = width;
    iconHeight_ = height;
    SendMessageW(Window(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
  }
  HBITMAP bitmap = PictureToBitmap(icon, false, false);
  if (bitmap && (width != iconWidth_ || height != iconHeight_)) {
    HBITMAP stretched = StretchedBitmap(bitmap, iconWidth_, iconHeight_);
    DeleteObject(bitmap);
    bitmap = stretched;
  }
  if (!bitmap) return I_IMAGENONE;
  // The list copies the bitmap, so it can be deleted next.
  int32_t image = ImageList_Add(images_, bitmap, nullptr);
  DeleteObject(bitmap);
  // A failed add gives -1, which in iBitmap would mean I_IMAGECALLBACK, so it is replaced.
  return image < 0 ? I_IMAGENONE : image;
}

void ToolbarPane::InsertButton(int32_t nativeIndex, ToolButtonItem* button) {
  if (button->IsSpacer()) return;
  std::wstring caption = Caption16(button);
  TBBUTTON native = {};
  native.iBitmap = ImageOf(button);
  native.idCommand = button->Id();
  native.fsState = button->Enabled() ? TBSTATE_ENABLED : 0;
  native.fsStyle = button->NativeStyle();
  native.iString = reinterpret_cast<INT_PTR>(caption.c_str());
  SendMessageW(Window(), TB_INSERTBUTTONW, nativeIndex, reinterpret_cast<LPARAM>(&native));
  // Sent after the insert because the check message finds the button by its id; a rebuilt toggle
  // gets its state back this way.
  if (button->Style() == kToggleToolButton && button->Pushed())
    SendMessageW(Window(), TB_CHECKBUTTON, button->Id(), TRUE);
  SizeAfterInsert();
}

void ToolbarPane::InsertControl(int32_t nativeIndex, ToolControlItem* item) {
  SubPane* pane = item->HostedControlPane();
  TBBUTTON native = {};
  // For a separator iBitmap is the width in pixels, so a hosted control 120 wide gets a gap of 120
  // for itself.
  native.iBitmap = pane ? pane->Width() : I_IMAGENONE;
  native.idCommand = item->Id();
  native.fsState = item->Enabled() ? TBSTATE_ENABLED : 0;
  native.fsStyle = BTNS_SEP;
  SendMessageW(Window(), TB_INSERTBUTTONW, nativeIndex, reinterpret_cast<LPARAM>(&native));
  item->AttachToToolbar(Window());
  SizeAfterInsert();
}

void ToolbarPane::SizeAfterInsert() {
  SendMessageW(Window(), TB_AUTOSIZE, 0, 0);
  RECT rect;
  GetWindowRect(Window(), &rect);
  if (rect.bottom - rect.top != Height()) LayoutToolbar();
  // Comes after the sizing, since the tooltip areas are taken from the buttons' final rectangles.
  RefreshToolTips();
}

void ToolbarPane::RefreshToolTips() {
  HWND tips = reinterpret_cast<HWND>(SendMessageW(Window(), TB_GETTOOLTIPS, 0, 0));
  if (!tips) return;
  // A hosted control that moved moves the later slots: start again.
  for (int32_t pass = 0; pass <= ToolItemCount(); ++pass) {
    bool moved = false;
    // The call stands to the left of the or, so that it runs for each item, even after one has
    // moved.
    for (ToolItemImp* item : items_) moved = RefreshToolTip(tips, item) || moved;
    if (!moved) return;
  }
}

bool ToolbarPane::RefreshToolTip(HWND tips, ToolItemImp* item) {
  if (item->IsSpacer() || item->Kind() == kPlainToolItem) return false;
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  tool.hwnd = Window();
  tool.uId = item->Id();
  // A tool is known by the bar and the item's id, so the old one goes first, and the new one
  // brings the current area and text.
  SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  RECT before = {};
  if (!SendMessageW(Window(), TB_GETRECT, item->Id(), reinterpret_cast<LPARAM>(&before))) return false;
  std::wstring text = WideOf(item->HelpTag());
  tool.rect = before;
  tool.lpszText = text.data();
  SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (item->Kind() != kControlToolItem) return false;
  static_cast<ToolControlItem*>(item)->AttachToToolbar(Window());
  RECT after = {};
  SendMessageW(Window(), TB_GETRECT, item->Id(), reinterpret_cast<LPARAM>(&after));
  // Attaching the control may change its slot; true asks RefreshToolTips for another pass.
  return !EqualRect(&before, &after);
}

void ToolbarPane::RemoveToolItem(int32_t index) {
  ToolItemImp* item = ToolItemAt(index);
  if (!item) return;
  if (!item->IsSpacer()) {
    if (HWND tips = reinterpret_cast<HWND>(SendMessageW(Window(), TB_GETTOOLTIPS, 0, 0))) {
      TOOLINFOW tool = {};
      tool.cbSize = sizeof tool;
      tool.hwnd = Window();
      tool.uId = item->Id();
      SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
  items_.erase(items_.begin() + index);
  if (item->IsSpacer()) return;
  // The bar is asked for the index by id, so the spacers in items_ need no counting here.
  int32_t nativeIndex = static_cast<int32_t>(SendMessageW(Window(), TB_COMMANDTOINDEX, item->Id(), 0));
  if (nativeIndex >= 0) SendMessageW(Window(), TB_DELETEBUTTON, nativeIndex, 0);
}

void ToolbarPane::SetToolItemPushed(ToolItemImp* item, bool pushed) {
  SendMessageW(Window(), TB_CHECKBUTTON, item->Id(), pushed);
}

// A toggle takes its state from the bar before Action sees it.
bool ToolbarPane::OnCommand(uint16_t, uint16_t id, LPARAM) {
  ToolItemImp* item = ItemWithId(id);
  if (!item || item->Kind() != kButtonToolItem) return false;
  auto* button = static_cast<ToolButtonItem*>(item);
  if (button->Style() == kToggleToolButton)
    button->SetPushed(SendMessageW(Window(), TB_ISBUTTONCHECKED, id, 0) != 0);
  FireToolbarAction(item);
  return false;
}

bool ToolbarPane::OnNotify(NMHDR* header, LRESULT* result) {
  if (header->code != static_cast<UINT>(TBN_DROPDOWN)) return false;
  auto* note = reinterpret_cast<NMTOOLBARW*>(header);
  ToolItemImp* item = ItemWithId(note->iItem);
  auto* button = item && item->Kind() == kButtonToolItem ? static_cast<ToolButtonItem*>(item) : nullptr;
  RuntimeObject* menu = button ? button->DropDownMenu() : nullptr;
  if (!menu) return false;
  RECT rect = {};
  if (!QV_CHECK_TEXT(SendMessageW(Window(), TB_GETRECT, note->iItem, reinterpret_cast<LPARAM>(&rect)),
                     "0 != ::SendMessageW( mWnd, TB_GETRECT, id, (LPARAM)&buttonRect )"))
    return false;
  // The popup takes screen coordinates and opens at the button's lower left corner.
  MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
  // The popup runs a loop of its own, in which the program may remove the
  // item or close the window: both stay alive until it returns.
  RuntimeObject* owner = item->Owner();
  RuntimeLockObject(owner);
  RuntimeLockObject(menu);
  PaneHold hold(this);
  RuntimeObject* entry = RuntimeMenuItemPopUp(menu, rect.left, rect.bottom);
  // The item may have left items_ by now, but its held owner keeps it valid. Without an entry
  // nothing fires.
  if (entry) FireDropDownMenuAction(item, entry);
  RuntimeUnlockObject(entry);
  RuntimeUnlockObject(menu);
  RuntimeUnlockObject(owner);
  *result = TBDDRET_DEFAULT;
  return true;
}

void ToolbarPane::FireToolbarAction(ToolItemImp* item) {
  CallHandler(ToolbarHandler(toolbar_, ToolbarEvent::Action), toolbar_, item->Owner());
}

void ToolbarPane::FireDropDownMenuAction(ToolItemImp* item, RuntimeObject* entry) {
  CallHandler(ToolbarHandler(toolbar_, ToolbarEvent::DropDownMenuAction), toolbar_, item->Owner(), entry);
}

namespace {

// Start-up binds the classes by name.
FrameworkClassRow gToolbarRow{"Toolbar", ToolbarClassRef};
FrameworkClassRow gToolButtonRow{"ToolButton", ToolButtonClassRef};
FrameworkClassRow gToolControlRow{"_ToolControl", ToolControlClassRef};

}  // namespace
