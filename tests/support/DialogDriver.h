#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

// Drives the next system dialog box ("#32770") this process shows, from a
// thread of its own, while the test's thread waits inside the call that
// shows it:
//
//   DialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDOK); });
//   RuntimeObject* chosen = ShowTheDialog();
//   driver.Finish();   // the call returned; fails the test if it was late
//
// The step runs once the dialog is visible and its thread has reached its
// message loop (so its initialisation is done). A watchdog closes the dialog
// and fails the test when the dialog does not appear, or the call has not
// returned, within the time given; when even that does not end the call, it
// ends the process, so a stuck dialog never outlives the test.
class DialogDriver {
 public:
  using Step = std::function<void(HWND dialog)>;

  explicit DialogDriver(Step step, const wchar_t* title = nullptr, DWORD milliseconds = 20000);
  // Finishes if the test did not.
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // To be called when the call that showed the dialog has returned: stops
  // the driver, and adds a test failure when the watchdog had to act.
  void Finish();
  // The dialog was found (and the step ran).
  bool Found() const { return found_; }
  // The dialog's bounds on screen when it was found.
  RECT Bounds() const { return bounds_; }

 private:
  static DWORD WINAPI Run(void* self);
  HWND WaitForDialog(DWORD deadline);
  void Watch(DWORD deadline);

  Step step_;
  std::wstring title_;
  DWORD milliseconds_;
  HANDLE returned_;
  HANDLE thread_;
  std::atomic<bool> found_{false};
  std::atomic<bool> closed_{false};
  RECT bounds_ = {};
  bool finished_ = false;
};

// Clicks a button as its notification would; posted, so that a button that
// ends the dialog does not hold up the driver.
void PressDialogButton(HWND dialog, int id);
// Sets a common file dialog's control text with CDM_SETCONTROLTEXT (the
// file-name box is 0x47c).
void SetFileDialogText(HWND dialog, int id, const wchar_t* text);
// Picks entry `index` (0-based) of a combo box as the user would, so that
// the dialog gets the selection-change notification (the file dialogs'
// type list is 0x470).
void PickDialogComboEntry(HWND dialog, int id, int index);
// The window text of a control, or of the dialog itself for id 0.
std::wstring DialogItemText(HWND dialog, int id);
// The text of the selected item in the dialog's tree view (a folder
// browser's folders), or the empty string.
std::wstring DialogTreeSelectionText(HWND dialog);
// Polls the condition until it holds (true) or the time is over (false), for
// dialogs that finish part of their set-up after they show; the bound is
// for a busy machine.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds = 30000);
// Presses a folder browser's OK once its tree shows the folder named `name`
// selected, as a user would who sees it there, or at the end of the wait's
// bound.
void PressOKOnceTheTreeSelects(HWND browser, const std::wstring& name);
