#pragma once
// The folder dialog object runs the system's folder browser through this
// header.
#include <windows.h>
#include <shlobj.h>
// The shell headers define "interface" as a macro, which the object headers
// use as a field name.
#undef interface

#include <cstdint>

#include "files/paths/WidePath.h"
#include "strings/classic/StringRecord.h"

// What one folder-browser run shows. Empty texts keep the system's own.
struct FolderBrowserOptions {
  HWND owner = nullptr;
  MORVstring prompt;       // above the folder tree
  MORVstring title;        // the window title
  MORVstring okText;       // the OK button's text
  MORVstring startFolder;  // the folder selected first; empty: the current directory
  int32_t top = -1;        // screen position of the top-left corner; both -1
  int32_t left = -1;       //   leave it to the system
};

// The folder browser's flags: file-system folders only, a status line, the
// resizable dialog and its usage hint in place of an edit box.
constexpr UINT kFolderBrowserFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE | BIF_UAHINT;
static_assert(kFolderBrowserFlags == 0x145);

// One run of the folder browser: the record is prepared when the run is
// made, so it can be read before it is shown.
class FolderBrowserRun {
 public:
  explicit FolderBrowserRun(const FolderBrowserOptions& options);
  FolderBrowserRun(const FolderBrowserRun&) = delete;
  FolderBrowserRun& operator=(const FolderBrowserRun&) = delete;

  const BROWSEINFOW& Info() const { return info_; }
  // Shows the browser modally; the chosen folder's path, or the empty
  // string when it was cancelled or the folder has no file-system path.
  MORVstring Show();

  // The browser's callback; `data` is the run.
  static int CALLBACK Callback(HWND browser, UINT message, LPARAM parameter, LPARAM data);

 private:
  void Initialized(HWND browser) const;

  FolderBrowserOptions options_;
  WidePath prompt_;
  WidePath startFolder_;  // lives as long as the dialog, which reads it late
  wchar_t displayName_[MAX_PATH] = {};
  BROWSEINFOW info_ = {};
};
