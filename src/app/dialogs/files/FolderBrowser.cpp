#include "app/dialogs/files/FolderBrowser.h"

#include <objbase.h>

#include "core/exceptions/Assert.h"
#include "core/win32/Com.h"
#include "strings/encodings/WideText.h"

namespace {

// Moves a window's top-left corner, keeping its size and place in the Z order.
constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER;

void SendText(HWND window, UINT message, WPARAM wParam, const MORVstring& text) {
  WidePath units(text);
  SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(units.get()));
}

MORVstring CurrentDirectory() {
  wchar_t units[MAX_PATH] = {};
  DWORD length = GetCurrentDirectoryW(MAX_PATH, units);
  return length < MAX_PATH ? Utf8FromWide(units, static_cast<int32_t>(length)) : MORVstring();
}

// The file-system path of a shell item, or the empty string.
MORVstring PathOfItem(LPCITEMIDLIST item) {
  wchar_t units[MAX_PATH] = {};
  if (!item || !SHGetPathFromIDListW(item, units)) return MORVstring();
  return Utf8FromWide(units);
}

// The start folder's path: the given one, else the current directory.
MORVstring StartFolderOf(const FolderBrowserOptions& options) {
  return options.startFolder.IsEmpty() ? CurrentDirectory() : options.startFolder;
}

}  // namespace

FolderBrowserRun::FolderBrowserRun(const FolderBrowserOptions& options)
    : options_(options), prompt_(options.prompt), startFolder_(StartFolderOf(options)) {
  info_.hwndOwner = options_.owner;
  info_.pszDisplayName = displayName_;
  info_.lpszTitle = prompt_.get();
  info_.ulFlags = kFolderBrowserFlags;
  info_.lpfn = Callback;
  info_.lParam = reinterpret_cast<LPARAM>(this);
}

MORVstring FolderBrowserRun::Show() {
  // The resizable browser is made of OLE parts.
  EnsureOleInitialized();
  LPITEMIDLIST chosen = SHBrowseForFolderW(&info_);
  if (!chosen) return MORVstring();
  MORVstring path = PathOfItem(chosen);
  CoTaskMemFree(chosen);
  return path;
}

int CALLBACK FolderBrowserRun::Callback(HWND browser, UINT message, LPARAM parameter, LPARAM data) {
  auto* run = reinterpret_cast<const FolderBrowserRun*>(data);
  if (!QV_CHECK_TEXT(run, "fiDialog")) return 0;
  if (message == BFFM_INITIALIZED) run->Initialized(browser);
  if (message == BFFM_SELCHANGED) {
    MORVstring path = PathOfItem(reinterpret_cast<LPCITEMIDLIST>(parameter));
    if (!path.IsEmpty()) SendText(browser, BFFM_SETSTATUSTEXTW, 0, path);
  }
  return 0;
}

void FolderBrowserRun::Initialized(HWND browser) const {
  if (options_.top != -1 || options_.left != -1)
    SetWindowPos(browser, nullptr, options_.left, options_.top, 0, 0, kMoveOnly);
  if (!options_.title.IsEmpty()) SendText(browser, WM_SETTEXT, 0, options_.title);
  if (!options_.okText.IsEmpty()) SendText(browser, BFFM_SETOKTEXT, 0, options_.okText);
  LPARAM start = reinterpret_cast<LPARAM>(startFolder_.get());
  SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, start);
  // A browser may select its root once more after this message; the posted
  // copy, served from its message loop, puts the start folder back.
  PostMessageW(browser, BFFM_SETSELECTIONW, TRUE, start);
}
