/*
 * Answers a modal dialog from a second thread while the test's thread is blocked in the call that
 * shows it. The constructor starts that thread, which polls for the dialog, runs the step on it
 * and then watches until one shared deadline. The test's thread signals an event once the call has
 * returned and joins the driver's thread before it reads the outcome. The free functions below are
 * helpers for steps: they post or send messages to the dialog's controls and read their text.
 */
#include "support/DialogDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>

namespace {

// What the watchdog waits, after closing a dialog, for the call to return
// before it ends the process.
constexpr DWORD kGraceMilliseconds = 5000;

struct Search {
  const wchar_t* title;
  HWND found;
};

// Returning FALSE ends the enumeration at the first match, which is the topmost one. The title is
// read last, so only visible dialogs of this process are asked for it.
BOOL CALLBACK MatchDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char type[16] = {};
  GetClassNameA(window, type, sizeof type);
  if (process != GetCurrentProcessId() || std::strcmp(type, "#32770") != 0 || !IsWindowVisible(window))
    return TRUE;
  if (search->title) {
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (std::wcscmp(title, search->title) != 0) return TRUE;
  }
  search->found = window;
  return FALSE;
}

// A visible "#32770" window of this process (with that title when one is
// given), or nil.
HWND FindProcessDialog(const wchar_t* title = nullptr) {
  Search search = {title, nullptr};
  EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The signed difference survives the tick count's wrap: a deadline of 0x10 seen at 0xFFFFFFF0
// leaves 32 ms, and seen at 0x20 it gives -16, so 0.
DWORD Remaining(DWORD deadline) {
  LONG left = static_cast<LONG>(deadline - GetTickCount());
  return left > 0 ? static_cast<DWORD>(left) : 0;
}

BOOL CALLBACK MatchTreeView(HWND child, LPARAM data) {
  char type[32] = {};
  GetClassNameA(child, type, sizeof type);
  if (std::strcmp(type, WC_TREEVIEWA) != 0) return TRUE;
  *reinterpret_cast<HWND*>(data) = child;
  return FALSE;
}

// Closes one dialog after another, since closing one may uncover another. Messages are posted so
// that a busy dialog cannot block the watchdog. Each dialog gets about a second (50 times 20 ms);
// one that stays up ends the loop, which would otherwise find it again forever.
void CloseProcessDialogs() {
  for (HWND dialog; (dialog = FindProcessDialog()) != nullptr;) {
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    for (int i = 0; i < 50 && IsWindow(dialog) && IsWindowVisible(dialog); ++i) Sleep(20);
    if (IsWindow(dialog) && IsWindowVisible(dialog)) return;
  }
}

}  // namespace

// The event is manual-reset because two waits in turn look at it: once set, it must still be set
// for the second. A null title becomes the empty string, which matches any dialog.
DialogDriver::DialogDriver(Step step, const wchar_t* title, DWORD milliseconds)
    : step_(std::move(step)),
      title_(title ? title : L""),
      milliseconds_(milliseconds),
      returned_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      thread_(CreateThread(nullptr, 0, Run, this, 0, nullptr)) {}

DialogDriver::~DialogDriver() {
  if (!finished_) Finish();
  // Closed only after the join in Finish, as the driver's thread waits on this handle.
  CloseHandle(returned_);
}

void DialogDriver::Finish() {
  if (finished_) return;
  finished_ = true;
  // Set before the join; otherwise the thread would wait out its deadline and act as if the call
  // were stuck.
  SetEvent(returned_);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  // Checked after the join, when both flags are final. If no dialog came and the call outlasted
  // the deadline, both failures are added.
  if (!found_) ADD_FAILURE() << "the dialog did not appear";
  if (closed_) ADD_FAILURE() << "the dialog was still up when its time ran out; the watchdog closed it";
}

DWORD WINAPI DialogDriver::Run(void* self) {
  auto* driver = static_cast<DialogDriver*>(self);
  // One deadline covers search, step and watch: with 20000 ms, a dialog found after 3000 leaves
  // 17000 for the rest. The watch starts only when the step has returned, so a step must bound its
  // own waits.
  DWORD deadline = GetTickCount() + driver->milliseconds_;
  HWND dialog = driver->WaitForDialog(deadline);
  if (dialog) {
    // Answered only from the dialog's message loop, so after its set-up.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, Remaining(deadline), &ignored);
    // Taken before the step, which may close the dialog.
    GetWindowRect(dialog, &driver->bounds_);
    driver->found_ = true;
    driver->step_(dialog);
  }
  driver->Watch(deadline);
  return 0;
}

HWND DialogDriver::WaitForDialog(DWORD deadline) {
  const wchar_t* title = title_.empty() ? nullptr : title_.c_str();
  // The wait is both the 10 ms polling pause and the way out when the call returns without a
  // dialog.
  while (WaitForSingleObject(returned_, 10) == WAIT_TIMEOUT) {
    if (HWND dialog = FindProcessDialog(title)) return dialog;
    if (!Remaining(deadline)) return nullptr;
  }
  return nullptr;
}

void DialogDriver::Watch(DWORD deadline) {
  if (WaitForSingleObject(returned_, Remaining(deadline)) == WAIT_OBJECT_0) return;
  closed_ = true;
  CloseProcessDialogs();
  if (WaitForSingleObject(returned_, kGraceMilliseconds) == WAIT_OBJECT_0) return;
  std::fprintf(stderr, "dialog driver: the call that showed the dialog never returned\n");
  std::fflush(stderr);
  // Ends the process without flushing C streams, hence the flush above.
  TerminateProcess(GetCurrentProcess(), 99);
}

void PressDialogButton(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void SetFileDialogText(HWND dialog, int id, const wchar_t* text) {
  SendMessageW(dialog, CDM_SETCONTROLTEXT, id, reinterpret_cast<LPARAM>(text));
}

void PickDialogComboEntry(HWND dialog, int id, int index) {
  HWND combo = GetDlgItem(dialog, id);
  // CB_SETCURSEL itself sends the parent no notification, so those follow by hand.
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  // Both notifications a list sends for a pick: the file dialogs act on the
  // second.
  for (WORD code : {CBN_SELCHANGE, CBN_SELENDOK})
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(combo));
}

std::wstring DialogItemText(HWND dialog, int id) {
  HWND window = id ? GetDlgItem(dialog, id) : dialog;
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

std::wstring DialogTreeSelectionText(HWND dialog) {
  HWND tree = nullptr;
  EnumChildWindows(dialog, MatchTreeView, reinterpret_cast<LPARAM>(&tree));
  auto item = tree ? reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)) : nullptr;
  if (!item) return L"";
  wchar_t text[MAX_PATH] = {};
  TVITEMW query = {};
  query.mask = TVIF_TEXT;
  query.hItem = item;
  query.pszText = text;
  query.cchTextMax = MAX_PATH;
  // The query holds a pointer to a local buffer, which works because the tree belongs to this
  // process.
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
  return text;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  for (DWORD start = GetTickCount(); !condition();) {
    // The condition is asked before the time, so it is checked at least once even with a limit of
    // 0.
    if (GetTickCount() - start >= milliseconds) return false;
    Sleep(20);
  }
  return true;
}

void PressOKOnceTheTreeSelects(HWND browser, const std::wstring& name) {
  WaitUntil([browser, &name] { return DialogTreeSelectionText(browser) == name; });
  PressDialogButton(browser, IDOK);
}
