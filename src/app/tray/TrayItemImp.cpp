/*
 * Turns the state of one tray item into shell notification records and owns the icon handle they
 * use. Adding takes a new id and the window shared by the items, sends the icon and then the tip.
 * Removing resets id and window but keeps picture, text and icon handle, so the item can be added
 * again. An id of 0 turns both update methods into no-ops.
 */
#include <algorithm>

#include "app/tray/TrayItem.h"
#include "app/windows/WindowClasses.h"
#include "graphics/pictures/PictureIcons.h"
#include "strings/classic/StringDerivations.h"

namespace {

constexpr UINT kTrayCallbackMessage = 1139;
// The record as shell32 6.0 takes it.
constexpr DWORD kNotifyIconDataSize = 956;
// The shell is told this size through cbSize, so the structure must be at least that long.
static_assert(sizeof(NOTIFYICONDATAW) >= kNotifyIconDataSize);

// What shell32's DllGetVersion fills in (20 bytes).
struct ShellVersion {
  DWORD size, major, minor, build, platform;
};
using GetVersionFunction = HRESULT(CALLBACK*)(ShellVersion*);

// Counts up from a value above 0, because 0 marks an item that is not added.
uint32_t gNextTrayId = 1000;
HWND gTrayWindow = nullptr;

HWND TrayWindow() {
  // Created at first use without the visible style; after a failed creation the next call tries
  // again.
  if (!gTrayWindow)
    gTrayWindow = CreateWindowExW(0, L"QVWindow", L"", 0, 0, 0, 1, 1, nullptr, nullptr,
                                  WindowInstance(), nullptr);
  return gTrayWindow;
}

NOTIFYICONDATAW NotifyData(HWND window, uint32_t id, UINT flags) {
  NOTIFYICONDATAW data = {};
  data.cbSize = kNotifyIconDataSize;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = flags;
  return data;
}

// Shell32 5.0 and later take 128 characters with the terminator, older ones 64.
uint32_t TipLimit() {
  HMODULE shell = LoadLibraryA("Shell32");
  auto getVersion = shell ? reinterpret_cast<GetVersionFunction>(
                                reinterpret_cast<void*>(GetProcAddress(shell, "DllGetVersion")))
                          : nullptr;
  // The size member must be filled in before the call, as DllGetVersion checks it.
  ShellVersion version = {sizeof(ShellVersion), 0, 0, 0, 0};
  // Major and minor are joined for one comparison: 4.72 gives 0x40048 and the limit 64, 6.0 gives
  // 0x60000 and 128. Without DllGetVersion the lower limit applies.
  bool modern = getVersion && SUCCEEDED(getVersion(&version)) &&
                (version.major << 16 | version.minor) >= 0x50000;
  if (shell) FreeLibrary(shell);
  return modern ? 128 : 64;
}

HICON MakeIconHandle(RuntimeObject* picture) {
  if (picture) return PictureToIcon(picture, false, true);
  // LoadIconA returns a shared icon that must not be destroyed; the copy can go through
  // DestroyIconHandle like a converted picture.
  return CopyIcon(LoadIconA(nullptr, IDI_APPLICATION));
}

}  // namespace

TrayItemImp::~TrayItemImp() {
  DestroyIconHandle();
  SetIcon(nullptr);
}

void TrayItemImp::DestroyIconHandle() {
  if (iconHandle_) DestroyIcon(iconHandle_);
  iconHandle_ = nullptr;
}

void TrayItemImp::SetIcon(RuntimeObject* picture) {
  // The new picture is locked before the old one is released, so setting the same picture again
  // cannot free it in between.
  RuntimeLockObject(picture);
  RuntimeUnlockObject(icon_);
  icon_ = picture;
}

NOTIFYICONDATAW TrayTipData(HWND window, uint32_t id, const MORVstring& tip, uint32_t limit) {
  MORVstring wide = StringToUtf16(tip);
  // One unit is left for the terminator, which the zeroed record already holds: 200 units at limit
  // 64 copy 63, and szTip[63] stays 0.
  uint32_t length = std::min(wide.ByteLength() / 2, limit - 1);
  NOTIFYICONDATAW data = NotifyData(window, id, NIF_TIP);
  const uint16_t* units = wide.Utf16Ptr();
  for (uint32_t i = 0; i < length; ++i) data.szTip[i] = static_cast<wchar_t>(units[i]);
  return data;
}

void TrayItemImp::UpdateTip() {
  if (!id_) return;
  NOTIFYICONDATAW data = TrayTipData(window_, id_, helpTag_, TipLimit());
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayItemImp::UpdateIcon() {
  if (!id_) return;
  DestroyIconHandle();
  iconHandle_ = MakeIconHandle(icon_);
  NOTIFYICONDATAW data = NotifyData(window_, id_, NIF_ICON);
  data.hIcon = iconHandle_;
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

bool TrayItemImp::AddIcon() {
  id_ = gNextTrayId++;
  window_ = TrayWindow();
  DestroyIconHandle();
  iconHandle_ = MakeIconHandle(icon_);
  NOTIFYICONDATAW data = NotifyData(window_, id_, NIF_ICON | NIF_MESSAGE);
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = iconHandle_;
  if (Shell_NotifyIconW(NIM_ADD, &data)) {
    UpdateTip();
    return true;
  }
  DestroyIconHandle();
  window_ = nullptr;
  return false;
}

bool TrayItemImp::RemoveIcon() {
  NOTIFYICONDATAW data = NotifyData(window_, id_, 0);
  // The shell finds the icon by window and id, so both are cleared only after this call.
  bool removed = Shell_NotifyIconW(NIM_DELETE, &data);
  id_ = 0;
  window_ = nullptr;
  return removed;
}
